#pragma once

// The yardstick of a save: the same bytes written without the program, into a new file beside
// the old one, made to reach the disk with fdatasync, and renamed over the old file, as the
// program's saves replace their files. This pays for a fresh file's blocks and for the release of
// the old file's at the rename; a write in place would instead truncate the old file first, which
// costs more as the file grows and which the program never does, so it is no measure for a save.
// The bytes go in steps of 8 MB, each set writing at once, so that the disk works while the next
// step is copied: the least a plain program waits for them. A single write of the whole, which the
// disk starts only at the fdatasync, would wait longer than the program's own saves do.
#include "bench_failure.h"

#include <QByteArray>
#include <algorithm>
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
    constexpr size_t Step = size_t(8) << 20;
    for (size_t done = 0; written && done < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.data() + done, std::min(Step, bytes.size() - done));
        written = step > 0;
        if (written)
            ::sync_file_range(fd, off_t(done), off_t(step), SYNC_FILE_RANGE_WRITE);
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
