#pragma once

#include "foundation/mail_message.h"
#include "foundation/shell_windows.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <vector>

// Records what the windows under test asked of the shell's windows.
class FakeShellWindows : public ShellWindows
{
public:
    QStringList preferencesPages;
    // The quick feed list named with each page shown (empty when none was).
    QStringList preferencesQuickFeedLists;
    QStringList contacts;

    void ShowPreferencesPage(const QString &pageName, const QString &quickFeedListName = QString()) override
    {
        preferencesPages << pageName;
        preferencesQuickFeedLists << quickFeedListName;
    }

    // The contacts shown, and the names the modal contacts dialog was opened on; editContact plays
    // the user in that dialog (none: the user saves nothing).
    QStringList contactNames;
    QStringList contactsShown;
    QStringList contactsEdited;
    std::function<QString(const QString &)> editContact;

    void ShowContact(const QString &contactName) override { contactsShown << contactName; }
    QString EditContactModal(const QString &contactName) override
    {
        contactsEdited << contactName;
        return editContact ? editContact(contactName) : QString();
    }
    QStringList ContactNames() const override { return contactNames; }
    bool RegisterOwner(const QString &ownerName) override
    {
        const QString name = ownerName.trimmed();
        if (name.isEmpty() || contactNames.contains(name, Qt::CaseInsensitive))
            return false;
        contactNames << name;
        return true;
    }

    // E-mail: the stable or horse of each dialog opening (the other one null) with its attachment,
    // each message sent, and the contacts' addresses by name; sendResult is what SendMail answers.
    struct MailDialogOpening
    {
        TStable *stable = nullptr;
        THorse *horse = nullptr;
        QString attachment;
    };
    std::vector<MailDialogOpening> mailDialogs;
    std::vector<TMailMessage> sentMails;
    QMap<QString, QString> contactEmails;
    bool sendResult = true;
    void ShowStableMail(TStable *stable, const QString &attachment) override
    {
        mailDialogs.push_back({stable, nullptr, attachment});
    }
    void ShowHorseMail(THorse *horse, const QString &attachment) override
    {
        mailDialogs.push_back({nullptr, horse, attachment});
    }
    bool SendMail(const TMailMessage &message) override
    {
        sentMails.push_back(message);
        return sendResult;
    }
    QString ContactEmail(const QString &contactName) const override { return contactEmails.value(contactName); }
};
