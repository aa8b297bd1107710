#include "platform/huge_page_heap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define VANDREL_HEAP_IS_THE_C_LIBRARYS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANDREL_HEAP_IS_THE_C_LIBRARYS 0
#endif
#endif
#if !defined(VANDREL_HEAP_IS_THE_C_LIBRARYS) && defined(__GLIBC__)
#define VANDREL_HEAP_IS_THE_C_LIBRARYS 1
#endif

#if VANDREL_HEAP_IS_THE_C_LIBRARYS
namespace {
constexpr std::uintptr_t HugePage = 2 << 20;
constexpr int LargestHeapBlock = 32 << 20;
// A block's header in front of it: its size and the size of the block before it.
constexpr std::uintptr_t Header = 2 * sizeof(std::size_t);
// Larger than the freed blocks a heap holds this early: a block of that size comes from the free top.
constexpr std::size_t TopProbe = 64 << 10;

std::uintptr_t alignDown(std::uintptr_t value)
{
    return value & ~(HugePage - 1);
}

std::uintptr_t address(void *block)
{
    return reinterpret_cast<std::uintptr_t>(block);
}

// Where the free top of the calling thread's heap begins: a block taken from it and given back.
std::uintptr_t freeTopStart()
{
    // In a volatile: an allocation freed at once could otherwise be left out.
    void *volatile probe = std::malloc(TopProbe);
    if (!probe)
        return 0;
    const std::uintptr_t top = address(probe) - Header;
    std::free(probe);
    return top;
}
} // namespace
#endif

HeapStretch BackHeapWithHugePages(std::size_t bytes)
{
#if VANDREL_HEAP_IS_THE_C_LIBRARYS
    if (mallopt(M_MMAP_THRESHOLD, LargestHeapBlock) != 1 || mallopt(M_TRIM_THRESHOLD, 2 * LargestHeapBlock) != 1)
        return {};
    const std::uintptr_t top = freeTopStart();
    if (top == 0)
        return {};
    // The room up to the boundary is held by a block that stays, never written.
    const std::uintptr_t boundary = alignDown(top + Header + HugePage - 1);
    if (boundary - top > 2 * Header) {
        void *volatile held = std::malloc(boundary - top - 2 * Header);
        if (!held)
            return {};
    }
    // Freed at once, the block joins the free top, which the heap keeps.
    void *volatile grown = std::malloc(bytes);
    if (!grown)
        return {};
    const std::uintptr_t begin = address(grown);
    std::free(grown);
    // A heap that went on elsewhere is left as it is.
    if (begin < boundary || begin - boundary >= 4096)
        return {};
    const std::uintptr_t end = alignDown(begin + bytes);
    if (end <= boundary || madvise(reinterpret_cast<void *>(boundary), end - boundary, MADV_HUGEPAGE) != 0)
        return {};
    return {boundary, end - boundary};
#else
    (void)bytes;
    return {};
#endif
}
