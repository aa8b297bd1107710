/*
 * Searches every place that can hold a feed and stops at the first hit. The stables come first,
 * then the top-level lists of the tree, then the quick lists, so a feed that nobody uses costs the
 * full search.
 */
#include "shell/feed_use_query.h"

#include "horses/horse.h"
#include "horses/horse_groups.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "shell/navigation_tree.h"

#include <QTreeWidgetItem>

namespace {

// A missing horse or one without a feed list counts as not using the feed.
bool HorseUses(const THorse *horse, int feedID)
{
    return horse && horse->FeedList() && horse->FeedList()->HasFeed(feedID);
}

bool StableUses(const TStable &stable, int feedID)
{
    if (stable.StableFeedList && stable.StableFeedList->HasFeed(feedID))
        return true;
    if (stable.QuickFeedList() && stable.QuickFeedList()->HasFeed(feedID))
        return true;
    if (stable.LastSelectedHorseDiet().HasFeed(feedID))
        return true;
    for (const auto &[key, horse] : stable.HorseCollection.Horses())
        if (HorseUses(horse.get(), feedID))
            return true;
    // Activities hold horses of their own in ActivityHorse, apart from HorseCollection, so the
    // loop above does not reach them.
    for (const auto &group : stable.HorseGroups.Groups())
        for (const auto &activity : group->Activities())
            if (HorseUses(activity->ActivityHorse.get(), feedID))
                return true;
    return false;
}

} // namespace

bool IsfeedInUse(const TNavigationTree &tree, const TFeedListCollection *quickLists, int feedID)
{
    for (const TStable *stable : tree.Stables())
        if (StableUses(*stable, feedID))
            return true;
    for (QTreeWidgetItem *node : tree.NodesInTreeOrder()) {
        const TFeedList *list = tree.FeedListOf(node);
        // Without these exclusions a user feed would count as used merely because the own-feeds
        // list shows it, and the clean-out would find nothing to remove.
        if (list && !list->IsGuarantyFeedList && !list->IsUserFeedList && !list->IsOpenSourceFeedList
            && list->HasFeed(feedID))
            return true;
    }
    // quickLists may be null, which just leaves this last place out.
    if (quickLists)
        for (const auto &[name, list] : quickLists->FeedLists())
            if (list && list->HasFeed(feedID))
                return true;
    return false;
}
