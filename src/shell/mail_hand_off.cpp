#include "shell/mail_hand_off.h"

#include "foundation/app_context.h"
#include "foundation/prompter.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"

#include <QDir>

QStringList MailListingLines(const TMailMessage &message)
{
    QStringList lines;
    lines << TranslateText(QStringLiteral("AttachmentsTxt")) + QLatin1Char(' ')
            + LowerCaseFirstLetter(TranslateText(QStringLiteral("FileTxt")));
    for (const QString &file : message.Attachments)
        lines << QDir::toNativeSeparators(file);
    lines << QString();
    lines << TranslateText(QStringLiteral("EmailTxt")) + QLatin1Char(' ')
            + LowerCaseFirstLetter(TranslateText(QStringLiteral("RecipientTxt")));
    if (message.Recipients.isEmpty())
        lines << TranslateText(QStringLiteral("NoneTxt"));
    lines << message.Recipients;
    lines << QString() << TranslateText(QStringLiteral("CreateNewMailByDefaultSystemTxt")) << QString();
    return lines;
}

void TMailListing::Send(const TMailMessage &message)
{
    UserPrompter().showStrings(TranslateText(QStringLiteral("EmailTxt")) + QStringLiteral(": ") + message.Subject,
                               MailListingLines(message));
}

void TDialogMailHandOff::Send(const TMailMessage &message)
{
    m_windows.SendMail(message);
}
