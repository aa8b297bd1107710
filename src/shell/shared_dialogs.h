#pragma once

#include <QPointer>

class QWidget;
class TfrmInputDate;
class TfrmMemo;
class TfrmPickFromStringList;
class TfrmProgress;
class TfrmStringEdit;
class TfrmTestStringsInListbox;

// The shared dialogs, each made the first time it is asked for, with the main window as its
// owner, and kept (closing only hides it) until the main window goes. None is shown at start, so
// none is built before the main window is on the screen.
class TSharedDialogs
{
public:
    explicit TSharedDialogs(QWidget *owner);

    TfrmStringEdit &StringEdit();
    TfrmInputDate &InputDate();
    TfrmMemo &Memo();
    TfrmProgress &Progress();
    TfrmTestStringsInListbox &TestStringsInListbox();
    TfrmPickFromStringList &PickFromStringList();

    // Hides the progress window if it was ever made; one that was not is not made to be hidden.
    void HideProgress();

private:
    template <class Dialog> Dialog &madeOnce(QPointer<Dialog> &dialog);

    QPointer<QWidget> m_owner;
    QPointer<TfrmStringEdit> m_stringEdit;
    QPointer<TfrmInputDate> m_inputDate;
    QPointer<TfrmMemo> m_memo;
    QPointer<TfrmProgress> m_progress;
    QPointer<TfrmTestStringsInListbox> m_testStringsInListbox;
    QPointer<TfrmPickFromStringList> m_pickFromStringList;
};
