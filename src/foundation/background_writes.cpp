#include "foundation/background_writes.h"

#include <utility>

namespace {
std::function<void()> &BackgroundWritesWait()
{
    static std::function<void()> wait;
    return wait;
}
} // namespace

void SetBackgroundWritesWait(std::function<void()> wait)
{
    BackgroundWritesWait() = std::move(wait);
}

void WaitForBackgroundWrites()
{
    if (const std::function<void()> &wait = BackgroundWritesWait())
        wait();
}
