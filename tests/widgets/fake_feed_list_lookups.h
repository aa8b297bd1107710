#pragma once

#include "nutrition/feed_list.h"
#include "nutrition/feed_list_lookups.h"

#include <vector>

// The main window's feed lists for the pickers: the lists given, in that order.
class FakeFeedListLookups : public FeedListLookups
{
public:
    std::vector<TFeedList *> lists;

    QStringList GetAllFeedListNames() const override
    {
        QStringList names;
        for (const TFeedList *list : lists)
            names << list->FeedListName;
        return names;
    }
    TFeedList *FindFeedList(const QString &name) const override
    {
        for (TFeedList *list : lists) {
            if (list->FeedListName == name)
                return list;
        }
        return nullptr;
    }
};
