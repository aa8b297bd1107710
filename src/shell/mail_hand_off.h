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

// The one message that tells the user that no mail program could be started for the e-mail, and
// what to send by hand: the folder of the files to attach with their names
// (each folder once, in the order of the files), the recipients, and to write a new e-mail in the
// user's own mail program.
QString NoMailProgramText(const TMailMessage &message);

// Without a mail program: tells the user so (NoMailProgramText), so that the files can be sent
// with a mail program of the user's own.
class TMailByHand : public MailHandOff
{
public:
    void Send(const TMailMessage &message) override;
};

// Hands the e-mail to the user's mail client through the shell's e-mail dialog, which tells the
// user when no mail program could be started.
class TDialogMailHandOff : public MailHandOff
{
public:
    explicit TDialogMailHandOff(ShellWindows &windows) : m_windows(windows) {}
    void Send(const TMailMessage &message) override;

private:
    ShellWindows &m_windows;
};
