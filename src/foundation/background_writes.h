#pragma once

#include <functional>

// Writes of the user's files that run on a thread of their own while the program goes on (the
// autosave's). Every path that copies, moves, restores or replaces those files, or writes beside
// them, waits for them first, so that it never sees a file in the middle of its write.

// The wait of the program's background writer (none to clear it); it tells a failure of the write
// as the writer does.
void SetBackgroundWritesWait(std::function<void()> wait);
// Returns once no background write runs; at once when no writer is set.
void WaitForBackgroundWrites();
