#pragma once

#include "nutrition/feed_list.h"
#include "nutrition/feed_list_lookups.h"

// The feed lists a picker offers when the shell gave a window none: the window's own list.
class OneFeedListLookups : public FeedListLookups
{
public:
    explicit OneFeedListLookups(TFeedList &list) : FList(list) {}
    QStringList GetAllFeedListNames() const override { return {FList.FeedListName}; }
    TFeedList *FindFeedList(const QString &name) const override
    {
        return name == FList.FeedListName ? &FList : nullptr;
    }

private:
    TFeedList &FList;
};
