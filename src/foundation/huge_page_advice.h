#pragma once

#include <cstddef>

// Asks the system to back the whole 2 MB pages inside [data, data + bytes) with its large memory
// pages when they are first written, where it offers them on request. For a large buffer that is
// about to be filled: a fresh 4 KB page costs a trap into the system on its first write (about
// 15 us in a virtual machine), a large page one trap for 512 of them. Memory already written keeps
// its pages; nothing changes where the system refuses.
void AdviseHugePages(void *data, std::size_t bytes);
