// The next stretch of a thread's heap backed by large memory pages.

#include "platform/huge_page_heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool HeapIsTheCLibrarys = false;
#else
constexpr bool HeapIsTheCLibrarys = true;
#endif

// Whether the mapping that holds address is marked for large pages ("hg" among its flags), as the
// system lists the process's mappings.
bool markedForHugePages(std::uintptr_t address)
{
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inMapping = false;
    while (std::getline(maps, line)) {
        unsigned long from = 0;
        unsigned long to = 0;
        // A mapping's first line starts with its address range; the lines after it name its fields.
        if (std::sscanf(line.c_str(), "%lx-%lx ", &from, &to) == 2)
            inMapping = address >= from && address < to;
        if (inMapping && line.rfind("VmFlags:", 0) == 0)
            return line.find(" hg") != std::string::npos;
    }
    return false;
}

// What the stretch's check found wrong; empty when nothing.
std::string stretchShortfall(const HeapStretch &stretch, std::uintptr_t small, std::uintptr_t large)
{
    // Without the C library's heap or the system's large pages nothing is done.
    if (!HeapIsTheCLibrarys || !std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"))
        return stretch.size == 0 ? std::string() : "a heap without large pages was changed";
    if (stretch.size != (4u << 20) || stretch.begin % (2u << 20) != 0)
        return "the stretch is not 4 MB from a 2 MB boundary";
    for (const std::uintptr_t block : {small, large})
        if (block < stretch.begin || block >= stretch.begin + stretch.size)
            return "a block allocated next lies outside the stretch";
    if (!markedForHugePages(stretch.begin))
        return "the stretch is not marked for large pages";
    return {};
}

// A thread's first blocks come from the stretch and can be written; exits with 0 when all holds,
// else tells what did not.
[[noreturn]] void checkAFreshThreadsHeap()
{
    std::string shortfall;
    std::thread([&shortfall] {
        const HeapStretch stretch = BackHeapWithHugePages(4 << 20);
        void *small = std::malloc(1000);
        void *large = std::malloc(200000);
        std::memset(small, 1, 1000);
        std::memset(large, 2, 200000);
        shortfall = stretchShortfall(stretch, reinterpret_cast<std::uintptr_t>(small),
                                     reinterpret_cast<std::uintptr_t>(large));
        std::free(small);
        std::free(large);
    }).join();
    std::fputs(shortfall.c_str(), stderr);
    std::exit(shortfall.empty() ? 0 : 1);
}

// In a process of its own (the test program started again for this test alone): no thread has
// ended there before, so the thread gets a heap of its own that holds no freed blocks yet.
TEST(HugePageHeapDeathTest, AFreshThreadsNextBlocksComeFromTheStretch)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A failure exits with 1; its output says why.
    EXPECT_EXIT(checkAFreshThreadsHeap(), testing::ExitedWithCode(0), "");
}

} // namespace
