#pragma once

#include <cstddef>
#include <cstdint>

// Lets the next stretch of the calling thread's heap be backed by the system's large (2 MB) memory
// pages, where the system offers them on request. The first write to a page of memory traps into
// the system, which then finds and clears a page for it: for the small (4 KB) pages, in a virtual
// machine, about 15 us a page, and the start's windows, texts and fonts take some hundreds of new
// pages; a large page takes one trap.
//
// Called first thing on a thread, while its heap holds no freed blocks of 64 KB or more. The heap
// is grown by bytes from its next 2 MB boundary on and kept grown: the allocator serves blocks of up
// to 32 MB from the heap and keeps up to 64 MB free at its top for the rest of the run, the limits
// it would reach by itself once the program has freed large blocks. The room below that boundary
// is held by a block that is never written, so it takes no memory. Where the allocator is not the
// C library's own (a sanitizer build), nothing is done. Returns the stretch; an empty one when
// nothing was done.
struct HeapStretch
{
    std::uintptr_t begin = 0;
    std::size_t size = 0;
};
HeapStretch BackHeapWithHugePages(std::size_t bytes);
