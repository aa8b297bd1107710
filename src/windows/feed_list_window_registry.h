#pragma once

#include "nutrition/feed_list_windows.h"

#include <QPointer>
#include <functional>
#include <map>

class QMdiArea;
class QMdiSubWindow;
class TfrmFeedListInfo;

// The feed-list windows of the run as child windows of the main window's work
// area: one per list, created on the list's first request, brought to the front
// on the next, forgotten when closed.
class TFeedListWindowRegistry : public FeedListWindows
{
public:
    explicit TFeedListWindowRegistry(QMdiArea &area) : m_area(area) {}
    ~TFeedListWindowRegistry() override;

    void ShowFeedListWindow(TFeedList &list) override;
    // Opens the feed-mix window through FeedMixWindowOpener; nothing happens
    // while none is set.
    void ShowFeedMixWindow(TFeedList &list) override;
    std::function<void(TFeedList &)> FeedMixWindowOpener;

    // The open window of the list, or none.
    TfrmFeedListInfo *FeedListWindow(const TFeedList &list) const;
    // Closes the list's window without asking (the caller has settled the
    // changes), for a list that is about to go.
    void CloseFeedListWindow(const TFeedList &list);

private:
    QMdiArea &m_area;
    std::map<const TFeedList *, QPointer<QMdiSubWindow>> m_windows;
};
