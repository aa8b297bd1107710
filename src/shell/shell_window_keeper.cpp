#include "shell/shell_window_keeper.h"

#include "foundation/contacts.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "shell/contacts_dialog.h"

TShellWindowKeeper::TShellWindowKeeper(TContacts &contacts, QWidget &mainWindow)
    : FContacts(contacts), FMainWindow(mainWindow)
{
}

TShellWindowKeeper::~TShellWindowKeeper()
{
    delete FContactsDialog.data();
}

void TShellWindowKeeper::ShowPreferencesPage(const QString &pageName)
{
    if (PreferencesPage)
        PreferencesPage(pageName);
    else
        ShowClassicMessage(TranslateKey("SettingsTxt") + QStringLiteral(": not available"));
}

TfrmPerson &TShellWindowKeeper::ContactsDialog()
{
    if (!FContactsDialog)
        FContactsDialog = new TfrmPerson(FContacts, &FMainWindow);
    return *FContactsDialog;
}

void TShellWindowKeeper::ShowContactsDialog()
{
    TfrmPerson &dialog = ContactsDialog();
    dialog.showNormal();
    dialog.raise();
    dialog.activateWindow();
}

void TShellWindowKeeper::ShowContact(const QString &contactName)
{
    TfrmPerson &dialog = ContactsDialog();
    if (!contactName.isEmpty())
        dialog.ShowContact(contactName);
    ShowContactsDialog();
}

QString TShellWindowKeeper::EditContactModal(const QString &contactName)
{
    return ContactsDialog().EditContactModal(contactName);
}

QStringList TShellWindowKeeper::ContactNames() const
{
    return FContacts.NameList();
}
