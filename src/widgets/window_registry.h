#pragma once

#include "widgets/object_window.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <map>
#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// The object windows of the main window's area of child windows, at most one per object, keyed by
// kind and object number. Each is made by the window layer of its kind and handed over here: the
// registry places it, shows it, brings it to the front, closes it and forgets it once it is closed
// or gone, the same way for every kind.
class TWindowRegistry : public QObject
{
    Q_OBJECT

public:
    explicit TWindowRegistry(QMdiArea &area, QObject *parent = nullptr);

    QMdiArea &Area() const { return m_area; }

    // The key has a window that has not closed and still holds its object.
    bool IsOpen(TWindowKey key) const;
    // The open window of the key; none when it has none.
    ObjectWindow *Window(TWindowKey key) const;
    QWidget *Widget(TWindowKey key) const;
    QMdiSubWindow *Frame(TWindowKey key) const;
    // The keys of the open windows, the first opened first; of one kind, or of every kind.
    std::vector<TWindowKey> OpenKeys() const;
    std::vector<TWindowKey> OpenKeys(TWindowKind kind) const;
    int OpenCount(TWindowKind kind) const;

    // Takes the window (the widget, which is also the object window) as a child window of the
    // area under the key: sized to its contents but at least roomy, at topLeft or else 20 x the
    // number of other open windows of its kind down and right, and kept inside the visible part of
    // the area (ChildWindowGeometry); then shown and made the active one.
    QMdiSubWindow *Add(TWindowKey key, QWidget *widget, ObjectWindow &window, QSize roomy,
                       std::optional<QPoint> topLeft = std::nullopt);
    void BringToFront(TWindowKey key);
    // Closes the window the ordinary way (it may ask); true when it closed or had none.
    bool Close(TWindowKey key);
    // Deletes the key's window at once, without a closing question, also one already closed whose
    // deletion is pending (its object is about to go).
    void Discard(TWindowKey key);

private:
    struct Entry
    {
        QPointer<QMdiSubWindow> frame;
        QPointer<QWidget> widget;
        ObjectWindow *window = nullptr;
        quint64 order = 0;
    };
    const Entry *openEntry(TWindowKey key) const;

    QMdiArea &m_area;
    std::map<TWindowKey, Entry> m_windows;
    quint64 m_opened = 0;
};

// Lowers the window's own minimum size where the area's visible part (room) is smaller, so that
// its contents squeeze into the frame rather than run past the area's edge.
void FitMinimumToRoom(const QMdiSubWindow &frame, QWidget &widget, QSize room);

// The least size the frame takes: its own minimum, or what its title bar and contents need. The
// windows are placed by it, bounded to the area, so a frame that fits is never moved past the edge.
QSize FrameMinimumSize(const QMdiSubWindow &frame);

// The place of a child window that opens in an area whose visible part has the size room: the
// wanted size, made smaller to fit from the top-left corner but never below the minimum (the
// frame's own minimum size); the corner is the one given, else 20 x others down and right, moved
// up and left as far as the window needs to lie inside the room (never past the room's top-left
// corner).
QRect ChildWindowGeometry(QSize room, QSize wanted, QSize minimum, std::optional<QPoint> topLeft, int others);

// Places a frame just added to the area as every child window opens: at the wanted size, or
// smaller where its contents allow, inside the visible part of the area (FitMinimumToRoom,
// ChildWindowGeometry).
void PlaceChildWindow(QMdiArea &area, QMdiSubWindow &frame, QSize wanted, std::optional<QPoint> topLeft, int others);

// Makes the frame the area's active window, in front of the others, with the focus in it, so that
// it stays in front when the main window takes the focus back from a dialog that just closed.
void ActivateChildWindow(QMdiArea &area, QMdiSubWindow &frame);

// The place of a top-level window of that size opened over another window (over): centred on it,
// then moved as far as it needs to lie inside the screen's room, never past the room's top-left
// corner.
QRect WindowCentredOver(QSize size, const QRect &over, const QRect &room);
