// The questions the tree commands, the feed-selection and properties pages and the stable window ask: what each
// names, which answers it offers and what closing it answers.
#include "foundation/horse_enumeration_display.h"
#include "foundation/short_date_text.h"
#include "presentation/category_change_questions.h"
#include "presentation/feed_selection_questions.h"
#include "presentation/stable_type_question.h"
#include "presentation/tree_questions.h"
#include "support/scoped_locale.h"
#include "support/test_context.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Flattens the buttons to their results in display order, so that one vector comparison checks
// which answers are offered, how many there are and in what order.
std::vector<int> AnswersOf(const PromptQuestion &question)
{
    std::vector<int> answers;
    for (const PromptButton &button : question.buttons)
        answers.push_back(button.result);
    return answers;
}

// Table test over the question builders. A row lists the texts that must appear somewhere in the
// question, the button results in order, and the result of closing it without pressing a button.
TEST(PromptQuestions, EachNamesItsObjectAsTypedAndClosingAnswersTheCautiousChoice)
{
    // Must exist before the table below, because the questions are built while the table is
    // initialised. The expected texts are mostly translation keys, so no translation may be loaded
    // here.
    TestContext test;
    // Names are shown as the user typed them, markup and all.
    const QString stable = QStringLiteral("Hill & <top>");
    // The quotes here, like the ampersand and angle brackets in the stable's name, would be missed
    // by the search below if a builder escaped the name.
    const QString horse = QStringLiteral("Bess \"B\"");
    const QString list = QStringLiteral("Hay & oats");
    // A fixed date, so the expected text does not depend on the day the test runs.
    const QDate fiveYearsAgo(2019, 3, 1);
    struct Case
    {
        const char *what;
        PromptQuestion question;
        QStringList shows; // each in the caption, title or text
        std::vector<int> answers;
        // Where closing means a refusal, this is one of the offered answers (mrCancel or mrNo).
        // The last three rows expect mrNotRun, which is not among their buttons, so there a caller
        // can tell closing from a pressed button.
        int closed;
    } cases[] = {
        {"stable deletion",
         StableDeletionQuestion(stable),
         {stable, "AllHorsesWillBeDeletedTxt"},
         {mrYes, mrCancel},
         mrCancel},
        {"horse deletion", HorseDeletionQuestion(horse), {horse, "ConfirmDeletionTxt"}, {mrYes, mrCancel}, mrCancel},
        {"feed-list deletion",
         FeedListDeletionQuestion(list, false),
         {list, "FeedListTxt"},
         {mrYes, mrCancel},
         mrCancel},
        {"open-source list deletion",
         FeedListDeletionQuestion(list, true),
         {list, "OpenSourceTxt"},
         {mrYes, mrCancel},
         mrCancel},
        {"horse move", MoveHorseQuestion(horse, stable), {horse, stable}, {mrYes, mrNo, mrCancel}, mrCancel},
        {"clearing the feeds", ClearHorseFeedsQuestion(), {"DeleteAllFeedsTxt"}, {mrYes, mrNo}, mrNo},
        {"quitting grazing",
         QuitGrazingQuestion(),
         {"FeedAndPastureInformationWillBeDeletedTxt"},
         {mrYes, mrCancel},
         mrCancel},
        {"pasture missing", PastureFeedMissingQuestion(), {"PastureGrasMissingTxt"}, {mrYes, mrCancel}, mrCancel},
        {"roughage missing", RoughageMissingPrompt(5), {"RoughageMissingTxt", " 5.00 kg"}, {mrYes, mrNo}, mrNo},
        {"adult not made young",
         AdultNotMadeYoungNotice(TAnimalCategory::acTraining),
         {AnimalCategoryDisplayName(TAnimalCategory::acTraining), "CreateNewHorseInsteadTxt"},
         {mrNotRun},
         mrNotRun},
        {"young turns adult",
         YoungTurnsAdultQuestion(horse, fiveYearsAgo),
         {horse, ShortDateText(QDateToDateTime(fiveYearsAgo))},
         {mrYes, mrCancel},
         mrNotRun},
        {"to a model stable",
         StableTypeChangeQuestion(true),
         {"WarningChangeToModelStableTxt"},
         {mrYes, mrNo},
         mrNotRun},
        {"to a normal stable",
         StableTypeChangeQuestion(false),
         {"WarningChangeToNormalStableTxt"},
         {mrYes, mrNo},
         mrNotRun},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The rows do not say which of the three fields carries a text. The line breaks keep a
        // text from matching across the border of two fields.
        const QString shown = c.question.caption + u'\n' + c.question.title + u'\n' + c.question.text;
        for (const QString &part : c.shows)
            EXPECT_TRUE(shown.contains(part)) << shown.toStdString() << " lacks " << part.toStdString();
        // The order counts too: {mrCancel, mrYes} would not equal {mrYes, mrCancel}.
        EXPECT_EQ(AnswersOf(c.question), c.answers);
        EXPECT_EQ(c.question.closedResult, c.closed);
        EXPECT_FALSE(c.question.radioChoices);
        // A button with a result but no caption would pass the comparison above, so the captions
        // are checked on their own.
        for (const PromptButton &button : c.question.buttons)
            EXPECT_FALSE(button.caption.isEmpty());
    }
}

// Guards the difference between similar questions: the warning about the horses belongs to a
// stable's deletion and must not show up when one horse is deleted, and the two kinds of feed list
// must be told apart by the caption alone.
TEST(PromptQuestions, TheDeletionsSayWhatGoesWithTheObject)
{
    TestContext test;
    EXPECT_TRUE(StableDeletionQuestion(QStringLiteral("Hilltop")).text.contains(u"AllHorsesWillBeDeletedTxt"));
    EXPECT_FALSE(HorseDeletionQuestion(QStringLiteral("Bess")).text.contains(u"AllHorsesWillBeDeletedTxt"));
    EXPECT_NE(FeedListDeletionQuestion(QStringLiteral("L"), true).caption,
              FeedListDeletionQuestion(QStringLiteral("L"), false).caption);
}

// The birth date the question proposes is the locale's short date with four digits to the year.
TEST(PromptQuestions, TheBirthDateOfAYoungHorseTurnedAdultHasAFourDigitYear)
{
    TestContext test;
    // Has to be in force before the question is built, since the date becomes text at that point.
    // German suits the test because its usual short date has a two-digit year, 01.03.19, which
    // must come out as 01.03.2019.
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    const PromptQuestion question = YoungTurnsAdultQuestion(QStringLiteral("Bess"), QDate(2019, 3, 1));
    // The leading space and endsWith together require the date to stand as a separate last word,
    // with its leading zeros.
    EXPECT_TRUE(question.text.endsWith(QStringLiteral(" 01.03.2019"))) << question.text.toStdString();
}
} // namespace
