#pragma once

#include "foundation/mail_message.h"

#include <QString>
#include <QStringList>

#include <functional>

// Hands an e-mail to the user's mail client, which shows it in its own compose window. The
// program does not wait for the client.
class Mailer
{
public:
    virtual ~Mailer() = default;
    // True when a mail client took the message; false when there is none or it could not be
    // started.
    virtual bool Send(const TMailMessage &message) = 0;

    // Called with the message when a client that took it fails afterwards (no mail program could
    // be started for it), as Send would have answered false.
    std::function<void(const TMailMessage &)> FailedLater;
};

// The arguments of xdg-email for the message: the subject, the body, one --attach per file that
// exists, then the addresses. Each text is one argument, however it is written.
QStringList XdgEmailArguments(const TMailMessage &message);

// The desktop's mail client through xdg-email (found on the PATH when the message is sent),
// started on its own: the program goes on while the user writes the e-mail. When xdg-email ends
// with a failure, FailedLater is told.
class XdgEmailMailer : public Mailer
{
public:
    bool Send(const TMailMessage &message) override;
    // The xdg-email program on the PATH; empty when there is none.
    static QString Program();
};
