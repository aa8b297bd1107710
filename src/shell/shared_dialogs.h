#pragma once

class QWidget;
class TfrmInputDate;
class TfrmMemo;
class TfrmPickFromStringList;
class TfrmProgress;
class TfrmStringEdit;
class TfrmTestStringsInListbox;

// The shared dialogs, created once at start in this order with the main window as their owner,
// and kept (closing only hides them) until the main window goes.
struct TSharedDialogs
{
    explicit TSharedDialogs(QWidget *owner);

    TfrmStringEdit *frmStringEdit;
    TfrmInputDate *frmInputDate;
    TfrmMemo *frmMemo;
    TfrmProgress *frmProgress;
    TfrmTestStringsInListbox *frmTestStringsInListbox;
    TfrmPickFromStringList *frmPickFromStringList;
};
