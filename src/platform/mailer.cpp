#include "platform/mailer.h"

#include <QFileInfo>
#include <QProcess>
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
    const QString program = Program();
    return !program.isEmpty() && QProcess::startDetached(program, XdgEmailArguments(message));
}
