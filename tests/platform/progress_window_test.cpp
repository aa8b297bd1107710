/*
 * Drives the progress window through its public calls and reads the outcome from its child
 * widgets, which are found by object name. Init starts a job by showing the window and resetting
 * the log and the bar; the report calls then fill them, and JobDone ends the job until the next
 * Init. The same window is used again from job to job, so several tests call Init twice to see
 * that nothing is left from the job before. The last test covers ProgressPacer, which stands
 * between a loop and the window and thins out the positions.
 */
#include "platform/progress_window.h"
#include "support/test_context.h"
#include "support/widget_driver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Gives the lines from the top row down, so the newest entry is first in the list.
QStringList logLines(const TfrmProgress &window)
{
    QStringList lines;
    const auto *log = WidgetDriver::Find<QListWidget>(window, "lbLogg");
    for (int row = 0; row < log->count(); ++row)
        lines << log->item(row)->text();
    return lines;
}

QProgressBar *bar(const TfrmProgress &window)
{
    return WidgetDriver::Find<QProgressBar>(window, "ProgressBar1");
}

QPushButton *closeButton(const TfrmProgress &window)
{
    return WidgetDriver::Find<QPushButton>(window, "btnClose");
}
} // namespace

TEST(ProgressWindow, TheLogShowsTheNewestLineOnTopAndCountsFromOneAfterInit)
{
    TestContext test;
    TfrmProgress window;
    window.Init(QStringLiteral("Loading"));
    window.ReportTask(QStringLiteral("Loading feeds"));
    window.ReportTask(QStringLiteral("Loading horses"));
    window.ReportLogg(QStringLiteral("done"));

    // ReportTask writes to both the log and the task label, while ReportLogg writes to the log
    // alone. That is why the third line is "done" but the label still shows "Loading horses".
    EXPECT_EQ(logLines(window),
              (QStringList{QStringLiteral("3: done"), QStringLiteral("2: Loading horses"),
                           QStringLiteral("1: Loading feeds")}));
    EXPECT_EQ(WidgetDriver::Find<QLabel>(window, "lblTask")->text(), QStringLiteral("Loading horses"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Loading"));
    EXPECT_EQ(WidgetDriver::Find<QLabel>(window, "lblLogg")->text(), QStringLiteral("ActionLogTxt"));

    // A second Init empties the log and starts the numbering over: the next line is 1, not 4.
    window.Init(QStringLiteral("Again"));
    window.ReportTask(QStringLiteral("Second job"));
    EXPECT_EQ(logLines(window), QStringList{QStringLiteral("1: Second job")});
    EXPECT_TRUE(WidgetDriver::Find<QLabel>(window, "lblTaskProgress")->text().isEmpty());
}

TEST(ProgressWindow, JobDoneShowsCloseAndHidesTheBarUntilTheNextInit)
{
    TestContext test;
    TfrmProgress window;
    window.Init(QStringLiteral("Job"));
    window.SetMax(10);
    window.ReportProgress(4);
    window.JobDone();
    EXPECT_TRUE(closeButton(window)->isVisible());
    EXPECT_FALSE(bar(window)->isVisible());

    window.Init(QStringLiteral("Next"));
    EXPECT_FALSE(closeButton(window)->isVisible());
    EXPECT_TRUE(bar(window)->isVisible());
    // The position 4 of the finished job must not show when the bar comes back.
    EXPECT_EQ(bar(window)->value(), 0);
}

TEST(ProgressWindow, APositionAboveTheMaximumLeavesTheBarFull)
{
    TestContext test;
    TfrmProgress window;
    window.Init(QStringLiteral("Job"));
    window.SetMax(75);
    // QProgressBar ignores a value outside its range and keeps the old one, so 80 of 75 has to be
    // cut to 75 before it reaches the bar. Otherwise the bar would stay where it was. The later 12
    // shows that the bar can still go back.
    window.ReportProgress(80);
    EXPECT_EQ(bar(window)->value(), 75);
    window.ReportProgress(12);
    EXPECT_EQ(bar(window)->value(), 12);
}

// The window is styled, laid out and given its native window once the event loop turns, while it
// is still hidden, so that the first long operation does not wait for that when it shows it.
TEST(ProgressWindow, IsMadeReadyToShowOnceTheEventLoopTurns)
{
    TestContext test;
    TfrmProgress window;
    EXPECT_FALSE(window.testAttribute(Qt::WA_WState_Polished));
    // The preparation waits for the event loop, so it has not happened right after construction
    // and is done after this one turn.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.testAttribute(Qt::WA_WState_Polished));
    EXPECT_TRUE(window.testAttribute(Qt::WA_WState_Created));
    EXPECT_FALSE(window.layout()->geometry().isEmpty());
}

TEST(ProgressWindow, ClosingOnlyHidesTheWindow)
{
    TestContext test;
    TfrmProgress window;
    window.Init(QStringLiteral("Job"));
    ASSERT_TRUE(window.IsVisible());
    // close() answers true as the window accepts it, but the object lives on and the next Init
    // shows it again.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.IsVisible());
    window.Init(QStringLiteral("Job"));
    EXPECT_TRUE(window.IsVisible());
}

TEST(ProgressWindow, TheTimerCountsTicksWhileEnabled)
{
    TestContext test;
    TfrmProgress window;
    auto *timer = WidgetDriver::Find<QTimer>(window, "ProgressTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    // One millisecond in place of a second keeps the two waits below short.
    timer->setInterval(1);

    window.SetProgressTimerCount(0);
    window.WaitForTick();
    window.WaitForTick();
    // At least two rather than exactly two, because the timer may tick again between a wait and
    // this check.
    EXPECT_GE(window.ProgressTimerCount(), 2);

    window.SetTimerEnabled(false);
    // Taken after the timer was stopped, so any later tick would make the two counts differ.
    const int stopped = window.ProgressTimerCount();
    window.WaitForTick(); // returns at once: nothing ticks any more
    EXPECT_EQ(window.ProgressTimerCount(), stopped);
}

TEST(ProgressWindow, TheModelReachesTheInstalledWindow)
{
    TestContext test;
    TfrmProgress window;
    // Progress() reaches the window through the current context, so code that reports progress
    // needs no pointer to it.
    test.context.progress = &window;
    Progress().Init(QStringLiteral("Through the context"));
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Through the context"));
}

// A loop's pacer sets the bar's maximum and starts it at 0, leaves out the positions that come
// before its interval has passed, and always sets the last one.
TEST(ProgressPacer, LeavesOutTheQuickPositionsButNeverTheLast)
{
    TfrmProgress window;
    auto *bar = WidgetDriver::Find<QProgressBar>(window, "ProgressBar1");
    // Leaves the bar at 7 of 10, so the maximum of 400 and the value 0 checked below can only come
    // from the pacer's constructor.
    window.SetMax(10);
    window.ReportProgress(7);
    // With an interval of an hour no position gets through for having waited long enough. Position
    // 1 is therefore dropped, and 400 is set only because it equals the maximum.
    ProgressPacer pacer(window, 400, std::chrono::hours(1));
    EXPECT_EQ(bar->maximum(), 400);
    EXPECT_EQ(bar->value(), 0);
    pacer.Report(1);
    EXPECT_EQ(bar->value(), 0) << "reported before the interval passed";
    pacer.Report(400);
    EXPECT_EQ(bar->value(), 400);
}
