#include "foundation/app_context.h"
#include "foundation/held_messages_prompter.h"
#include "foundation/message_dialogs.h"
#include "foundation/parallel_for_holding_messages.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// The context's prompter, recording besides the thread that shows each message.
struct ThreadRecordingPrompter : ScriptedPrompter
{
    std::vector<std::thread::id> threads;
    void showMessage(const QString &text) override
    {
        threads.push_back(std::this_thread::get_id());
        ScriptedPrompter::showMessage(text);
    }
};

} // namespace

TEST(ParallelForHoldingMessages, CallsEveryIndexOnceAndTakesThemInOrderOnTheCallingThread)
{
    for (const int count : {0, 1, 7, 300}) {
        std::vector<std::atomic<int>> calls(static_cast<size_t>(count));
        std::vector<std::thread::id> workedOn(static_cast<size_t>(count));
        std::vector<int> taken;
        std::vector<std::thread::id> takenOn;
        ParallelForHoldingMessages(
            count,
            [&](int index) {
                ++calls[size_t(index)];
                workedOn[size_t(index)] = std::this_thread::get_id();
                // Later indices end first, so that the order taken is not the order of ending.
                std::this_thread::sleep_for(std::chrono::microseconds(20 * (count - index)));
            },
            [&](int index) {
                // A call is taken only after it ended.
                EXPECT_EQ(calls[size_t(index)], 1) << index;
                taken.push_back(index);
                takenOn.push_back(std::this_thread::get_id());
            });
        std::vector<int> expected(static_cast<size_t>(count));
        for (int index = 0; index < count; ++index)
            expected[size_t(index)] = index;
        EXPECT_EQ(taken, expected) << count << " calls";
        if (count == 300 && AllowedCoreCount() > 1) {
            EXPECT_TRUE(std::any_of(workedOn.begin(), workedOn.end(), [](const std::thread::id &id) {
                return id != std::this_thread::get_id();
            })) << "the calls are shared out";
        }
        for (const std::thread::id &id : takenOn)
            EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST(ParallelForHoldingMessages, AFailingCallIsThrownInItsTurnAfterTheEarlierOnesWereTaken)
{
    std::vector<int> taken;
    EXPECT_THROW(ParallelForHoldingMessages(
                     50,
                     [](int index) {
                         if (index == 30)
                             throw std::runtime_error("index 30");
                     },
                     [&](int index) { taken.push_back(index); }),
                 std::runtime_error);
    ASSERT_EQ(taken.size(), 30u);
    EXPECT_EQ(taken.back(), 29);
}

TEST(ParallelForHoldingMessages, AFailingCallsMessagesAreShownBeforeItsFailureIsThrown)
{
    TestContext test;
    EXPECT_THROW(ParallelForHoldingMessages(
                     8,
                     [](int index) {
                         ShowClassicMessage(QStringLiteral("reading %1").arg(index));
                         if (index == 5) {
                             ShowClassicMessage(QStringLiteral("5 is damaged"));
                             throw std::runtime_error("index 5");
                         }
                     },
                     [](int) {}),
                 std::runtime_error);
    EXPECT_EQ(
        test.prompter.messages(),
        (std::vector<QString>{QStringLiteral("reading 0"), QStringLiteral("reading 1"), QStringLiteral("reading 2"),
                              QStringLiteral("reading 3"), QStringLiteral("reading 4"), QStringLiteral("reading 5"),
                              QStringLiteral("5 is damaged")}));
}

TEST(ParallelForHoldingMessages, ShowsTheMessagesOnTheCallingThreadJustBeforeTheirTurn)
{
    TestContext test;
    ThreadRecordingPrompter recorder;
    test.context.prompter = &recorder;
    ParallelForHoldingMessages(
        20,
        [](int index) {
            std::this_thread::sleep_for(std::chrono::microseconds(50 * (20 - index)));
            ShowClassicMessage(QStringLiteral("%1 a").arg(index));
            ShowClassicMessage(QStringLiteral("%1 b").arg(index));
        },
        [](int index) { ShowClassicMessage(QStringLiteral("%1 taken").arg(index)); });
    std::vector<QString> expected;
    for (int index = 0; index < 20; ++index)
        for (const char *step : {"a", "b", "taken"})
            expected.push_back(QStringLiteral("%1 %2").arg(index).arg(QLatin1String(step)));
    EXPECT_EQ(recorder.messages(), expected);
    for (const std::thread::id &id : recorder.threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(ParallelForHoldingMessages, ACallThatAsksIsMadeAgainOnTheCallingThreadInItsTurn)
{
    TestContext test;
    test.prompter.expectQuestion(QStringLiteral("Keep index 2?"), mrYes);
    std::vector<int> answers(4, 0);
    std::vector<std::thread::id> answeredOn(4);
    ParallelForHoldingMessages(
        4,
        [&](int index) {
            ShowClassicMessage(QStringLiteral("reading %1").arg(index));
            if (index == 2)
                answers[2] = YesNoDialog(QString(), QString(), QStringLiteral("Keep index 2?"));
            answeredOn[size_t(index)] = std::this_thread::get_id();
        },
        [](int) {});
    EXPECT_EQ(answers[2], mrYes);
    EXPECT_EQ(answeredOn[2], std::this_thread::get_id());
    // The message of the broken-off call is given once, by the call made again, in its turn.
    EXPECT_EQ(test.prompter.messages(),
              (std::vector<QString>{QStringLiteral("reading 0"), QStringLiteral("reading 1"),
                                    QStringLiteral("reading 2"), QStringLiteral("reading 3")}));
}

// Every call ends before keep() is asked; a yes hands the messages and the results over in order
// (with a call that asked made again in its turn), a no drops them all.
TEST(ParallelForHoldingMessagesWhenKept, TakesEverythingInOrderOnAYesAndNothingOnANo)
{
    for (const bool keepThem : {true, false}) {
        TestContext test;
        ThreadRecordingPrompter recorder;
        test.context.prompter = &recorder;
        if (keepThem)
            recorder.expectQuestion(QStringLiteral("Keep index 3?"), mrYes);
        std::vector<std::atomic<int>> calls(12);
        std::vector<int> taken;
        int endedWhenAsked = -1;
        const bool kept = ParallelForHoldingMessagesWhenKept(
            12,
            [&](int index) {
                ++calls[size_t(index)];
                std::this_thread::sleep_for(std::chrono::microseconds(40 * (12 - index)));
                ShowClassicMessage(QStringLiteral("%1 read").arg(index));
                if (index == 3)
                    (void)YesNoDialog(QString(), QString(), QStringLiteral("Keep index 3?"));
            },
            [&] {
                endedWhenAsked = int(std::count_if(calls.begin(), calls.end(),
                                                   [](const std::atomic<int> &made) { return made.load() == 1; }));
                // Nothing is shown or taken before the answer.
                EXPECT_TRUE(recorder.messages().empty());
                EXPECT_TRUE(taken.empty());
                return keepThem;
            },
            [&](int index) {
                taken.push_back(index);
                ShowClassicMessage(QStringLiteral("%1 taken").arg(index));
            });
        EXPECT_EQ(kept, keepThem);
        EXPECT_EQ(endedWhenAsked, 12);
        std::vector<QString> expected;
        std::vector<int> expectedTaken;
        for (int index = 0; keepThem && index < 12; ++index) {
            expected.push_back(QStringLiteral("%1 read").arg(index));
            expected.push_back(QStringLiteral("%1 taken").arg(index));
            expectedTaken.push_back(index);
        }
        EXPECT_EQ(recorder.messages(), expected) << "kept: " << keepThem;
        EXPECT_EQ(taken, expectedTaken) << "kept: " << keepThem;
        EXPECT_EQ(calls[3].load(), keepThem ? 2 : 1) << "the call that asked is made again only when kept";
        for (const std::thread::id &id : recorder.threads)
            EXPECT_EQ(id, std::this_thread::get_id());
    }
}

// The calling thread may let the window messages run between its own calls: between() comes there
// after each of them, outside the call's holding, so that what it shows reaches the user at once.
TEST(ParallelForHoldingMessagesWhenKept, CallsBetweenOnTheCallingThreadAfterEachOfItsOwnCalls)
{
    TestContext test;
    ThreadRecordingPrompter recorder;
    test.context.prompter = &recorder;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> madeByCaller{0};
    int betweens = 0;
    int madeAtFirstBetween = -1;
    const bool kept = ParallelForHoldingMessagesWhenKept(
        40,
        [&](int) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (std::this_thread::get_id() == caller)
                ++madeByCaller;
        },
        [] { return true; }, [](int) {},
        [&] {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            if (betweens++ == 0) {
                madeAtFirstBetween = madeByCaller.load();
                ShowClassicMessage(QStringLiteral("between"));
                EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("between")})
                    << "shown at once, not held";
            }
        });
    EXPECT_TRUE(kept);
    EXPECT_EQ(madeAtFirstBetween, 1);
    EXPECT_EQ(betweens, madeByCaller.load());
    EXPECT_GE(betweens, 1);
}

namespace {
// How many calls the thread that runs it has made, over every loop of the process.
int &CallsMadeOnThisThread()
{
    thread_local int made = 0;
    return made;
}
} // namespace

// A loop starts no threads of its own: the helpers that served the loops before serve the next, so
// that a large load does not pay for new threads, their stacks and their first page writes each
// time. A few loops first, so that every helper has had its turn on a busy machine too.
TEST(ParallelForHoldingMessages, TheHelpersOfOneLoopServeTheNext)
{
    if (AllowedCoreCount() < 2)
        GTEST_SKIP() << "no helper threads on one core";
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> helperCalls{0};
    std::atomic<int> firstCallsOfAThread{0};
    for (int loop = 0; loop < 4; ++loop) {
        helperCalls = 0;
        firstCallsOfAThread = 0;
        ParallelForHoldingMessagesWhenKept(
            64,
            [&](int) {
                if (std::this_thread::get_id() != caller) {
                    ++helperCalls;
                    if (CallsMadeOnThisThread() == 0)
                        ++firstCallsOfAThread;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(300));
                ++CallsMadeOnThisThread();
            },
            [] { return true; }, [](int) {});
    }
    ASSERT_GT(helperCalls.load(), 0) << "the last loop's calls are shared out";
    // A helper started for the loop would make its first call in it.
    EXPECT_EQ(firstCallsOfAThread.load(), 0);
}

// A loop inside a call of another loop, and loops called from two threads at once, each make
// every call once and end: a helper busy with one loop is not waited for by another.
TEST(ParallelForHoldingMessages, LoopsInsideCallsAndOnTwoThreadsAtOnceEachMakeEveryCall)
{
    constexpr int Outer = 6;
    constexpr int Inner = 40;
    const auto nestedLoop = [] {
        std::vector<std::atomic<int>> calls(Outer * Inner);
        std::vector<int> outerTaken;
        ParallelForHoldingMessages(
            Outer,
            [&](int outer) {
                ParallelForHoldingMessages(
                    Inner,
                    [&](int inner) {
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                        ++calls[size_t(outer * Inner + inner)];
                    },
                    [](int) {});
            },
            [&](int outer) { outerTaken.push_back(outer); });
        EXPECT_EQ(outerTaken, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        for (size_t index = 0; index < calls.size(); ++index)
            EXPECT_EQ(calls[index].load(), 1) << index;
    };
    nestedLoop();
    std::thread other(nestedLoop);
    nestedLoop();
    other.join();
}

TEST(ThreadPrompterScope, GivesOnlyItsOwnThreadTheScopedPrompter)
{
    TestContext test;
    HeldMessagesPrompter held;
    std::thread worker([&] {
        const ThreadPrompterScope scope(held);
        ShowClassicMessage(QStringLiteral("held back"));
    });
    worker.join();
    ShowClassicMessage(QStringLiteral("shown"));
    EXPECT_EQ(held.messages(), QStringList{QStringLiteral("held back")});
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{QStringLiteral("shown")});
}

TEST(HeldMessagesPrompter, KeepsMessagesInOrderAndAnswersNoQuestion)
{
    HeldMessagesPrompter held;
    held.showMessage(QStringLiteral("one"));
    held.showMessage(QStringLiteral("two"));
    EXPECT_EQ(held.messages(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_THROW(held.ask(PromptQuestion{}), QuestionOffMainThread);
    EXPECT_THROW(held.pickFromList(QString(), {}), QuestionOffMainThread);
    EXPECT_THROW(held.showStrings(QString(), {}), QuestionOffMainThread);
}

namespace {

// The calling thread's CPU affinity for the life of the object, restored after.
class AffinityForTest
{
public:
    explicit AffinityForTest(int cores)
    {
        CPU_ZERO(&m_before);
        m_saved = sched_getaffinity(0, sizeof m_before, &m_before) == 0;
        cpu_set_t fewer;
        CPU_ZERO(&fewer);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
            if (CPU_ISSET(cpu, &m_before)) {
                CPU_SET(cpu, &fewer);
                ++taken;
            }
        }
        m_set = m_saved && sched_setaffinity(0, sizeof fewer, &fewer) == 0;
    }
    ~AffinityForTest()
    {
        if (m_set)
            sched_setaffinity(0, sizeof m_before, &m_before);
    }
    AffinityForTest(const AffinityForTest &) = delete;
    AffinityForTest &operator=(const AffinityForTest &) = delete;
    bool Set() const { return m_set; }

private:
    cpu_set_t m_before;
    bool m_saved = false;
    bool m_set = false;
};

} // namespace

// A process limited to a few cores (taskset, a container's CPU set) starts no more helpers than it
// has cores but one, whatever the machine has: on one core the calling thread makes every call.
TEST(ParallelForHoldingMessages, TheHelpersFollowTheCoresTheProcessMayUse)
{
    const int machine = AllowedCoreCount();
    for (const int cores : {1, 2, 3}) {
        if (cores > machine)
            continue;
        SCOPED_TRACE(cores);
        const AffinityForTest affinity(cores);
        ASSERT_TRUE(affinity.Set());
        EXPECT_EQ(AllowedCoreCount(), cores);
        EXPECT_EQ(LoopHelperThreadCount(100), cores - 1);
        EXPECT_EQ(LoopHelperThreadCount(1), std::min(1, cores - 1));
        if (cores != 1)
            continue;
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> elsewhere{0};
        ParallelForHoldingMessagesWhenKept(
            64,
            [&](int) {
                if (std::this_thread::get_id() != caller)
                    ++elsewhere;
            },
            [] { return true; }, [](int) {});
        EXPECT_EQ(elsewhere.load(), 0) << "calls made on a helper thread on one core";
    }
}

// A message's kind comes with it from the helper thread to the calling thread's prompter.
TEST(ParallelForHoldingMessages, AMessageKeepsItsKindOnItsWayToTheCallingThread)
{
    TestContext test;
    HeldMessagesPrompter caller;
    const ThreadPrompterScope scope(caller);
    ParallelForHoldingMessages(
        40,
        [](int index) {
            if (index % 2 == 0)
                ShowClassicMessageOfKind(QStringLiteral("Damaged"), QString::number(index));
            else
                ShowClassicMessage(QString::number(index));
        },
        [](int) {});
    ASSERT_EQ(caller.heldMessages().size(), 40u);
    for (int index = 0; index < 40; ++index)
        EXPECT_EQ(caller.heldMessages()[size_t(index)],
                  (HeldMessage{index % 2 == 0 ? QStringLiteral("Damaged") : QString(), QString::number(index)}));
}
