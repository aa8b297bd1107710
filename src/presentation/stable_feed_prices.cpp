#include "presentation/stable_feed_prices.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

namespace {
// The active horses' lines of the feed whose price is not the given one.
int StableFeedPricesLinesPricedOtherwise(const TStable &stable, int feedID, double price)
{
    int lines = 0;
    for (const THorse *horse : stable.ActiveHorses()) {
        const TFeedList *feeds = horse->FeedList();
        if (feeds && feeds->HasFeed(feedID) && feeds->GetPrice(feedID) != price)
            ++lines;
    }
    return lines;
}
} // namespace

int SyncHorseFeedPrices(TStable &stable)
{
    if (!stable.StableFeedList)
        return 0;
    const TFeedList &stableFeeds = *stable.StableFeedList;
    int changed = 0;
    for (const auto &[id, line] : stableFeeds.Lines()) {
        const double price = stableFeeds.GetPrice(id);
        if (price == 0)
            continue;
        const int differing = StableFeedPricesLinesPricedOtherwise(stable, id, price);
        if (differing == 0)
            continue;
        // The way every shared price reaches the horses: an open horse window shows it, and a
        // return to its saved state keeps it.
        stable.ShareFeedPriceWithActiveHorses(id, price);
        changed += differing;
    }
    return changed;
}
