#include "foundation/huge_page_advice.h"

#include <cstdint>

#include <sys/mman.h>

void AdviseHugePages(void *data, std::size_t bytes)
{
    constexpr std::uintptr_t HugePage = 2 << 20;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(HugePage - 1);
    if (end > begin)
        (void)madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}
