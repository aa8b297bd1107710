/*
 * Applies a reset command to the horse or its feed list and picks the page to open next, and works
 * out which feed commands have something to act on.
 */
#include "presentation/horse_reset.h"

#include "horses/horse.h"
#include "nutrition/feed_list.h"

THorseTab ApplyHorseReset(THorseReset reset, THorse &horse)
{
    TFeedList *list = horse.FeedList();
    switch (reset) {
    case THorseReset::FeedAmounts:
        // Without a feed list nothing is cleared, yet the amounts page still opens.
        if (list)
            list->ClearKilos();
        return THorseTab::tsAllocateFeed;
    case THorseReset::FeedChoices:
        horse.FeedPlan().Clear();
        return THorseTab::tsSelectFeeds;
    case THorseReset::HorseToDefault:
        horse.ResetHorseObjectvalues(false);
        return THorseTab::tsHorseOverview;
    case THorseReset::HorseAndFeedsToDefault:
        horse.ResetHorseObjectvalues(true);
        return THorseTab::tsHorseOverview;
    }
    // Reached only with a value outside the enumerators, since each case returns.
    return THorseTab::tsHorseOverview;
}

THorseResetMenuState HorseResetMenuState(const TFeedList *feedList)
{
    if (!feedList)
        return {};
    return {feedList->TotalKiloFeed() > 0, feedList->Count() > 0};
}
