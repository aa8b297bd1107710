/*
 * Builds the Yes/No question asked before a stable's type changes; the flag only picks the title.
 * Closing it gives mrNotRun, which keeps it distinct from a No.
 */
#include "presentation/stable_type_question.h"

#include "foundation/translate_text.h"

PromptQuestion StableTypeChangeQuestion(bool toModelStable)
{
    PromptQuestion question;
    question.caption = TranslateKey("StableTxt");
    question.title =
        toModelStable ? TranslateKey("WarningChangeToModelStableTxt") : TranslateKey("WarningChangeToNormalStableTxt");
    question.text = TranslateKey("ContinueTxt") + QStringLiteral(" ?");
    question.buttons = {{TranslateKey("YesTxt"), mrYes}, {TranslateKey("NoTxt"), mrNo}};
    question.closedResult = mrNotRun;
    return question;
}
