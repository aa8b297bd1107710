#pragma once

#include <functional>

// Calls work(index) for every index in [0, count) side by side, on helper threads (one per core the
// process may use, but one) and on the calling thread while it waits, and then(index) on the calling thread for every
// index in order, as soon as the call of that index has ended: the calling thread takes the results
// in order while later ones are still being made. The calls of work must not depend on one another.
//
// Only the calling thread may talk to the user. The messages of a call are held and shown on the
// calling thread just before its then(index). A call that asks the user something is broken off and
// made again on the calling thread, in its turn, where the question reaches the user: such work
// must start afresh when it is called again for an index.
//
// An exception thrown by a call is thrown again on the calling thread in that call's turn, once the
// helpers have ended, after the messages the call gave before it failed.
void ParallelForHoldingMessages(int count, const std::function<void(int)> &work, const std::function<void(int)> &then);

// As ParallelForHoldingMessages, but the calling thread takes nothing before every call has ended:
// then keep() is asked on the calling thread. When it says yes, every call's messages and then(index)
// come in order as above (a call that asked the user something is made again in its turn); when it
// says no, the messages are dropped, no call is made again and no then(index) comes. Returns what
// keep() said (true for no calls). between(), when given, is called on the calling thread after each
// call it made itself, outside the call's holding of messages: there the caller may let the window
// messages run (a progress report) while the helpers go on.
bool ParallelForHoldingMessagesWhenKept(int count, const std::function<void(int)> &work,
                                        const std::function<bool()> &keep, const std::function<void(int)> &then,
                                        const std::function<void()> &between = {});

// The cores the calling thread may run on (its CPU affinity, which threads it starts inherit), at
// least one.
int AllowedCoreCount();
// The helper threads a loop of count calls takes besides the calling thread.
int LoopHelperThreadCount(int count);
