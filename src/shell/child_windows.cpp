#include "shell/child_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

void CascadeChildWindows(QMdiArea &area)
{
    area.cascadeSubWindows();
    const QSize room = area.viewport()->size();
    for (QMdiSubWindow *window : area.subWindowList()) {
        if (window->isMinimized() || window->isMaximized())
            continue;
        const QRect frame = window->geometry();
        const QSize fitting(std::min(frame.width(), room.width() - frame.x()),
                            std::min(frame.height(), room.height() - frame.y()));
        if (fitting != frame.size())
            window->resize(fitting);
    }
}
