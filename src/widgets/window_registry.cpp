/*
 * Keeps the child windows of an MDI area under keys and works out where windows are placed. Add
 * stores an entry, places the frame, then shows and activates it; the lookups go through
 * openEntry, which can treat a window as not open while its entry is still in the map. An entry
 * leaves the map when its frame is destroyed or when Discard drops it. The order number given at
 * opening sorts the keys and tells the late destruction of an older window from that of a newer
 * one under the same key.
 */
#include "widgets/window_registry.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <algorithm>

namespace {
constexpr int WindowRegistryCascadeStep = 20;
}

// Takes the border on both sides and the title bar off the room and caps the minimum at what is
// left. With a border of 4 and a title bar of 24, a room of 400 by 300 leaves 392 by 268, so a
// minimum of 500 by 200 becomes 392 by 200. A room smaller than the decoration gives 0, not a
// negative size.
void FitMinimumToRoom(const QMdiSubWindow &frame, QWidget &widget, QSize room)
{
    const int border = frame.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
    const int titleBar = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    const QSize decoration(2 * border, titleBar + 2 * border);
    widget.setMinimumSize(widget.minimumSize().boundedTo((room - decoration).expandedTo(QSize(0, 0))));
}

// Width and height are compared separately: 300 by 100 and 200 by 150 give 300 by 150.
QSize FrameMinimumSize(const QMdiSubWindow &frame)
{
    return frame.minimumSize().expandedTo(frame.minimumSizeHint());
}

// With a room of 800 by 600, a wanted size of 900 by 500, a minimum of 780 by 200 and three
// others, the corner starts at 60, 60. The size is cut to 740 by 500 and raised to 780 by 500 by
// the minimum, and the corner moves left to 20, 60.
QRect ChildWindowGeometry(QSize room, QSize wanted, QSize minimum, std::optional<QPoint> topLeft, int others)
{
    const int step = WindowRegistryCascadeStep * others;
    QPoint corner = topLeft.value_or(QPoint(step, step));
    // A negative corner is brought to 0 here, also because the corner is the upper bound of the
    // clamps below, which must not lie under their lower bound of 0.
    corner = QPoint(std::max(0, corner.x()), std::max(0, corner.y()));
    const QSize size = wanted.boundedTo(room - QSize(corner.x(), corner.y())).expandedTo(minimum);
    corner.setX(std::clamp(room.width() - size.width(), 0, corner.x()));
    corner.setY(std::clamp(room.height() - size.height(), 0, corner.y()));
    return {corner, size};
}

void PlaceChildWindow(QMdiArea &area, QMdiSubWindow &frame, QSize wanted, std::optional<QPoint> topLeft, int others)
{
    // An area that is not on the screen has no visible part to keep to.
    const QSize room = area.isVisible() ? area.viewport()->size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The contents' minimum is lowered before FrameMinimumSize is asked, because the frame's own
    // need follows from its contents.
    if (QWidget *contents = frame.widget())
        FitMinimumToRoom(frame, *contents, room);
    frame.setGeometry(ChildWindowGeometry(room, wanted, FrameMinimumSize(frame).boundedTo(room), topLeft, others));
}

void ActivateChildWindow(QMdiArea &area, QMdiSubWindow &frame)
{
    area.setActiveSubWindow(&frame);
    frame.raise();
    // The main window gives the focus back to its focus widget when it becomes active again (after
    // the dialog that asked for the window closes): that widget is this window's, or the window
    // that had it before would come back to the front.
    QWidget *contents = frame.widget() ? frame.widget() : &frame;
    // A focus widget already inside this frame is left alone, so the user keeps the place in the
    // window. Otherwise the child that last had the focus in the contents is preferred to the
    // contents themselves.
    if (!frame.isAncestorOf(frame.window()->focusWidget()))
        (contents->focusWidget() ? contents->focusWidget() : contents)->setFocus(Qt::OtherFocusReason);
}

QRect WindowCentredOver(QSize size, const QRect &over, const QRect &room)
{
    QRect place(QPoint(), size);
    place.moveCenter(over.center());
    // right() is the last pixel inside the room, hence the 1: in a room from 0 to 999, a window
    // 400 wide starts at 600 at the most. The outer max comes last, so a window wider than the
    // room starts at its left edge.
    place.moveLeft(std::max(room.left(), std::min(place.left(), room.right() + 1 - size.width())));
    place.moveTop(std::max(room.top(), std::min(place.top(), room.bottom() + 1 - size.height())));
    return place;
}

TWindowRegistry::TWindowRegistry(QMdiArea &area, QObject *parent) : QObject(parent), m_area(area) {}

// The one test of being open that the lookups share. The frame and widget pointers turn null when
// their objects are deleted, but the plain window pointer does not, so it is used only after those
// two have been checked.
const TWindowRegistry::Entry *TWindowRegistry::openEntry(TWindowKey key) const
{
    const auto found = m_windows.find(key);
    if (found == m_windows.end())
        return nullptr;
    const Entry &entry = found->second;
    // A closed window leaves the area's list at once, before its deletion.
    if (!entry.frame || !entry.widget || !m_area.subWindowList().contains(entry.frame.data()))
        return nullptr;
    return entry.window->HoldsObject() ? &entry : nullptr;
}

bool TWindowRegistry::IsOpen(TWindowKey key) const
{
    return openEntry(key) != nullptr;
}

ObjectWindow *TWindowRegistry::Window(TWindowKey key) const
{
    const Entry *entry = openEntry(key);
    return entry ? entry->window : nullptr;
}

QWidget *TWindowRegistry::Widget(TWindowKey key) const
{
    const Entry *entry = openEntry(key);
    return entry ? entry->widget.data() : nullptr;
}

QMdiSubWindow *TWindowRegistry::Frame(TWindowKey key) const
{
    const Entry *entry = openEntry(key);
    return entry ? entry->frame.data() : nullptr;
}

std::vector<TWindowKey> TWindowRegistry::OpenKeys() const
{
    std::vector<std::pair<quint64, TWindowKey>> open;
    for (const auto &[key, entry] : m_windows)
        if (IsOpen(key))
            open.emplace_back(entry.order, key);
    // The order numbers are unique, so they alone decide the sorting and the keys are never
    // compared.
    std::sort(open.begin(), open.end());
    std::vector<TWindowKey> keys;
    for (const auto &[order, key] : open)
        keys.push_back(key);
    return keys;
}

std::vector<TWindowKey> TWindowRegistry::OpenKeys(TWindowKind kind) const
{
    std::vector<TWindowKey> keys = OpenKeys();
    std::erase_if(keys, [kind](const TWindowKey &key) { return key.Kind != kind; });
    return keys;
}

int TWindowRegistry::OpenCount(TWindowKind kind) const
{
    return int(OpenKeys(kind).size());
}

QMdiSubWindow *TWindowRegistry::Add(TWindowKey key, QWidget *widget, ObjectWindow &window, QSize roomy,
                                    std::optional<QPoint> topLeft)
{
    // Counted before the new window is stored, or it would count itself and open one step too far.
    const int others = OpenCount(key.Kind);
    QMdiSubWindow *frame = m_area.addSubWindow(widget);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    const quint64 order = ++m_opened;
    // Replaces an entry still held by a closed window whose deletion is pending. If that one had
    // order 3 and this one has 4, the handler below finds 4 when the old frame goes and leaves the
    // entry alone.
    m_windows[key] = Entry{frame, widget, &window, order};
    // A window that is gone is forgotten, unless its key has a newer window by then.
    connect(frame, &QObject::destroyed, this, [this, key, order] {
        const auto found = m_windows.find(key);
        if (found != m_windows.end() && found->second.order == order)
            m_windows.erase(found);
    });
    // The frame shows the window's icon as it changes, not only the one it had when it was added.
    connect(widget, &QWidget::windowIconChanged, frame, &QWidget::setWindowIcon);
    PlaceChildWindow(m_area, *frame, frame->sizeHint().expandedTo(roomy), topLeft, others);
    frame->show();
    ActivateChildWindow(m_area, *frame);
    return frame;
}

void TWindowRegistry::BringToFront(TWindowKey key)
{
    if (QMdiSubWindow *frame = Frame(key)) {
        // A minimised or maximised window goes back to its ordinary size first.
        frame->showNormal();
        ActivateChildWindow(m_area, *frame);
    }
}

// A window that openEntry does not count as open, such as one that no longer holds its object, is
// left alone and reported as closed.
bool TWindowRegistry::Close(TWindowKey key)
{
    QMdiSubWindow *frame = Frame(key);
    return !frame || frame->close();
}

void TWindowRegistry::Discard(TWindowKey key)
{
    const auto found = m_windows.find(key);
    if (found == m_windows.end())
        return;
    // The entry is erased before the frame is deleted: the deletion runs the destroyed handler,
    // which then finds nothing to erase. The pointer is copied out first, as it goes with the
    // entry.
    QPointer<QMdiSubWindow> frame = found->second.frame;
    m_windows.erase(found);
    delete frame.data();
}
