#pragma once

#include <chrono>
#include <functional>

// Runs work on a thread of its own and returns once it has ended. Meanwhile the calling thread
// turns its event loop with user input held back (it reaches the windows afterwards), so that the
// windows repaint and the timers fire while the work runs; every interval, and once the work has
// ended, meanwhile() is called there (a progress report). The work must not touch the windows
// nor talk to the user. An exception thrown by the work is thrown again on the calling thread.
void RunBesideEventLoop(const std::function<void()> &work, const std::function<void()> &meanwhile = {},
                        std::chrono::milliseconds interval = std::chrono::milliseconds(50));
