/*
 * Builds the prompts of the feed-selection page as PromptQuestion values and leaves the asking to
 * the caller. Two private helpers supply the button pairs, and each question ends with the value
 * of its declining button.
 */
#include "presentation/feed_selection_questions.h"

#include "foundation/translate_text.h"
#include "presentation/feed_selection_rules.h"

namespace {
std::vector<PromptButton> FeedSelectionYesNo()
{
    return {{TranslateKey("YesTxt"), mrYes}, {TranslateKey("NoTxt"), mrNo}};
}

// Continue carries mrYes, so a caller tests for the same value whichever button pair was shown.
std::vector<PromptButton> FeedSelectionContinueCancel()
{
    return {{TranslateKey("ContinueTxt"), mrYes}, {TranslateKey("CancelTxt"), mrCancel}};
}
} // namespace

PromptQuestion ClearHorseFeedsQuestion()
{
    return {TranslateKey("WarningTxt"), TranslateKey("DeleteAllFeedsTxt") + QLatin1Char('?'), QString(),
            FeedSelectionYesNo(), mrNo};
}

PromptQuestion QuitGrazingQuestion()
{
    return {QString(), TranslateKey("QuitGrazingTxt") + QLatin1Char('?'),
            TranslateKey("FeedAndPastureInformationWillBeDeletedTxt"), FeedSelectionContinueCancel(), mrCancel};
}

PromptQuestion PastureFeedMissingQuestion()
{
    return {QString(), TranslateKey("GrazingTxt"), TranslateKey("PastureGrasMissingTxt"), FeedSelectionContinueCancel(),
            mrCancel};
}

// The body text comes from RoughageMissingQuestion; only title and buttons are added here.
PromptQuestion RoughageMissingPrompt(double minRoughageDM)
{
    return {TranslateKey("RoughageMissingTxt"), QString(), RoughageMissingQuestion(minRoughageDM), FeedSelectionYesNo(),
            mrNo};
}
