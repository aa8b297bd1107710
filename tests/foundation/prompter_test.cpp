#include "foundation/held_messages_prompter.h"
#include "foundation/prompter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Every question and window of a prompter, each put to it once with some text.
struct PromptCall
{
    const char *what;
    std::function<void(Prompter &)> put;
};

const std::vector<PromptCall> &EveryQuestion()
{
    static const QString text = QStringLiteral("Which one?");
    static const std::vector<PromptCall> calls{
        {"ask",
         [](Prompter &p) {
             p.ask(PromptQuestion{text, text, text, {}, mrCancel, false});
         }},
        {"chooseFolder", [](Prompter &p) { p.chooseFolder(text); }},
        {"chooseFilesToOpen", [](Prompter &p) { p.chooseFilesToOpen(text, text, text); }},
        {"chooseFileToOpen", [](Prompter &p) { p.chooseFileToOpen(text, text, text); }},
        {"chooseFileToSave", [](Prompter &p) { p.chooseFileToSave(text, text, text); }},
        {"editString", [](Prompter &p) { p.editString(text, text, text); }},
        {"pickFromList", [](Prompter &p) { p.pickFromList(text, {text}); }},
        {"editMemo",
         [](Prompter &p) {
             QString draft = text;
             p.editMemo(text, text, draft);
         }},
        {"inputDate", [](Prompter &p) { p.inputDate(text, QDate(2020, 1, 1)); }},
        {"showStrings", [](Prompter &p) { p.showStrings(text, {text}); }},
    };
    return calls;
}
} // namespace

TEST(HeldMessagesPrompter, RefusesEveryQuestionAndWindowOffTheMainThread)
{
    HeldMessagesPrompter held;
    for (const PromptCall &call : EveryQuestion())
        EXPECT_THROW(call.put(held), QuestionOffMainThread) << call.what;
    held.showMessage(QStringLiteral("kept"));
    EXPECT_EQ(held.messages(), QStringList{QStringLiteral("kept")});
}

TEST(LogPrompter, AnswersEveryQuestionAsClosed)
{
    LogPrompter log;
    const QString text = QStringLiteral("Which one?");
    EXPECT_EQ(log.ask(PromptQuestion{text, text, text, {{text, mrYes}}, mrCancel, false}), mrCancel);
    EXPECT_TRUE(log.chooseFolder(text).isEmpty());
    EXPECT_TRUE(log.chooseFilesToOpen(text, text, text).isEmpty());
    EXPECT_TRUE(log.chooseFileToOpen(text, text, text).isEmpty());
    EXPECT_TRUE(log.chooseFileToSave(text, text, text).isEmpty());
    EXPECT_EQ(log.editString(text, text, text), std::nullopt);
    EXPECT_EQ(log.pickFromList(text, {text}), -1);
    QString draft = text;
    EXPECT_EQ(log.editMemo(text, text, draft), std::nullopt);
    EXPECT_EQ(draft, text) << "a closed editor leaves the caller's draft";
    EXPECT_EQ(log.inputDate(text, QDate(2020, 1, 1)), std::nullopt);
    for (const PromptCall &call : EveryQuestion())
        EXPECT_NO_THROW(call.put(log)) << call.what;
}
