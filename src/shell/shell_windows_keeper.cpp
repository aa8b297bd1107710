/*
 * Sends the mail requests of other windows through one e-mail dialog, which frmMail() makes when
 * first asked for and then reuses. The contacts register and the mailer are held by reference, so
 * both must outlive the keeper. Address lookups go straight to the register and make no dialog.
 */
#include "shell/shell_windows_keeper.h"

#include "foundation/contacts.h"
#include "foundation/message_dialogs.h"
#include "shell/mail_dialog.h"

TShellWindowsKeeper::TShellWindowsKeeper(QWidget *mainWindow, const TContacts &contacts, Mailer &mailer)
    : m_mainWindow(mainWindow), m_contacts(contacts), m_mailer(mailer)
{
}

TShellWindowsKeeper::~TShellWindowsKeeper()
{
    delete m_frmMail.data();
}

void TShellWindowsKeeper::ShowPreferencesPage(const QString &pageName)
{
    // The preferences window is not part of this program yet: the user is told, not left waiting.
    ShowClassicMessage(QStringLiteral("The preferences (%1) are not available in this version.").arg(pageName));
}

TfrmMail &TShellWindowsKeeper::frmMail()
{
    // The QPointer turns null when the dialog is destroyed elsewhere, so the next call makes a new
    // one rather than returning a dangling reference.
    if (!m_frmMail)
        m_frmMail = new TfrmMail(&m_mailer, &m_contacts, m_mainWindow);
    return *m_frmMail;
}

void TShellWindowsKeeper::ShowStableMail(TStable *stable, const QString &attachment)
{
    frmMail().Stablemail(stable, attachment);
}

void TShellWindowsKeeper::ShowHorseMail(THorse *horse, const QString &attachment)
{
    frmMail().Horsemail(horse, attachment);
}

bool TShellWindowsKeeper::SendMail(const TMailMessage &message)
{
    return frmMail().SendMapi_RapWareMail(message);
}

QString TShellWindowsKeeper::ContactEmail(const QString &contactName) const
{
    const TContact *contact = contactName.isEmpty() ? nullptr : m_contacts.FindContactByName(contactName);
    return contact ? contact->Email : QString();
}
