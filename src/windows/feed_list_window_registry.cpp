#include "windows/feed_list_window_registry.h"

#include "nutrition/feed_list.h"
#include "windows/feed_list_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>

TFeedListWindowRegistry::~TFeedListWindowRegistry()
{
    // The windows may outlive the registry: they no longer report to it.
    for (const auto &[list, sub] : m_windows) {
        if (sub)
            QObject::disconnect(sub, &QObject::destroyed, nullptr, nullptr);
    }
}

void TFeedListWindowRegistry::ShowFeedListWindow(TFeedList &list)
{
    QMdiSubWindow *sub = nullptr;
    const auto found = m_windows.find(&list);
    if (found != m_windows.end() && found->second)
        sub = found->second;
    if (!sub) {
        auto *window = new TfrmFeedListInfo(list);
        sub = m_area.addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->resize(1020, 660);
        m_windows[&list] = sub;
        const TFeedList *key = &list;
        QObject::connect(sub, &QObject::destroyed, [this, key] { m_windows.erase(key); });
    } else if (auto *window = qobject_cast<TfrmFeedListInfo *>(sub->widget())) {
        window->FormShow();
    }
    sub->move(0, 0);
    sub->setWindowTitle(list.FeedListName);
    sub->showNormal();
    m_area.setActiveSubWindow(sub);
}

void TFeedListWindowRegistry::ShowFeedMixWindow(TFeedList &list)
{
    if (FeedMixWindowOpener)
        FeedMixWindowOpener(list);
}

TfrmFeedListInfo *TFeedListWindowRegistry::FeedListWindow(const TFeedList &list) const
{
    const auto found = m_windows.find(&list);
    if (found == m_windows.end() || !found->second)
        return nullptr;
    return qobject_cast<TfrmFeedListInfo *>(found->second->widget());
}

void TFeedListWindowRegistry::CloseFeedListWindow(const TFeedList &list)
{
    const auto found = m_windows.find(&list);
    if (found == m_windows.end() || !found->second)
        return;
    QMdiSubWindow *sub = found->second;
    m_windows.erase(found);
    // Deleting the window does not ask the closing question.
    QObject::disconnect(sub, &QObject::destroyed, nullptr, nullptr);
    delete sub;
}
