/*
 * Checks the questions and messages that the dialog functions hand to the prompter, and the result
 * each returns. A TestContext supplies a prompter that is told beforehand which questions to
 * expect and how to answer them; it records every question, so that the tests can then inspect
 * caption, title, text, buttons and the result for closing. The expectations must therefore be set
 * before the dialog function is called. The last test makes no TestContext and shows the answers
 * given when nobody can be asked.
 */
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// A button as a test names it: the key its caption is translated from, and the result it gives.
struct ExpectedButton
{
    const char *key;
    int result;
};

// Compares the buttons in order, so a change of their sequence fails as well as a wrong caption or
// result. Captions are compared through TranslateText, which keeps the test independent of the
// wording of the translation.
void ExpectButtons(const PromptQuestion &question, std::initializer_list<ExpectedButton> expected)
{
    // The sizes must agree before the loop indexes question.buttons by the position in the
    // expected list. In this helper the assertion leaves only the helper; the calling test goes
    // on.
    ASSERT_EQ(question.buttons.size(), expected.size());
    size_t i = 0;
    for (const ExpectedButton &button : expected) {
        EXPECT_EQ(question.buttons[i].caption, TranslateText(QString::fromLatin1(button.key))) << button.key;
        EXPECT_EQ(question.buttons[i].result, button.result) << button.key;
        ++i;
    }
}

} // namespace

TEST(MessageDialogs, ClassicMessageReachesTheUser)
{
    TestContext test;
    ShowClassicMessage(QStringLiteral("Error creating folder\r\n/x\r\n"));
    // Guards the access to the first message below.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0], QStringLiteral("Error creating folder\r\n/x\r\n"));
}

TEST(MessageDialogs, YesNoReturnsTheAnswerAndShowsTextsAsGiven)
{
    TestContext test;
    // Both expectations name the title of their question. The two answers differ, so a dialog that
    // returned a fixed result would fail one of the calls.
    test.prompter.expectQuestion(QStringLiteral("Delete the horse?"), mrNo)
        .expectQuestion(QStringLiteral("Delete"), mrYes);
    EXPECT_EQ(YesNoDialog(QStringLiteral("Stable"), QStringLiteral("Delete the horse?"), QStringLiteral("Bella")),
              mrNo);
    EXPECT_EQ(YesNoDialog(QStringLiteral("Stable"), QStringLiteral("Delete"), QString()), mrYes);

    const PromptQuestion &question = test.prompter.questions().front();
    EXPECT_EQ(question.caption, QStringLiteral("Stable"));
    EXPECT_EQ(question.title, QStringLiteral("Delete the horse?"));
    EXPECT_EQ(question.text, QStringLiteral("Bella"));
    // Closing the window without a choice is mrNotRun, which a caller can tell apart from a
    // pressed No.
    EXPECT_EQ(question.closedResult, mrNotRun);
    ExpectButtons(question, {{"YesTxt", mrYes}, {"NoTxt", mrNo}});
}

TEST(MessageDialogs, YesCancelOffersYesAndCancel)
{
    TestContext test;
    test.prompter.expectQuestion(QStringLiteral("Overwrite"), mrCancel);
    EXPECT_EQ(YesCancelDialog(QStringLiteral("Feeds"), QStringLiteral("Overwrite"), QStringLiteral("file")), mrCancel);

    const PromptQuestion &question = test.prompter.questions().front();
    EXPECT_EQ(question.caption, QStringLiteral("Feeds"));
    // Although this dialog has a Cancel button, closing it gives mrNotRun and not mrCancel. A
    // caller that tests for mrCancel alone does not catch a closed window.
    EXPECT_EQ(question.closedResult, mrNotRun);
    ExpectButtons(question, {{"YesTxt", mrYes}, {"CancelTxt", mrCancel}});
}

TEST(MessageDialogs, YesNoCancelTranslatesCaptionAndTextAndClosesAsCancel)
{
    TestContext test;
    // This expectation names the translated text of the question, not its title "Bella".
    test.prompter.expectQuestion(TranslateText(QStringLiteral("SaveChangesTxt")), mrYes);
    EXPECT_EQ(YesNoCancelDialog(QStringLiteral("HorseTxt"), QStringLiteral("Bella"), QStringLiteral("SaveChangesTxt")),
              mrYes);

    const PromptQuestion &question = test.prompter.questions().front();
    EXPECT_EQ(question.caption, TranslateText(QStringLiteral("HorseTxt")));
    // The title is passed on as given while caption and text go through the translation: a title
    // often carries data, such as the name here, and callers must pass keys for the other two.
    EXPECT_EQ(question.title, QStringLiteral("Bella"));
    EXPECT_EQ(question.text, TranslateText(QStringLiteral("SaveChangesTxt")));
    EXPECT_EQ(question.closedResult, mrCancel);
    ExpectButtons(question, {{"YesTxt", mrYes}, {"NoTxt", mrNo}, {"CancelTxt", mrCancel}});
}

// The first expectation answers mrYes and the call still returns mrNotRun, so the result of
// ContinueDialog does not depend on the prompter's answer.
TEST(MessageDialogs, ContinueAlwaysReturnsNotRun)
{
    TestContext test;
    test.prompter.expectQuestion(QStringLiteral("Backup done"), mrYes)
        .expectQuestion(QStringLiteral("Saved"), mrNotRun);
    EXPECT_EQ(ContinueDialog(QString(), QStringLiteral("Backup done"), QStringLiteral("12 files")), mrNotRun);
    EXPECT_EQ(ContinueDialog(QStringLiteral("BackupTxt"), QStringLiteral("Saved"), QString()), mrNotRun);

    const PromptQuestion &first = test.prompter.questions()[0];
    // The call passed an empty caption; the dialog then falls back to the translation of
    // "VandrelTxt". The second call shows that a given caption is translated as a key instead.
    EXPECT_EQ(first.caption, TranslateText(QStringLiteral("VandrelTxt")));
    EXPECT_EQ(first.text, QStringLiteral("12 files"));
    ASSERT_EQ(first.buttons.size(), 1u);
    EXPECT_EQ(first.buttons[0].caption, TranslateText(QStringLiteral("ContinueTxt")));
    EXPECT_EQ(test.prompter.questions()[1].caption, TranslateText(QStringLiteral("BackupTxt")));
}

TEST(MessageDialogs, WithoutAPrompterQuestionsAnswerAsClosed)
{
    // No TestContext exists here. Each function returns the same value that its question carries
    // as closedResult in the tests above, so only YesNoCancelDialog answers mrCancel.
    EXPECT_EQ(YesNoDialog(QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("x")), mrNotRun);
    EXPECT_EQ(YesCancelDialog(QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("x")), mrNotRun);
    EXPECT_EQ(YesNoCancelDialog(QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("x")), mrCancel);
}
