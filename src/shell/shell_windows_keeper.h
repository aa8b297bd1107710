#pragma once

#include "foundation/shell_windows.h"
#include "shell/mail_dialog.h"

#include <QPointer>

class Mailer;
class QWidget;
class TContacts;

// The shell's windows kept once per run, opened for the other windows through ShellWindows. Each
// is made on first need with the main window as its parent.
class TShellWindowsKeeper : public ShellWindows
{
public:
    TShellWindowsKeeper(QWidget *mainWindow, const TContacts &contacts, Mailer &mailer);
    ~TShellWindowsKeeper() override;

    void ShowPreferencesPage(const QString &pageName) override;
    void ShowStableMail(TStable *stable, const QString &attachment) override;
    void ShowHorseMail(THorse *horse, const QString &attachment) override;
    bool SendMail(const TMailMessage &message) override;
    QString ContactEmail(const QString &contactName) const override;

    TfrmMail &frmMail();

private:
    QWidget *m_mainWindow;
    const TContacts &m_contacts;
    Mailer &m_mailer;
    QPointer<TfrmMail> m_frmMail; // deleted with the main window, or with the keeper
};
