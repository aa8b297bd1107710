/*
 * Deals out stamps from one atomic counter shared by all threads, starting at 1.
 */
#include "nutrition/change_stamp.h"

#include <atomic>

quint64 TChangeStamp::next()
{
    static std::atomic<quint64> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
