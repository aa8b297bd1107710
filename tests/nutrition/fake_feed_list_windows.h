#pragma once

#include "nutrition/feed_list.h"
#include "nutrition/feed_list_windows.h"

#include <QStringList>

// Records which windows the lists asked for, with the state of the list at that moment.
class FakeFeedListWindows : public FeedListWindows
{
public:
    struct Opening
    {
        QString kind;
        QString listName;
        int lines = 0;
    };

    void ShowFeedListWindow(TFeedList &list) override
    {
        openings.push_back({QStringLiteral("list"), list.FeedListName, list.Count()});
    }
    void ShowFeedMixWindow(TFeedList &list) override
    {
        openings.push_back({QStringLiteral("mix"), list.FeedListName, list.Count()});
    }

    std::vector<Opening> openings;
};
