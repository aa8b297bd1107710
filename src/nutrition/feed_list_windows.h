#pragma once

class TFeedList;

// The two windows of a feed list as the list opens them. The windows layer implements this and
// keeps track of which list has which window (one of each per list); tests use a fake.
class FeedListWindows
{
public:
    virtual ~FeedListWindows() = default;

    // Shows the feed-list editor of the list, creating it when the list has none yet. The window
    // is placed at the top left corner of the main window's work area and captioned with the
    // list's name.
    virtual void ShowFeedListWindow(TFeedList &list) = 0;
    // Shows the feed-mix window of the list, creating it when the list has none yet; captioned
    // with the list's name.
    virtual void ShowFeedMixWindow(TFeedList &list) = 0;
    // Shows the feed-list window of the list on its new-feed page, as ShowfrmFeedListInfo opens it.
    // Where the windows have no such page, the window as it opens.
    virtual void ShowNewFeedPage(TFeedList &list);
};
