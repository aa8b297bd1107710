#include "presentation/stable_feed_prices.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

int SyncHorseFeedPrices(TStable &stable)
{
    if (!stable.StableFeedList)
        return 0;
    const TFeedList &stableFeeds = *stable.StableFeedList;
    int changed = 0;
    for (const QString &name : stable.ActiveHorseList()) {
        THorse *horse = stable.GetHorse(name);
        TFeedList *feeds = horse ? horse->FeedList() : nullptr;
        if (!feeds)
            continue;
        for (const auto &[id, line] : feeds->Lines()) {
            const double price = stableFeeds.HasFeed(id) ? stableFeeds.GetPrice(id) : 0;
            if (price != 0 && line.Price() != price) {
                feeds->SetPrice(id, price);
                ++changed;
            }
        }
    }
    return changed;
}
