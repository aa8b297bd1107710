#include "foundation/work_beside_event_loop.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

// Waits on the work's thread until the flag is up, for at most a few seconds; whether it came up.
bool WaitFor(const std::atomic<bool> &flag)
{
    QElapsedTimer waited;
    waited.start();
    while (!flag && waited.elapsed() < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return flag;
}

// The work runs on another thread while the calling thread's reports come: the work waits for the
// first report, which a call that held the calling thread could never give; after the work has
// ended, one more report shows where it ended.
TEST(WorkBesideEventLoop, TheCallingThreadReportsWhileTheWorkRuns)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> reported = false;
    std::atomic<bool> ended = false;
    bool workElsewhere = false;
    bool reportsHere = true;
    bool reportAfterEnd = false;
    RunBesideEventLoop(
        [&] {
            workElsewhere = std::this_thread::get_id() != caller;
            EXPECT_TRUE(WaitFor(reported));
            ended = true;
        },
        [&] {
            reportsHere = reportsHere && std::this_thread::get_id() == caller;
            reported = true;
            reportAfterEnd = ended;
        },
        std::chrono::milliseconds(1));
    EXPECT_TRUE(workElsewhere);
    EXPECT_TRUE(reportsHere);
    EXPECT_TRUE(reportAfterEnd);
}

// A failure of the work is thrown again on the calling thread, once the work's thread has ended.
TEST(WorkBesideEventLoop, AFailureOfTheWorkIsThrownAgainToTheCaller)
{
    EXPECT_THROW(RunBesideEventLoop([] { throw std::runtime_error("no space left"); }), std::runtime_error);
}

} // namespace
