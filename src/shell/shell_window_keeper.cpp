/*
 * Makes the contacts and e-mail dialogs on demand and routes requests from other windows to them.
 * Callers go through ContactsDialog() or frmMail(), which create a dialog when its QPointer is
 * null and otherwise return the existing one. Both dialogs work on the same contacts register,
 * which the name and e-mail lookups read directly without making a dialog.
 */
#include "shell/shell_window_keeper.h"

#include "foundation/contacts.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "presentation/change_notifier.h"
#include "shell/contacts_dialog.h"
#include "shell/mail_dialog.h"

TShellWindowKeeper::TShellWindowKeeper(TContacts &contacts, QWidget &mainWindow)
    : FContacts(contacts), FMainWindow(mainWindow)
{
}

TShellWindowKeeper::~TShellWindowKeeper()
{
    // A dialog destroyed earlier has left its QPointer null, so the delete does nothing instead of
    // freeing it twice.
    delete FContactsDialog.data();
    delete FMailDialog.data();
}

void TShellWindowKeeper::ShowPreferencesPage(const QString &pageName, const QString &quickFeedListName)
{
    if (PreferencesPage)
        PreferencesPage(pageName, quickFeedListName);
    else
        ShowClassicMessage(TranslateKey("SettingsNotAvailableTxt"));
}

TfrmPerson &TShellWindowKeeper::ContactsDialog()
{
    if (!FContactsDialog) {
        FContactsDialog = new TfrmPerson(FContacts, &FMainWindow);
        // Connected only at creation: a notifier set later does not reach a dialog that already
        // exists.
        if (FChanges)
            QObject::connect(FChanges, &TChangeNotifier::LanguageChanged, FContactsDialog, &TfrmPerson::Oversett);
    }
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
    // An empty name leaves the dialog at the contact it already shows.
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

bool TShellWindowKeeper::RegisterOwner(const QString &ownerName)
{
    const QString name = ownerName.trimmed();
    // The trimmed name is both checked and stored: " Ann " adds "Ann", and a second call with
    // "Ann" returns false as long as the register finds it.
    if (name.isEmpty() || FContacts.FindContactByName(name))
        return false;
    FContacts.Add(std::make_unique<TContact>(name));
    return true;
}

TfrmMail &TShellWindowKeeper::frmMail()
{
    if (!FMailDialog) {
        FMailDialog = new TfrmMail(FMailer, &FContacts, &FMainWindow);
        FMailDialog->StableByID = StableByID;
        if (FChanges)
            QObject::connect(FChanges, &TChangeNotifier::LanguageChanged, FMailDialog, &TfrmMail::Oversett);
    }
    return *FMailDialog;
}

void TShellWindowKeeper::ShowStableMail(TStable *stable, const QString &attachment)
{
    frmMail().Stablemail(stable, attachment);
}

void TShellWindowKeeper::ShowHorseMail(THorse *horse, const QString &attachment)
{
    frmMail().Horsemail(horse, attachment);
}

bool TShellWindowKeeper::SendMail(const TMailMessage &message)
{
    return frmMail().SendMapi_RapWareMail(message);
}

QString TShellWindowKeeper::ContactEmail(const QString &contactName) const
{
    // An empty name skips the lookup; the caller gets an empty string for that, for an unknown
    // name and for a contact whose Email is empty.
    const TContact *contact = contactName.isEmpty() ? nullptr : FContacts.FindContactByName(contactName);
    return contact ? contact->Email : QString();
}
