#include "foundation/app_context.h"
#include "foundation/clock.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

TEST(AppContext, InnermostContextIsCurrentUntilDestroyed)
{
    EXPECT_EQ(AppContext::current(), nullptr);
    {
        AppContext outer;
        EXPECT_EQ(AppContext::current(), &outer);
        {
            AppContext inner;
            EXPECT_EQ(AppContext::current(), &inner);
        }
        EXPECT_EQ(AppContext::current(), &outer);
    }
    EXPECT_EQ(AppContext::current(), nullptr);
}

TEST(AppContext, PrompterFallsBackToLogWithoutContext)
{
    PromptQuestion question;
    question.closedResult = mrCancel;
    EXPECT_EQ(UserPrompter().ask(question), mrCancel);
}

TEST(AppContext, UserPrompterIsTheContextsPrompter)
{
    TestContext test;
    UserPrompter().showMessage(QStringLiteral("hello"));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("hello")));
}

TEST(AutosavePause, PausesForTheGuardsLifetime)
{
    FakeShellServices shell;
    {
        AutosavePause pause(&shell);
        EXPECT_EQ(shell.pauseDepth, 1);
    }
    EXPECT_EQ(shell.pauseDepth, 0);
    EXPECT_EQ(shell.pauses, 1);
}

TEST(ShellServices, RunValuesFollowTheDefaultCountryAndTheOnLineTest)
{
    FakeShellServices shell;
    shell.defaultCountryCode = 45;
    EXPECT_EQ(shell.guarantyFeedListName(), QStringLiteral("Danmarkslisten"));
    shell.defaultCountryCode = 1;
    EXPECT_EQ(shell.guarantyFeedListName(), QStringLiteral("Guaranty Feeds"));

    EXPECT_FALSE(shell.webHelpAvailable());
    shell.online = true;
    EXPECT_TRUE(shell.webHelpAvailable());
}

TEST(Clock, FixedInstantHoldsForTheGuardsLifetime)
{
    const QDateTime instant(QDate(2021, 3, 10), QTime(7, 45));
    {
        FixedClock fixed(instant);
        EXPECT_EQ(Clock::now(), instant);
        EXPECT_EQ(Clock::today(), QDate(2021, 3, 10));
    }
    EXPECT_NE(Clock::now(), instant);
}
