#pragma once

#include <QString>
#include <QStringList>

// One e-mail the program hands on: subject, body, recipients' addresses and attached files.
struct TMailMessage
{
    QString Subject;
    QString Body;
    QStringList Recipients;
    QStringList Attachments;
};

// Where the program's e-mails go. The e-mail dialog's sending sits behind it; tests record.
class MailHandOff
{
public:
    virtual ~MailHandOff() = default;
    virtual void Send(const TMailMessage &message) = 0;
};

// The lines that tell the user what to send without a mail client: the recipients, the subject
// and the files to attach, each file on a line of its own.
QStringList MailListingLines(const TMailMessage &message);

// Without a mail client: shows the listing in the text-list window, so that the user can send the
// files with a mail program of their own.
class TMailListing : public MailHandOff
{
public:
    void Send(const TMailMessage &message) override;
};
