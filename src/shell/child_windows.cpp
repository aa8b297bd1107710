#include "shell/child_windows.h"

#include "presentation/child_window_places.h"
#include "widgets/scrolling_body.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <vector>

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

// The child windows that the Window menu arranges, in that order: the shown ones that are not
// minimised, a maximised one shown normal again.
QList<QMdiSubWindow *> ArrangedWindows(QMdiArea &area, QMdiArea::WindowOrder order)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area.subWindowList(order)) {
        if (window->isHidden() || window->isMinimized())
            continue;
        if (window->isMaximized())
            window->showNormal();
        windows << window;
    }
    return windows;
}

// Lets the contents of each window give up the least size they were given beyond what their
// layout needs, unless their size is fixed, and beyond the room.
void LetContentsGiveWay(const QList<QMdiSubWindow *> &windows, QSize room)
{
    for (QMdiSubWindow *window : windows) {
        QWidget *contents = window->widget();
        if (!contents)
            continue;
        const QSize needed = contents->minimumSizeHint();
        if (needed.isValid() && contents->minimumSize() != contents->maximumSize())
            contents->setMinimumSize(contents->minimumSize().boundedTo(needed));
        FitMinimumToRoom(*window, *contents, room);
        // The frame takes its least size from its layout, which learns of the change only when it
        // is laid out again.
        if (QLayout *frame = window->layout())
            frame->activate();
    }
}

// The size of each window in the room, once its contents gave way: its least size, or the size at
// which it shows its contents without scrolling.
std::vector<QSize> LeastSizes(const QList<QMdiSubWindow *> &windows, QSize room,
                              QSize (*sizeOf)(const QMdiSubWindow &) = FrameMinimumSize)
{
    LetContentsGiveWay(windows, room);
    std::vector<QSize> least;
    for (const QMdiSubWindow *window : windows)
        least.push_back(sizeOf(*window).boundedTo(room));
    return least;
}
} // namespace

void CascadeChildWindows(QMdiArea &area)
{
    // The window in front stays in front, at the bottom right of the cascade.
    const QList<QMdiSubWindow *> windows = ArrangedWindows(area, QMdiArea::StackingOrder);
    const QSize room = area.viewport()->size();
    const int step = windows.isEmpty()
        ? 0
        : windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front());
    const std::vector<QRect> places = CascadedPlaces(room, LeastSizes(windows, room), step);
    for (int i = 0; i < windows.size(); ++i) {
        windows.at(i)->setGeometry(places[std::size_t(i)]);
        windows.at(i)->raise();
    }
}

void TileChildWindows(QMdiArea &area)
{
    const QList<QMdiSubWindow *> windows = ArrangedWindows(area, QMdiArea::CreationOrder);
    const QSize room = area.viewport()->size();
    // The grid is chosen by what each window shows without scrolling; a window whose body scrolls
    // takes a smaller cell all the same.
    const std::vector<QRect> places = TiledPlaces(room, LeastSizes(windows, room, FrameUnscrolledSize));
    // A window that cannot take its cell, its contents not scrolling, keeps its least size.
    for (int i = 0; i < windows.size(); ++i)
        windows.at(i)->setGeometry(
            PlaceInCell(room, places[std::size_t(i)], FrameMinimumSize(*windows.at(i)).boundedTo(room)));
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
