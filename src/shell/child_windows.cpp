#include "shell/child_windows.h"

#include "widgets/window_registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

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
