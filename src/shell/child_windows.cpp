#include "shell/child_windows.h"

#include "widgets/window_registry.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

namespace {
// Takes Ctrl+W from the close entry of the frame's own menu; the entry stays.
void LeaveCloseKeyToFrameMenu(QMdiSubWindow &window)
{
    const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
    for (QAction *action : window.actions()) {
        QList<QKeySequence> keys = action->shortcuts();
        if (keys.removeIf([&closeKeys](const QKeySequence &key) { return closeKeys.contains(key); }) > 0)
            action->setShortcuts(keys);
    }
}
} // namespace

void CascadeChildWindows(QMdiArea &area)
{
    area.cascadeSubWindows();
    const QSize room = area.viewport()->size();
    for (QMdiSubWindow *window : area.subWindowList()) {
        if (window->isMinimized() || window->isMaximized())
            continue;
        // The rule every child window opens by: inside the room where its contents allow.
        const QRect fitting =
            ChildWindowGeometry(room, window->size(), FrameMinimumSize(*window).boundedTo(room), window->pos(), 0);
        if (fitting != window->geometry())
            window->setGeometry(fitting);
    }
}

void TileChildWindows(QMdiArea &area)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area.subWindowList(QMdiArea::CreationOrder))
        if (!window->isMinimized() && !window->isHidden())
            windows << window;
    if (windows.isEmpty())
        return;
    const QSize room = area.viewport()->size();
    const int columns = int(std::ceil(std::sqrt(double(windows.size()))));
    const int rows = int((windows.size() + columns - 1) / columns);
    const QSize cell(room.width() / columns, room.height() / rows);
    for (int i = 0; i < windows.size(); ++i) {
        QMdiSubWindow *window = windows.at(i);
        if (window->isMaximized())
            window->showNormal();
        const QPoint corner((i % columns) * cell.width(), (i / columns) * cell.height());
        // A window whose contents need more than its cell keeps its least size and is moved back
        // inside the room, so it covers part of its neighbours rather than reach past the edge.
        window->setGeometry(ChildWindowGeometry(room, cell, FrameMinimumSize(*window).boundedTo(room), corner, 0));
    }
}

void CloseChildWindowOf(QWidget &content)
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(content.parentWidget()))
        frame->close();
    else
        content.close();
}

void KeepCloseKeyWithCloseCommand(QMdiArea &area, QAction &closeCommand)
{
    // The command is the context, and the area is asked only through an active window, which it
    // still holds: no call reaches an object on its way out.
    QObject::connect(&area, &QMdiArea::subWindowActivated, &closeCommand, [&closeCommand](QMdiSubWindow *active) {
        closeCommand.setEnabled(active != nullptr);
        if (active && active->mdiArea())
            for (QMdiSubWindow *window : active->mdiArea()->subWindowList())
                LeaveCloseKeyToFrameMenu(*window);
    });
}
