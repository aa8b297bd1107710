#include "shell/child_windows.h"

#include "presentation/child_window_places.h"
#include "widgets/call_after_paint.h"
#include "widgets/scrolling_body.h"
#include "widgets/window_registry.h"

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <utility>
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

// The area's count of arrangements begun, by which a cascade's waiting steps know a later cascade
// or tiling.
constexpr const char *CascadeNumberProperty = "vandrelCascadeNumber";

// Begins an arrangement of the area's windows; its number.
int BeginArrangement(QMdiArea &area)
{
    const int arrangement = area.property(CascadeNumberProperty).toInt() + 1;
    area.setProperty(CascadeNumberProperty, arrangement);
    return arrangement;
}

// Whether the Window menu arranges the window: it is shown and not minimised.
bool IsArranged(const QMdiSubWindow &window)
{
    return !window.isHidden() && !window.isMinimized();
}

// The child windows that the Window menu arranges, in that order, a maximised one shown normal
// again.
QList<QMdiSubWindow *> ArrangedWindows(QMdiArea &area, QMdiArea::WindowOrder order)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *window : area.subWindowList(order)) {
        if (!IsArranged(*window))
            continue;
        if (window->isMaximized())
            window->showNormal();
        windows << window;
    }
    return windows;
}

// Whether the windows, given in stacking order, lie over every other child window of the area.
bool LieOnTopInOrder(QMdiArea &area, const QList<QMdiSubWindow *> &windows)
{
    const QList<QMdiSubWindow *> all = area.subWindowList(QMdiArea::StackingOrder);
    return all.mid(all.size() - windows.size()) == windows;
}

// A window of a cascade and its place in it.
struct TCascadeStep
{
    QPointer<QMdiSubWindow> window;
    QRect place;
};

// The windows of a cascade still to take their places, in that order.
struct TCascadeSteps
{
    TCascadeSteps(int cascade, std::vector<TCascadeStep> steps) : cascade(cascade), steps(std::move(steps)) {}

    const int cascade;
    std::vector<TCascadeStep> steps;
    std::size_t next = 0;
};

// The time a step waits for the window before it to be drawn, when it is not (it is hidden).
constexpr int StepWaitMs = 100;

void PlaceNextAfterPaint(QMdiArea &area, QWidget *moved, const std::shared_ptr<TCascadeSteps> &steps);

// Gives a window behind others its place without drawing the windows in front of it again. A
// window given a new size marks its whole former place, and each part of its contents that is
// laid out again marks its own, and drawing those draws every window in front where it lies over
// them. With its updates off and its contents held static for the change, only the strip it gives
// up is marked; turning its updates on marks the window itself, which is drawn where it shows.
void PlaceBehind(QMdiSubWindow &window, QRect place)
{
    if (!window.updatesEnabled()) {
        window.setGeometry(place);
        return;
    }
    const bool wasStatic = window.testAttribute(Qt::WA_StaticContents);
    window.setAttribute(Qt::WA_StaticContents);
    window.setUpdatesEnabled(false);
    window.setGeometry(place);
    window.setUpdatesEnabled(true);
    window.setAttribute(Qt::WA_StaticContents, wasStatic);
}

// Moves the next window of the cascade that is not yet in its place there, unless a later
// arrangement has begun; the step after it waits until it is drawn.
void PlaceNext(QMdiArea &area, const std::shared_ptr<TCascadeSteps> &steps)
{
    while (steps->next < steps->steps.size() && area.property(CascadeNumberProperty).toInt() == steps->cascade) {
        const TCascadeStep &step = steps->steps[steps->next++];
        if (!step.window || !IsArranged(*step.window) || step.window->geometry() == step.place)
            continue;
        PlaceBehind(*step.window, step.place);
        PlaceNextAfterPaint(area, step.window, steps);
        return;
    }
}

// The next step comes in a turn of its own: after the window just moved is drawn, or at once when
// none was.
void PlaceNextAfterPaint(QMdiArea &area, QWidget *moved, const std::shared_ptr<TCascadeSteps> &steps)
{
    if (steps->next == steps->steps.size())
        return;
    auto next = [&area, steps] { PlaceNext(area, steps); };
    if (moved)
        CallAfterNextPaint(*moved, &area, std::move(next), StepWaitMs);
    else
        QTimer::singleShot(0, &area, std::move(next));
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
    // A window raised is drawn again whole: only a minimised window above them has them raised.
    if (!LieOnTopInOrder(area, windows))
        for (QMdiSubWindow *window : windows)
            window->raise();
    // A window given a new size lays out its contents again, reports and all, and is drawn again
    // with the windows in front of it where it gave up room: the window in front takes its place at
    // once, the ones behind it one a turn, front to back, each once the one before it is drawn.
    std::vector<TCascadeStep> behind;
    for (qsizetype i = windows.size() - 2; i >= 0; --i)
        behind.push_back({windows.at(i), places[std::size_t(i)]});
    const int cascade = BeginArrangement(area);
    if (windows.isEmpty())
        return;
    QMdiSubWindow &front = *windows.back();
    const bool moved = front.geometry() != places.back();
    front.setGeometry(places.back());
    PlaceNextAfterPaint(area, moved ? &front : nullptr, std::make_shared<TCascadeSteps>(cascade, std::move(behind)));
}

void TileChildWindows(QMdiArea &area)
{
    // The steps of a cascade still waiting would move the tiled windows again.
    (void)BeginArrangement(area);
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
