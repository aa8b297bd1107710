#pragma once

#include "nutrition/feed_list_lookups.h"

// The feed lists a feed-list window may copy from or share prices with: the lists of the main
// window's tree (FeedListLookups) and the user's quick lists. The shell implements it; tests use a
// fake.
class FeedListDirectory : public FeedListLookups
{
public:
    // The quick lists' names, in the collection's order.
    virtual QStringList QuickFeedListNames() const = 0;
    virtual TFeedList *FindQuickFeedList(const QString &name) const = 0;

    // The list of the name in the tree, else the quick list of that name, else none.
    TFeedList *FindFeedListOrQuickList(const QString &name) const
    {
        TFeedList *list = FindFeedList(name);
        return list ? list : FindQuickFeedList(name);
    }
};
