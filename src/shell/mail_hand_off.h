#pragma once

#include "foundation/mail_message.h"

class ShellWindows;

// Where the program's e-mails go. The e-mail dialog's sending sits behind it; tests record.
class MailHandOff
{
public:
    virtual ~MailHandOff() = default;
    virtual void Send(const TMailMessage &message) = 0;
};

// The lines that tell the user what to send without a mail client: the files to attach, each on a
// line of its own, the recipients (or "none"), and how to put them into a new e-mail.
QStringList MailListingLines(const TMailMessage &message);

// Without a mail client: shows the listing in the text-list window, so that the user can send the
// files with a mail program of their own.
class TMailListing : public MailHandOff
{
public:
    void Send(const TMailMessage &message) override;
};

// Hands the e-mail to the user's mail client through the shell's e-mail dialog, which lists it
// when there is no client.
class TDialogMailHandOff : public MailHandOff
{
public:
    explicit TDialogMailHandOff(ShellWindows &windows) : m_windows(windows) {}
    void Send(const TMailMessage &message) override;

private:
    ShellWindows &m_windows;
};
