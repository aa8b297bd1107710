#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class TStable;
class TUserDataStore;

// Tells the autosave which stables the user may have changed: every change of the user's data
// starts from the user's input. Input in a stable's window or a horse's window (or in a dialog
// opened over one) marks that stable; input anywhere else (the tree, the menus, another window)
// marks every stable. A widget that loses the focus counts as input too, since an edit field
// keeps its text into the object then, and so does a shortcut, by the window its command belongs
// to. An input that a widget leaves to its parents counts where it was given. Watches the whole
// application once installed on it.
class TUserInputWatch : public QObject
{
public:
    explicit TUserInputWatch(TUserDataStore &store, QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Whether the event is one the user gives (or a change of focus that keeps an edit).
    static bool IsUserInput(const QEvent &event);
    // The stable whose window, or a horse window of it, holds the widget; none elsewhere.
    static TStable *StableOfWindowAt(const QObject *widget);

private:
    // Whether the event is the last one seen, passed on from its receiver to a parent of it.
    bool isPassedOn(const QObject *watched, const QEvent &event) const;
    void mark(const QObject *object);

    TUserDataStore &m_store;
    // The last input seen and where.
    const QEvent *m_lastEvent = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTimestamp = 0;
    QPointer<QObject> m_lastReceiver;
};
