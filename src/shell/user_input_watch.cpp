#include "shell/user_input_watch.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "shell/navigation_tree.h"
#include "shell/tick_log.h"
#include "shell/user_data_store.h"
#include "widgets/object_window.h"
#include "windows/horse/horse_window.h"
#include "windows/stable_window.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDropEvent>
#include <QEvent>
#include <QInputEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTextEdit>
#include <QTreeWidget>
#include <optional>

namespace {

TStable *StableOfObjectWindow(const QObject *object)
{
    if (const auto *stableWindow = qobject_cast<const TfrmStableInfo *>(object))
        return &stableWindow->OS;
    if (const auto *horseWindow = qobject_cast<const TfrmHorse *>(object)) {
        const THorse *horse = horseWindow->Horse();
        return horse ? dynamic_cast<TStable *>(horse->OwnerStablePtr) : nullptr;
    }
    return nullptr;
}

// The window system's time of an input, which the parents it is passed on to see unchanged.
quint64 UserInputWatchTimestamp(const QEvent &event)
{
    return event.isInputEvent() ? static_cast<const QInputEvent &>(event).timestamp() : 0;
}

// Where on the receiver a pointer's input or a drop was given; none for other input.
std::optional<QPointF> UserInputWatchPosition(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return static_cast<const QSinglePointEvent &>(event).position();
    case QEvent::Drop:
        return static_cast<const QDropEvent &>(event).position();
    default:
        return std::nullopt;
    }
}

// A widget that only moves, scrolls, opens menus of or arranges windows: the main window's own
// surface, its menu bar and status bar, the child-window area and the frames of its windows, scroll
// bars, size grips and splitter handles. Commands come from the menus, buttons and fields within.
bool IsWindowFurniture(const QObject &object)
{
    if (const auto *area = qobject_cast<const QMdiArea *>(object.parent()); area && area->viewport() == &object)
        return true;
    // The menu bar is not among them: an item of the bar without a menu of its own is a command.
    return qobject_cast<const QMainWindow *>(&object) || qobject_cast<const QStatusBar *>(&object)
        || qobject_cast<const QMdiArea *>(&object) || qobject_cast<const QMdiSubWindow *>(&object)
        || qobject_cast<const QScrollBar *>(&object) || qobject_cast<const QSizeGrip *>(&object)
        || qobject_cast<const QSplitterHandle *>(&object);
}

// A field that keeps what is typed in it into its object when it loses the focus.
bool HoldsTypedText(const QObject &object)
{
    return qobject_cast<const QLineEdit *>(&object) || qobject_cast<const QAbstractSpinBox *>(&object)
        || qobject_cast<const QTextEdit *>(&object) || qobject_cast<const QPlainTextEdit *>(&object)
        || qobject_cast<const QComboBox *>(&object);
}

// A window that holds an object of the user's, which it may keep its edits into as it closes, or
// its frame.
bool IsObjectWindow(const QObject &object)
{
    if (const auto *frame = qobject_cast<const QMdiSubWindow *>(&object))
        return frame->widget() && dynamic_cast<const ObjectWindow *>(frame->widget());
    return dynamic_cast<const ObjectWindow *>(&object);
}

} // namespace

TUserInputWatch::TUserInputWatch(TUserDataStore &store, QObject *parent) : QObject(parent), m_store(store) {}

bool TUserInputWatch::IsUserInput(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::FocusOut:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool TUserInputWatch::ReachesNoData(const QObject &receiver, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::FocusOut:
        return !HoldsTypedText(receiver);
    case QEvent::Close:
        return !IsObjectWindow(receiver);
    default:
        return IsWindowFurniture(receiver);
    }
}

TStable *TUserInputWatch::StableOfWindowAt(const QObject *widget)
{
    for (const QObject *object = widget; object; object = object->parent()) {
        if (TStable *stable = StableOfObjectWindow(object))
            return stable;
        // The frame of a child window holds its window rather than lying inside it.
        if (const auto *frame = qobject_cast<const QMdiSubWindow *>(object))
            return StableOfObjectWindow(frame->widget());
    }
    return nullptr;
}

void TUserInputWatch::mark(const QObject *object, const QEvent *event)
{
    if (const TStable *stable = StableOfWindowAt(object))
        m_store.MarkStableChanged(*stable);
    else if (!event || !markTreeInput(object, *event)) {
        qCInfo(lcTick) << "input that may reach every stable:" << (event ? event->type() : QEvent::Shortcut) << object;
        m_store.MarkAllStablesChanged();
    }
}

void TUserInputWatch::markNodeStable(const QTreeWidgetItem *node)
{
    if (!node)
        return;
    const TStable *stable = m_tree->StableOf(node);
    if (!stable)
        stable = m_tree->OwningStableOf(node);
    if (stable)
        m_store.MarkStableChanged(*stable);
}

bool TUserInputWatch::markTreeInput(const QObject *object, const QEvent &event)
{
    if (!m_tree || !object->isWidgetType())
        return false;
    // Within the tree's own window: a menu or a dialog opened over the tree is a window of its own.
    const auto *widget = static_cast<const QWidget *>(object);
    QTreeWidget &treeWidget = m_tree->Widget();
    if (widget != &treeWidget && !treeWidget.isAncestorOf(widget))
        return false;
    if (const std::optional<QPointF> position = UserInputWatchPosition(event)) {
        const QPoint global = widget->mapToGlobal(position->toPoint());
        markNodeStable(treeWidget.itemAt(treeWidget.viewport()->mapFromGlobal(global)));
    }
    markNodeStable(treeWidget.currentItem());
    for (const QTreeWidgetItem *node : treeWidget.selectedItems())
        markNodeStable(node);
    return true;
}

bool TUserInputWatch::isPassedOn(const QObject *watched, const QEvent &event) const
{
    if (&event != m_lastEvent || event.type() != m_lastType || UserInputWatchTimestamp(event) != m_lastTimestamp
        || !m_lastReceiver)
        return false;
    for (const QObject *parent = m_lastReceiver->parent(); parent; parent = parent->parent())
        if (parent == watched)
            return true;
    return false;
}

bool TUserInputWatch::eventFilter(QObject *watched, QEvent *event)
{
    // A shortcut reaches its command (an action, a shortcut object), which belongs to a window.
    if (event->type() == QEvent::Shortcut) {
        mark(watched->parent(), nullptr);
        return QObject::eventFilter(watched, event);
    }
    // The window system's own windows pass the input on to the widgets, where it is seen.
    if (!watched->isWidgetType() || !IsUserInput(*event) || isPassedOn(watched, *event))
        return QObject::eventFilter(watched, event);
    // Remembered also when it reaches nothing, so that its parents' turns are not taken for input.
    m_lastEvent = event;
    m_lastType = event->type();
    m_lastTimestamp = UserInputWatchTimestamp(*event);
    m_lastReceiver = watched;
    if (!ReachesNoData(*watched, *event))
        mark(watched, event);
    return QObject::eventFilter(watched, event);
}

void WriteOpenWindowsTypedText(const QMdiArea &area, TUserDataStore &store)
{
    for (const QMdiSubWindow *frame : area.subWindowList()) {
        auto *window = dynamic_cast<ObjectWindow *>(frame->widget());
        if (!window || !window->HoldsObject() || !window->WriteTypedText())
            continue;
        if (const TStable *stable = TUserInputWatch::StableOfWindowAt(frame->widget()))
            store.MarkStableChanged(*stable);
        else
            store.MarkAllStablesChanged();
    }
}
