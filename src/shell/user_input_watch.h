#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QTreeWidgetItem;
class TNavigationTree;
class TStable;
class TUserDataStore;

// Tells the autosave which stables the user may have changed: every change of the user's data
// starts from the user's input. Input in a stable's window or a horse's window (or in a dialog
// opened over one) marks that stable. Input in the navigation tree itself marks the stables of the
// nodes it can act on: the node under the mouse or the drop, the current node and the selected
// ones (the tree's own handling of input selects, opens windows and takes dropped horses; every
// command that acts on a node goes through a menu, a dialog or a shortcut of the main window).
// Input anywhere else (the menus, the tool bar, the start panel, dialogs and other windows)
// marks every stable, except input that reaches no command and keeps no edit (ReachesNoData).
// A field that loses the focus counts as input too, since it keeps its text into the object then,
// and so does the close of a window that holds an object, and a shortcut, by the window its
// command belongs to. An input that a widget leaves to its parents counts where it was given.
// Watches the whole application once installed on it.
class TUserInputWatch : public QObject
{
public:
    explicit TUserInputWatch(TUserDataStore &store, QObject *parent = nullptr);

    // The tree whose input reaches only the stables of its nodes; without one, input in the tree
    // marks every stable.
    void SetNavigationTree(const TNavigationTree *tree) { m_tree = tree; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Whether the event is one the user gives (or a change of focus that keeps an edit).
    static bool IsUserInput(const QEvent &event);
    // Whether the user's input changes nothing of the user's data wherever it is: input on what
    // only moves, scrolls or arranges windows (the main window's surface and menu bar, the child
    // windows' area and frames, scroll bars), the focus leaving a widget that holds no typed text,
    // and the close of a window that holds no object (a menu, a tip, a dialog).
    static bool ReachesNoData(const QObject &receiver, const QEvent &event);
    // The stable whose window, or a horse window of it, holds the widget; none elsewhere.
    static TStable *StableOfWindowAt(const QObject *widget);

private:
    // Whether the event is the last one seen, passed on from its receiver to a parent of it.
    bool isPassedOn(const QObject *watched, const QEvent &event) const;
    void mark(const QObject *object, const QEvent *event);
    // Marks the stables the input in the tree can reach; false when the object is not in the tree.
    bool markTreeInput(const QObject *object, const QEvent &event);
    void markNodeStable(const QTreeWidgetItem *node);

    TUserDataStore &m_store;
    const TNavigationTree *m_tree = nullptr;
    // The last input seen and where.
    const QEvent *m_lastEvent = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTimestamp = 0;
    QPointer<QObject> m_lastReceiver;
};

// Writes the text typed in the area's open windows into their objects (the windows stay as they
// are) and marks the stable of each window whose object changed.
void WriteOpenWindowsTypedText(const QMdiArea &area, TUserDataStore &store);
