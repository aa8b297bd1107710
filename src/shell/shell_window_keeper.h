#pragma once

#include "foundation/shell_windows.h"

#include <QPointer>
#include <functional>

class Mailer;
class TChangeNotifier;
class QWidget;
class TContacts;
class TfrmMail;
class TfrmPerson;

// The shell's side of ShellWindows: the windows kept once per run that other windows open. The
// contacts dialog is made over the main window on first need and kept to the end of the run.
class TShellWindowKeeper : public ShellWindows
{
public:
    TShellWindowKeeper(TContacts &contacts, QWidget &mainWindow);
    ~TShellWindowKeeper() override;

    // Opens the preferences window on a page; while none is set the user is told that the
    // preferences are not available.
    std::function<void(const QString &pageName, const QString &quickFeedListName)> PreferencesPage;
    // The stable of that number in the user's tree, which the e-mail dialog looks up when it acts;
    // set before the dialog is made.
    std::function<TStable *(quint64 stableID)> StableByID;

    void ShowPreferencesPage(const QString &pageName, const QString &quickFeedListName = QString()) override;
    void ShowContact(const QString &contactName) override;
    QString EditContactModal(const QString &contactName) override;
    QStringList ContactNames() const override;
    bool RegisterOwner(const QString &ownerName) override;
    void ShowStableMail(TStable *stable, const QString &attachment) override;
    void ShowHorseMail(THorse *horse, const QString &attachment) override;
    bool SendMail(const TMailMessage &message) override;
    QString ContactEmail(const QString &contactName) const override;

    // The desktop's mail client, through which the e-mail dialog sends; none: the dialog lists what
    // to send.
    void SetMailer(Mailer *mailer) { FMailer = mailer; }
    // The notifier whose language change re-captions the contacts and e-mail dialogs; set before
    // either is made.
    void SetChangeNotifier(TChangeNotifier *changes) { FChanges = changes; }
    // The e-mail dialog, made on first need.
    TfrmMail &frmMail();

    // The contacts command: the contacts dialog as it stands, in its normal state and in front.
    void ShowContactsDialog();
    // The contacts dialog, made on first need.
    TfrmPerson &ContactsDialog();

private:
    TContacts &FContacts;
    QWidget &FMainWindow;
    QPointer<TfrmPerson> FContactsDialog;
    Mailer *FMailer = nullptr;
    TChangeNotifier *FChanges = nullptr;
    QPointer<TfrmMail> FMailDialog;
};
