// The question with radio choices, as the dialog prompter shows it: the first choice preselected,
// OK answers the chosen one, closing the window answers the question's closed result.
#include "platform/dialog_prompter.h"
#include "platform/radio_choice_dialog.h"
#include "support/modal_dialog_driver.h"

#include <QLabel>
#include <QRadioButton>

namespace {
PromptQuestion fourChoices()
{
    PromptQuestion question;
    question.caption = QStringLiteral("*");
    question.title = QStringLiteral("Bella <b>");
    question.text = QStringLiteral("Save the changes?");
    question.buttons = {{QStringLiteral("Yes"), mrYes},
                        {QStringLiteral("No"), mrNo},
                        {QStringLiteral("Cancel"), mrCancel},
                        {QStringLiteral("Delete"), 20}};
    question.closedResult = mrCancel;
    question.radioChoices = true;
    return question;
}

TEST(RadioChoiceDialog, OkAnswersTheChosenChoice)
{
    DialogPrompter prompter;
    struct Case
    {
        const char *choice;
        int expected;
    };
    for (const Case c : {Case{nullptr, mrYes}, Case{"rbChoice1", mrNo}, Case{"rbChoice3", 20}}) {
        WhenModalShown([c](QDialog &dialog) {
            auto *first = DialogChild<QRadioButton>(dialog, "rbChoice0");
            EXPECT_TRUE(first && first->isChecked());
            if (auto *title = DialogChild<QLabel>(dialog, "lblTitle"))
                EXPECT_EQ(title->textFormat(), Qt::PlainText);
            if (c.choice)
                if (auto *choice = DialogChild<QRadioButton>(dialog, c.choice))
                    choice->click();
            ClickButton(dialog, "btnOK");
        });
        EXPECT_EQ(prompter.ask(fourChoices()), c.expected) << (c.choice ? c.choice : "preselected");
    }
}

TEST(RadioChoiceDialog, LinesEndedByCrLfOrCrAloneShowAsLines)
{
    DialogPrompter prompter;
    PromptQuestion question = fourChoices();
    question.title = QStringLiteral("Bella\r\nStable");
    question.text = QStringLiteral("first\r\nsecond\rthird");
    WhenModalShown([](QDialog &dialog) {
        if (auto *title = DialogChild<QLabel>(dialog, "lblTitle"))
            EXPECT_EQ(title->text(), QStringLiteral("Bella\nStable"));
        if (auto *text = DialogChild<QLabel>(dialog, "lblText"))
            EXPECT_EQ(text->text(), QStringLiteral("first\nsecond\nthird"));
        ClickButton(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.ask(question), mrYes);
}

TEST(RadioChoiceDialog, ClosingTheWindowAnswersTheClosedResult)
{
    DialogPrompter prompter;
    WhenModalShown([](QDialog &dialog) { dialog.reject(); });
    EXPECT_EQ(prompter.ask(fourChoices()), mrCancel);
}
} // namespace
