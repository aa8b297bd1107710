#include "foundation/parallel_for_holding_messages.h"

#include "foundation/app_context.h"
#include "foundation/held_messages_prompter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <sched.h>
#include <thread>
#include <vector>

namespace {

// One call made on a helper thread, and what it left for the calling thread.
struct HeldCall
{
    std::vector<HeldMessage> messages;
    bool asked = false;
    std::exception_ptr failure;
    std::atomic<bool> ended{false};
};

void RunAside(const std::function<void(int)> &work, int index, HeldCall &call)
{
    HeldMessagesPrompter prompter;
    {
        const ThreadPrompterScope scope(prompter);
        try {
            work(index);
        } catch (const QuestionOffMainThread &) {
            call.asked = true;
        } catch (...) {
            call.failure = std::current_exception();
        }
    }
    call.messages = prompter.heldMessages();
    call.ended.store(true, std::memory_order_release);
    call.ended.notify_one();
}

// Makes the calls not yet taken, one after another, each index taken from next, until none is left;
// between(), when given, after each.
void RunHeldCallTurns(int count, const std::function<void(int)> &work, std::vector<HeldCall> &calls,
                      std::atomic<int> &next, const std::function<void()> &between = {})
{
    for (int index = next++; index < count; index = next++) {
        RunAside(work, index, calls[size_t(index)]);
        if (between)
            between();
    }
}

// The helper threads the loops share: started by the first loop that wants them and kept, waiting,
// for the program's life, so that a loop does not pay for new threads, their stacks and their
// first page writes each time. One loop at a time has them.
class HelperCrew
{
public:
    static HelperCrew &Shared()
    {
        // Never destroyed: its threads wait until the process ends.
        static HelperCrew *const crew = new HelperCrew;
        return *crew;
    }

    // Hands the turns to helpers threads of the crew; false, with nothing handed, while the crew
    // serves another loop.
    bool Take(int helpers, const std::function<void()> &turns)
    {
        const std::lock_guard lock(m_mutex);
        if (m_serving)
            return false;
        while (int(m_threads.size()) < helpers)
            m_threads.emplace_back([this] { Serve(); });
        m_serving = true;
        m_turns = &turns;
        m_wanted = helpers;
        m_changed.notify_all();
        return true;
    }

    // Waits until every helper that joined the loop has left it; none joins it afterwards.
    void Release()
    {
        std::unique_lock lock(m_mutex);
        m_wanted = 0;
        m_changed.wait(lock, [this] { return m_inside == 0; });
        m_turns = nullptr;
        m_serving = false;
    }

private:
    void Serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_wanted > 0; });
            --m_wanted;
            ++m_inside;
            const std::function<void()> &turns = *m_turns;
            lock.unlock();
            turns();
            lock.lock();
            if (--m_inside == 0)
                m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::thread> m_threads;
    bool m_serving = false;
    const std::function<void()> *m_turns = nullptr;
    // Helpers that may still join the loop, and those in it.
    int m_wanted = 0;
    int m_inside = 0;
};

// The helpers of one loop, each making calls until none is left: the crew, or threads of the
// loop's own while the crew serves another loop (a loop inside a call, or on another thread). They
// have left the loop once End has returned, which must be before the calls and the counter they
// use go.
class LoopHelpers
{
public:
    LoopHelpers(int count, const std::function<void(int)> &work, std::vector<HeldCall> &calls, std::atomic<int> &next)
        : m_turns([count, &work, &calls, &next] { RunHeldCallTurns(count, work, calls, next); })
    {
        const int helpers = LoopHelperThreadCount(count);
        m_crew = helpers > 0 && HelperCrew::Shared().Take(helpers, m_turns);
        for (int started = 0; !m_crew && started < helpers; ++started)
            m_own.emplace_back(m_turns);
    }
    LoopHelpers(const LoopHelpers &) = delete;
    LoopHelpers &operator=(const LoopHelpers &) = delete;
    ~LoopHelpers() { End(); }

    void End()
    {
        if (m_crew)
            HelperCrew::Shared().Release();
        m_crew = false;
        m_own.clear();
    }

private:
    const std::function<void()> m_turns;
    bool m_crew = false;
    std::vector<std::jthread> m_own;
};

// The held call's messages, then the call's failure; a call that asked is made again here.
void TakeHeldCall(HeldCall &call, const std::function<void(int)> &work, int index)
{
    if (call.asked) {
        work(index);
        return;
    }
    // A failing call's messages too: they tell what went wrong before it failed.
    for (const HeldMessage &message : call.messages)
        ShowHeldMessage(message);
    if (call.failure)
        std::rethrow_exception(call.failure);
}

} // namespace

int AllowedCoreCount()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return std::max(1, CPU_COUNT(&allowed));
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

int LoopHelperThreadCount(int count)
{
    // On one core a helper only takes turns with the calling thread.
    return std::max(0, std::min(count, AllowedCoreCount() - 1));
}

void ParallelForHoldingMessages(int count, const std::function<void(int)> &work, const std::function<void(int)> &then)
{
    if (count <= 0)
        return;
    std::vector<HeldCall> calls(static_cast<size_t>(count));
    std::atomic<int> next{0};
    // Declared after what the helpers use, so that they have left before it goes.
    LoopHelpers helpers(count, work, calls, next);
    for (int index = 0; index < count; ++index) {
        HeldCall &call = calls[size_t(index)];
        // While its turn is not ready, the calling thread makes calls of its own.
        while (!call.ended.load(std::memory_order_acquire)) {
            const int own = next++;
            if (own >= count)
                break;
            RunAside(work, own, calls[size_t(own)]);
        }
        call.ended.wait(false, std::memory_order_acquire);
        if (call.failure && !call.asked)
            helpers.End();
        TakeHeldCall(call, work, index);
        then(index);
    }
}

bool ParallelForHoldingMessagesWhenKept(int count, const std::function<void(int)> &work,
                                        const std::function<bool()> &keep, const std::function<void(int)> &then,
                                        const std::function<void()> &between)
{
    if (count <= 0)
        return true;
    std::vector<HeldCall> calls(static_cast<size_t>(count));
    {
        std::atomic<int> next{0};
        const LoopHelpers helpers(count, work, calls, next);
        RunHeldCallTurns(count, work, calls, next, between);
    }
    if (!keep())
        return false;
    for (int index = 0; index < count; ++index) {
        TakeHeldCall(calls[size_t(index)], work, index);
        then(index);
    }
    return true;
}
