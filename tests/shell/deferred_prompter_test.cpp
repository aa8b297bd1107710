/*
 * Checks a prompter placed in front of another one, here a scripted screen. Messages wait in it
 * until Flush passes them on in order, while a question goes straight through and its answer comes
 * back. After Flush, later messages reach the screen at once.
 */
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
    // The question carries mrNo while the screen is scripted to say mrYes, so mrYes shows that the
    // screen answered.
    EXPECT_EQ(prompter.ask({QString(), QString(), QStringLiteral("Go on?"), {}, mrNo}), mrYes);
    EXPECT_TRUE(screen.messages().empty());

    prompter.Flush();
    EXPECT_EQ(screen.messages(), (std::vector<QString>{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_TRUE(prompter.Held().empty());
    prompter.showMessage(QStringLiteral("third"));
    EXPECT_EQ(screen.messages().back(), QStringLiteral("third"));
}

// Held back, many messages of one kind in a row are shown as one; once flushed, each goes through.
TEST(DeferredPrompter, ShowsARunOfManyMessagesOfOneKindAsOne)
{
    ScriptedPrompter screen;
    DeferredPrompter prompter(screen);
    prompter.showMessage(QStringLiteral("before"));
    for (int i = 0; i < 20; ++i)
        prompter.showMessageOfKind(QStringLiteral("Damaged horses"), QStringLiteral("horse %1").arg(i));
    prompter.Flush();
    ASSERT_EQ(screen.messages().size(), 2u);
    EXPECT_EQ(screen.messages()[0], QStringLiteral("before"));
    // The merged text starts with the kind and the full count, 20, though the last text, horse 19,
    // is left out.
    EXPECT_TRUE(screen.messages()[1].startsWith(QStringLiteral("Damaged horses: 20\r\n\r\nhorse 0\r\n")));
    EXPECT_FALSE(screen.messages()[1].contains(QStringLiteral("horse 19")));

    prompter.showMessageOfKind(QStringLiteral("Damaged horses"), QStringLiteral("horse 20"));
    prompter.showMessageOfKind(QStringLiteral("Damaged horses"), QStringLiteral("horse 21"));
    // Two messages from the flush plus two sent singly make 4.
    EXPECT_EQ(screen.messages().size(), 4u);
    EXPECT_EQ(screen.messages().back(), QStringLiteral("horse 21"));
}
