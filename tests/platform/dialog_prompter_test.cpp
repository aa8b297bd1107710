#include "platform/dialog_prompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Clicks the button captioned `caption` of the message box that opens next.
void clickWhenShown(const QString &caption)
{
    QTimer::singleShot(0, [caption] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == caption) {
                    button->click();
                    return;
                }
            }
            box->reject();
        }
    });
}
} // namespace

TEST(DialogPrompter, ReturnsTheResultOfTheClickedButton)
{
    DialogPrompter prompter;
    PromptQuestion question{QStringLiteral("Vandrel"), QStringLiteral("Delete?"), QStringLiteral("The horse"),
                            {{QStringLiteral("Yes"), mrYes}, {QStringLiteral("No"), mrNo}, {QStringLiteral("Cancel"), mrCancel}},
                            mrCancel};
    clickWhenShown(QStringLiteral("No"));
    EXPECT_EQ(prompter.ask(question), mrNo);
    clickWhenShown(QStringLiteral("Yes"));
    EXPECT_EQ(prompter.ask(question), mrYes);
}

TEST(DialogPrompter, ClosingWithoutChoiceGivesTheClosedResult)
{
    DialogPrompter prompter;
    PromptQuestion question{QStringLiteral("Vandrel"), QStringLiteral("Save?"), QString(),
                            {{QStringLiteral("Yes"), mrYes}, {QStringLiteral("Cancel"), mrCancel}},
                            mrCancel};
    clickWhenShown(QStringLiteral("no such button"));
    EXPECT_EQ(prompter.ask(question), mrCancel);
}
