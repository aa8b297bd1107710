// Keeping the data of every open object window and closing it (TTreeCommands).
#include "shell/tree_commands.h"

#include "foundation/message_dialogs.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "windows/feed_list_window.h"
#include "windows/horse/horse_window.h"
#include "windows/stable_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {
// A list of its own, saved to its own file: not one a stable, the user's feeds, the quick lists
// or the feed service keep.
bool KeepsItsOwnFile(const TFeedList &list)
{
    return !list.OwnerStable && !list.IsStableFeedList && !list.IsGuarantyFeedList && !list.IsUserFeedList
        && !list.IsQuickFeedList && !list.IsOpenSourceFeedList;
}

void KeepWindowData(QWidget *window)
{
    if (auto *horseWindow = qobject_cast<TfrmHorse *>(window)) {
        if (THorse *horse = horseWindow->Horse()) {
            horseWindow->ControlsToHorse();
            horse->ChecksumStart = horse->CheckSumNow();
        }
    } else if (auto *stableWindow = qobject_cast<TfrmStableInfo *>(window)) {
        stableWindow->ControlsToStable();
        stableWindow->OS.StartChecksum = stableWindow->OS.CheckSumNow();
    } else if (auto *listWindow = qobject_cast<TfrmFeedListInfo *>(window)) {
        TFeedList &list = listWindow->FeedList();
        if (KeepsItsOwnFile(list) && list.CheckSumNow() != list.StartChecksum) {
            // Only a list that reached its file counts as kept; otherwise its window still asks.
            const OperationResult saved = list.SaveToFile(list.FeedListFileName());
            ShowFailure(saved);
            if (!saved)
                return;
        }
        list.StartChecksum = list.CheckSumNow();
    }
}
} // namespace

void TTreeCommands::miSaveOpenWindowsDataClick()
{
    if (!m_windows.Area)
        return;
    const QList<QMdiSubWindow *> windows = m_windows.Area->subWindowList(QMdiArea::CreationOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        QPointer<QMdiSubWindow> frame = *it;
        if (!frame)
            continue;
        KeepWindowData(frame->widget());
        frame->close();
    }
}
