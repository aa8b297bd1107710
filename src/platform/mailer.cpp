#include "platform/mailer.h"

#include "platform/watched_launch.h"

#include <QFileInfo>
#include <QStandardPaths>

QStringList XdgEmailArguments(const TMailMessage &message)
{
    QStringList arguments;
    arguments << QStringLiteral("--utf8");
    if (!message.Subject.isEmpty())
        arguments << QStringLiteral("--subject") << message.Subject;
    if (!message.Body.isEmpty())
        arguments << QStringLiteral("--body") << message.Body;
    for (const QString &file : message.Attachments)
        if (QFileInfo(file).isFile())
            arguments << QStringLiteral("--attach") << QFileInfo(file).absoluteFilePath();
    for (const QString &address : message.Recipients)
        if (!address.trimmed().isEmpty())
            arguments << address.trimmed();
    return arguments;
}

QString XdgEmailMailer::Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
}

bool XdgEmailMailer::Send(const TMailMessage &message)
{
    // The handler as it is now: the client may fail after this mailer is gone.
    return LaunchWatched(Program(), XdgEmailArguments(message), [failed = FailedLater, message] {
        if (failed)
            failed(message);
    });
}
