#include "foundation/message_dialogs.h"

#include "foundation/app_context.h"
#include "foundation/translate_text.h"

namespace {

PromptButton Button(const char *captionKey, int result)
{
    return {TranslateText(QString::fromLatin1(captionKey)), result};
}

} // namespace

void ShowClassicMessage(const QString &message)
{
    UserPrompter().showMessage(message);
}

void ShowClassicMessageOfKind(const QString &kind, const QString &message)
{
    UserPrompter().showMessageOfKind(kind, message);
}

void ShowFailure(const OperationResult &result)
{
    if (!result)
        ShowClassicMessage(result.message);
}

int ContinueDialog(const QString &captionKey, const QString &title, const QString &text)
{
    PromptQuestion question;
    question.caption = TranslateText(captionKey.isEmpty() ? QStringLiteral("VandrelTxt") : captionKey);
    question.title = title;
    question.text = text;
    question.buttons = {Button("ContinueTxt", mrNotRun)};
    question.closedResult = mrNotRun;
    UserPrompter().ask(question);
    return mrNotRun;
}

int YesNoDialog(const QString &caption, const QString &title, const QString &text)
{
    return UserPrompter().ask({caption, title, text, {Button("YesTxt", mrYes), Button("NoTxt", mrNo)}, mrNotRun});
}

int YesCancelDialog(const QString &caption, const QString &title, const QString &text)
{
    return UserPrompter().ask(
        {caption, title, text, {Button("YesTxt", mrYes), Button("CancelTxt", mrCancel)}, mrNotRun});
}

int YesNoCancelDialog(const QString &captionKey, const QString &title, const QString &textKey)
{
    return UserPrompter().ask({TranslateText(captionKey),
                               title,
                               TranslateText(textKey),
                               {Button("YesTxt", mrYes), Button("NoTxt", mrNo), Button("CancelTxt", mrCancel)},
                               mrCancel});
}
