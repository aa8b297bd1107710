#include "windows/feed_mix_windows.h"

#include "nutrition/feed_list.h"
#include "presentation/change_notifier.h"
#include "widgets/window_registry.h"
#include "windows/feed_mix_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// Room for the mix table beside the analysis, where the area has it.
constexpr QSize FeedMixWindowRoomySize(1000, 620);

TWindowKey FeedMixWindowKey(const TFeedList &list)
{
    return WindowKeyOf(TWindowKind::FeedMix, list);
}
} // namespace

TFeedMixWindows::TFeedMixWindows(TWindowRegistry &windows, TFeedMixEnvironment environment, TChangeNotifier *changes,
                                 QObject *parent)
    : QObject(parent), m_windows(windows), m_environment(std::move(environment)), m_changes(changes)
{
    // The active feed-mix window's list becomes the tree's current node.
    connect(&m_windows.Area(), &QMdiArea::subWindowActivated, this, [](QMdiSubWindow *frame) {
        if (auto *window = frame ? qobject_cast<TFeedMixWindow *>(frame->widget()) : nullptr)
            window->FormActivate();
    });
}

void TFeedMixWindows::ShowFeedMixWindow(TFeedList &list)
{
    const TWindowKey key = FeedMixWindowKey(list);
    if (FeedMixWindow(list)) {
        // The open window keeps its page and its edits.
        m_windows.BringToFront(key);
        return;
    }
    auto *window = new TFeedMixWindow(list, m_environment, m_testState);
    if (m_changes)
        connect(m_changes, &TChangeNotifier::LanguageChanged, window, &TFeedMixWindow::Oversett);
    m_windows.Add(key, window, *window, FeedMixWindowRoomySize);
}

TFeedMixWindow *TFeedMixWindows::FeedMixWindow(const TFeedList &list) const
{
    return qobject_cast<TFeedMixWindow *>(m_windows.Widget(FeedMixWindowKey(list)));
}
