#include "windows/feed_list_window_registry.h"

#include "nutrition/feed_list.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window.h"

#include <QMdiSubWindow>

namespace {
// Room for the summary grid with its columns, where the area has it.
constexpr QSize FeedListWindowRoomySize(1020, 660);

TWindowKey FeedListWindowKey(const TFeedList &list)
{
    return WindowKeyOf(TWindowKind::FeedList, list);
}
} // namespace

void TFeedListWindowRegistry::ShowNewFeedPage(TFeedList &list)
{
    list.ShowfrmFeedListInfo(*this);
    if (TfrmFeedListInfo *window = FeedListWindow(list))
        window->SetActivePage(TFeedListPage::NewFeed);
}

void TFeedListWindowRegistry::ShowFeedListWindow(TFeedList &list)
{
    const TWindowKey key = FeedListWindowKey(list);
    if (TfrmFeedListInfo *window = FeedListWindow(list)) {
        window->FormShow();
        window->setWindowTitle(list.FeedListName);
        // The list's window comes back at the top left corner, where a new one opens.
        m_windows.Frame(key)->move(0, 0);
        m_windows.BringToFront(key);
        return;
    }
    auto *window = new TfrmFeedListInfo(list);
    window->SetFeedLists(m_lists);
    window->Lookups = Lookups;
    window->NewFeedMixCommand = NewFeedMixCommand;
    window->RequirementCountryChoices = RequirementCountryChoices;
    if (m_changes)
        window->Subscribe(*m_changes);
    window->setWindowTitle(list.FeedListName);
    m_windows.Add(key, window, *window, FeedListWindowRoomySize, QPoint(0, 0));
}

void TFeedListWindowRegistry::ShowFeedMixWindow(TFeedList &list)
{
    if (FeedMixWindowOpener)
        FeedMixWindowOpener(list);
}

TfrmFeedListInfo *TFeedListWindowRegistry::FeedListWindow(const TFeedList &list) const
{
    // Every window of the feed-list kind is one this layer made.
    return static_cast<TfrmFeedListInfo *>(m_windows.Widget(FeedListWindowKey(list)));
}

void TFeedListWindowRegistry::CloseFeedListWindow(const TFeedList &list)
{
    // Deleting the window does not ask the closing question.
    m_windows.Discard(FeedListWindowKey(list));
}
