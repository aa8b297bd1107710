/*
 * Each accessor hands its own pointer to madeOnce, which builds the dialog on the first call and
 * returns the same one afterwards; the includes supply the complete types that this needs.
 */
#include "shell/shared_dialogs.h"

#include "platform/input_date_dialog.h"
#include "platform/memo_dialog.h"
#include "platform/pick_from_string_list_dialog.h"
#include "platform/progress_window.h"
#include "platform/string_edit_dialog.h"
#include "platform/strings_listbox_window.h"

TSharedDialogs::TSharedDialogs(QWidget *owner) : m_owner(owner) {}

// The owner deletes its child dialogs, and QPointer then turns null by itself, so a deleted dialog
// is never returned.
template <class Dialog> Dialog &TSharedDialogs::madeOnce(QPointer<Dialog> &dialog)
{
    if (!dialog)
        dialog = new Dialog(m_owner.data());
    return *dialog;
}

TfrmStringEdit &TSharedDialogs::StringEdit()
{
    return madeOnce(m_stringEdit);
}

TfrmInputDate &TSharedDialogs::InputDate()
{
    return madeOnce(m_inputDate);
}

TfrmMemo &TSharedDialogs::Memo()
{
    return madeOnce(m_memo);
}

TfrmProgress &TSharedDialogs::Progress()
{
    return madeOnce(m_progress);
}

TfrmTestStringsInListbox &TSharedDialogs::TestStringsInListbox()
{
    return madeOnce(m_testStringsInListbox);
}

TfrmPickFromStringList &TSharedDialogs::PickFromStringList()
{
    return madeOnce(m_pickFromStringList);
}

void TSharedDialogs::HideProgress()
{
    if (m_progress)
        m_progress->hide();
}
