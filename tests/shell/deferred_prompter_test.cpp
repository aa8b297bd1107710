#include "shell/deferred_prompter.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

TEST(DeferredPrompter, HoldsMessagesBackUntilFlushedAndPassesQuestionsAtOnce)
{
    ScriptedPrompter screen;
    DeferredPrompter prompter(screen);
    prompter.showMessage(QStringLiteral("first"));
    prompter.showMessage(QStringLiteral("second"));
    EXPECT_TRUE(screen.messages().empty());

    screen.expectQuestion(QStringLiteral("Go on?"), mrYes);
    EXPECT_EQ(prompter.ask({QString(), QString(), QStringLiteral("Go on?"), {}, mrNo}), mrYes);
    EXPECT_TRUE(screen.messages().empty());

    prompter.Flush();
    EXPECT_EQ(screen.messages(), (std::vector<QString>{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_TRUE(prompter.Held().isEmpty());
    prompter.showMessage(QStringLiteral("third"));
    EXPECT_EQ(screen.messages().back(), QStringLiteral("third"));
}
