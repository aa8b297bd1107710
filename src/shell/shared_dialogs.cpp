#include "shell/shared_dialogs.h"

#include "platform/input_date_dialog.h"
#include "platform/memo_dialog.h"
#include "platform/pick_from_string_list_dialog.h"
#include "platform/progress_window.h"
#include "platform/string_edit_dialog.h"
#include "platform/strings_listbox_window.h"

TSharedDialogs::TSharedDialogs(QWidget *owner)
    : frmStringEdit(new TfrmStringEdit(owner)), frmInputDate(new TfrmInputDate(owner)), frmMemo(new TfrmMemo(owner)),
      frmProgress(new TfrmProgress(owner)), frmTestStringsInListbox(new TfrmTestStringsInListbox(owner)),
      frmPickFromStringList(new TfrmPickFromStringList(owner))
{
}
