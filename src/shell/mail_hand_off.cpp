#include "shell/mail_hand_off.h"

#include "foundation/app_context.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"

#include <QDir>

QStringList MailListingLines(const TMailMessage &message)
{
    QStringList lines;
    lines << TranslateText(QStringLiteral("ClickEmailAttachmentButtonTxt"));
    lines << TranslateText(QStringLiteral("EmailRecipientTxt")) + QStringLiteral(": ")
            + message.Recipients.join(QStringLiteral("; "));
    lines << TranslateText(QStringLiteral("EmailTxt")) + QStringLiteral(": ") + message.Subject;
    if (!message.Body.isEmpty())
        lines << message.Body;
    lines << TranslateText(QStringLiteral("AttachmentsTxt")) + QLatin1Char(':');
    for (const QString &file : message.Attachments)
        lines << QDir::toNativeSeparators(file);
    return lines;
}

void TMailListing::Send(const TMailMessage &message)
{
    UserPrompter().showStrings(TranslateText(QStringLiteral("EmailTxt")) + QStringLiteral(": ") + message.Subject,
                               MailListingLines(message));
}
