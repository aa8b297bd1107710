#pragma once

// The yardstick of a save: the least a durable replacement of a file costs. The same bytes are
// streamed without the program into a new file beside the old one, made to reach the disk with one
// fdatasync, and renamed over the old file, as the program's saves replace their files. This pays
// for a fresh file's blocks and for the release of the old file's at the rename; a write in place
// would instead truncate the old file first, which the program never does. Nothing asks the disk to
// start before the fdatasync: a write that pushed each step out on its own (sync_file_range) was
// measured at several times the cost of the program's own saves on a virtual disk, and a yardstick
// must be what no save can do for less.
#include "bench_failure.h"

#include <QByteArray>
#include <chrono>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace bench {

// The milliseconds the write, its fdatasync and the rename took.
inline double ReplacingWrite(const QByteArray &path, std::string_view bytes)
{
    const QByteArray fresh = path + ".new";
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool written = fd >= 0;
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.data() + done, bytes.size() - done);
        written = step > 0;
        done += written ? size_t(step) : 0;
    }
    written = written && ::fdatasync(fd) == 0;
    if (fd >= 0)
        written = ::close(fd) == 0 && written;
    if (!written || ::rename(fresh.constData(), path.constData()) != 0)
        Fail("the plain write failed");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace bench
