/*
 * Opens the shell's contacts dialog for an owner name, either just to show the contact or to edit
 * it and bring the result back into the owner box. Both ways first ask for the shell's windows and
 * stop when there are none.
 */
#include "widgets/owner_contact_registration.h"

#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"

#include <QComboBox>

QString EditContactQuestionTitle(const QString &ownerName)
{
    return TranslateKey("ContactTxt") + QStringLiteral(": ") + ownerName;
}

QString EditContactQuestionText()
{
    return TranslateKey("EditTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("InformationTxt") + QLatin1Char('?');
}

namespace {

// The shell's windows; none, and the user told so, where the program runs without them.
ShellWindows *ContactsDialogWindows()
{
    ShellWindows *windows = CurrentShellWindows();
    if (!windows)
        ShowClassicMessage(TranslateKey("ContactsNotAvailableHereTxt"));
    return windows;
}

} // namespace

void ShowOwnerContact(const QString &ownerName)
{
    if (ownerName.trimmed().isEmpty())
        return;
    if (ShellWindows *windows = ContactsDialogWindows())
        windows->ShowContact(ownerName.trimmed());
}

void RegisterOrEditContact(QString &ownerName, QComboBox &ownerBox)
{
    ShellWindows *windows = ContactsDialogWindows();
    if (!windows)
        return;
    // The caller's name is trimmed before the question, so it stays trimmed even when the user
    // declines. An empty name skips the question and goes straight to the dialog.
    ownerName = ownerName.trimmed();
    if (!ownerName.isEmpty()
        && YesCancelDialog(TranslateKey("VandrelTxt"), EditContactQuestionTitle(ownerName), EditContactQuestionText())
            != mrYes)
        return;
    if (const QString saved = windows->EditContactModal(ownerName); !saved.isEmpty())
        ownerName = saved;

    // The list is read again after the dialog, so a contact just saved can be found in it.
    ownerBox.clear();
    ownerBox.addItems(windows->ContactNames());
    const int index = ownerBox.findText(ownerName);
    ownerBox.setCurrentIndex(index);
    // A name missing from the list has index -1, which selects nothing; an editable box still
    // shows it as text.
    if (index < 0)
        ownerBox.setCurrentText(ownerName);
}
