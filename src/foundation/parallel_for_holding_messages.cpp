#include "foundation/parallel_for_holding_messages.h"

#include "foundation/app_context.h"
#include "foundation/held_messages_prompter.h"
#include "foundation/message_dialogs.h"

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace {

// One call made on a helper thread, and what it left for the calling thread.
struct HeldCall
{
    QStringList messages;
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
    call.messages = prompter.messages();
    call.ended.store(true, std::memory_order_release);
    call.ended.notify_one();
}

int HelperThreadCount(int count)
{
    return std::min(count, int(std::max(2u, std::thread::hardware_concurrency())) - 1);
}

// Makes the calls not yet taken, one after another, each index taken from next, until none is left.
void RunHeldCallTurns(int count, const std::function<void(int)> &work, std::vector<HeldCall> &calls,
                      std::atomic<int> &next)
{
    for (int index = next++; index < count; index = next++)
        RunAside(work, index, calls[size_t(index)]);
}

// The helper threads, each making calls until none is left; they are joined when the result goes,
// which must be before the calls and the counter they use.
std::vector<std::jthread> StartHeldCallHelpers(int count, const std::function<void(int)> &work,
                                               std::vector<HeldCall> &calls, std::atomic<int> &next)
{
    std::vector<std::jthread> helpers;
    const int threads = HelperThreadCount(count);
    for (int started = 0; started < threads; ++started)
        helpers.emplace_back([count, &work, &calls, &next] { RunHeldCallTurns(count, work, calls, next); });
    return helpers;
}

// The held call's messages, then the call's failure; a call that asked is made again here.
void TakeHeldCall(HeldCall &call, const std::function<void(int)> &work, int index)
{
    if (call.asked) {
        work(index);
        return;
    }
    // A failing call's messages too: they tell what went wrong before it failed.
    for (const QString &message : call.messages)
        ShowClassicMessage(message);
    if (call.failure)
        std::rethrow_exception(call.failure);
}

} // namespace

void ParallelForHoldingMessages(int count, const std::function<void(int)> &work, const std::function<void(int)> &then)
{
    if (count <= 0)
        return;
    std::vector<HeldCall> calls(static_cast<size_t>(count));
    std::atomic<int> next{0};
    // Declared after what the helpers use, so that they are joined before it goes.
    std::vector<std::jthread> helpers = StartHeldCallHelpers(count, work, calls, next);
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
            helpers.clear();
        TakeHeldCall(call, work, index);
        then(index);
    }
}

bool ParallelForHoldingMessagesWhenKept(int count, const std::function<void(int)> &work,
                                        const std::function<bool()> &keep, const std::function<void(int)> &then)
{
    if (count <= 0)
        return true;
    std::vector<HeldCall> calls(static_cast<size_t>(count));
    {
        std::atomic<int> next{0};
        const std::vector<std::jthread> helpers = StartHeldCallHelpers(count, work, calls, next);
        RunHeldCallTurns(count, work, calls, next);
    }
    if (!keep())
        return false;
    for (int index = 0; index < count; ++index) {
        TakeHeldCall(calls[size_t(index)], work, index);
        then(index);
    }
    return true;
}
