// The question with radio choices, as the dialog prompter shows it: the first choice preselected,
// OK answers the chosen one, closing the window answers the question's closed result.
#include "platform/dialog_prompter.h"
#include "platform/radio_choice_dialog.h"
#include "support/widget_driver.h"

#include <QLabel>
#include <QRadioButton>

namespace {
// The buttons become the radio choices in this order, named rbChoice0 to rbChoice3. The fourth
// carries 20, a result of its own, to show that the number given with a button is handed back as
// it is.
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
    // With no choice clicked, the preselected first one answers mrYes. rbChoice1 is the second
    // button and gives mrNo, and rbChoice3 is the fourth and gives 20.
    for (const Case c : {Case{nullptr, mrYes}, Case{"rbChoice1", mrNo}, Case{"rbChoice3", 20}}) {
        WidgetDriver::AnswerNextModal([c](QDialog &dialog) {
            auto *first = WidgetDriver::Find<QRadioButton>(dialog, "rbChoice0");
            EXPECT_TRUE(first && first->isChecked());
            // The title holds "<b>", which must show as typed instead of turning the text bold,
            // hence plain text.
            if (auto *title = WidgetDriver::Find<QLabel>(dialog, "lblTitle")) {
                EXPECT_EQ(title->textFormat(), Qt::PlainText);
            }
            // If the named choice is not found nothing is clicked, and the comparison after the
            // dialog fails, because the first choice answers instead.
            if (c.choice)
                if (auto *choice = WidgetDriver::Find<QRadioButton>(dialog, c.choice))
                    choice->click();
            WidgetDriver::Click(dialog, "btnOK");
        });
        EXPECT_EQ(prompter.ask(fourChoices()), c.expected) << (c.choice ? c.choice : "preselected");
    }
}

TEST(RadioChoiceDialog, LinesEndedByCrLfOrCrAloneShowAsLines)
{
    DialogPrompter prompter;
    PromptQuestion question = fourChoices();
    // A CR followed by LF is one line end and must become a single newline, not two. The lone CR
    // before "third" counts as a line end as well.
    question.title = QStringLiteral("Bella\r\nStable");
    question.text = QStringLiteral("first\r\nsecond\rthird");
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        if (auto *title = WidgetDriver::Find<QLabel>(dialog, "lblTitle")) {
            EXPECT_EQ(title->text(), QStringLiteral("Bella\nStable"));
        }
        if (auto *text = WidgetDriver::Find<QLabel>(dialog, "lblText")) {
            EXPECT_EQ(text->text(), QStringLiteral("first\nsecond\nthird"));
        }
        WidgetDriver::Click(dialog, "btnOK");
    });
    // No choice was clicked, so OK gives the result of the preselected "Yes".
    EXPECT_EQ(prompter.ask(question), mrYes);
}

TEST(RadioChoiceDialog, ClosingTheWindowAnswersTheClosedResult)
{
    DialogPrompter prompter;
    // Rejecting is also what Escape does to a QDialog. The answer then comes from closedResult,
    // and not from the preselected choice.
    WidgetDriver::AnswerNextModal([](QDialog &dialog) { dialog.reject(); });
    EXPECT_EQ(prompter.ask(fourChoices()), mrCancel);
}
} // namespace
