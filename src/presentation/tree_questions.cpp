/*
 * Fills in the questions for the navigation tree's commands and leaves asking them to the caller.
 * The three deletion questions go through one helper, so their buttons and close result stay
 * alike; the move question is built on its own because it also offers No.
 */
#include "presentation/tree_questions.h"

#include "foundation/translate_text.h"

namespace {
// No caption, the object's name as title, Yes and Cancel.
PromptQuestion TreeDeletionQuestion(const QString &caption, const QString &name, const QString &text)
{
    PromptQuestion question;
    question.caption = caption;
    question.title = name;
    question.text = text;
    question.buttons = {{TranslateKey("YesTxt"), mrYes}, {TranslateKey("CancelTxt"), mrCancel}};
    // Closing the question gives the same result as Cancel, so it cannot be taken for a Yes.
    question.closedResult = mrCancel;
    return question;
}
} // namespace

PromptQuestion StableDeletionQuestion(const QString &stableName)
{
    // The line break puts the warning about the horses on its own line above the confirmation.
    return TreeDeletionQuestion(QString(), stableName,
                                TranslateKey("AllHorsesWillBeDeletedTxt") + QStringLiteral("!\r\n")
                                    + TranslateKey("ConfirmDeletionTxt"));
}

PromptQuestion HorseDeletionQuestion(const QString &horseName)
{
    return TreeDeletionQuestion(QString(), horseName, TranslateKey("ConfirmDeletionTxt"));
}

PromptQuestion FeedListDeletionQuestion(const QString &listName, bool openSourceList)
{
    const QString caption = openSourceList
        ? TranslateKey("OpenSourceTxt") + QLatin1Char(' ') + TranslateTextLowerFirst(QStringLiteral("FeedListTxt"))
        : TranslateKey("FeedListTxt");
    return TreeDeletionQuestion(caption, listName, TranslateKey("ConfirmDeletionTxt"));
}

PromptQuestion MoveHorseQuestion(const QString &horseName, const QString &stableName)
{
    PromptQuestion question;
    // The title stays unset: the horse is named in the caption and the receiving stable in the
    // text.
    question.caption = TranslateKey("MoveTxt") + QLatin1Char(' ') + horseName;
    question.text = TranslateKey("RecipientTxt") + QStringLiteral(": ") + stableName;
    question.buttons = {
        {TranslateKey("YesTxt"), mrYes}, {TranslateKey("NoTxt"), mrNo}, {TranslateKey("CancelTxt"), mrCancel}};
    question.closedResult = mrCancel;
    return question;
}
