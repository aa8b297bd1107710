#pragma once

#include <cstdio>
#include <cstdlib>

namespace bench {
// Ends a benchmark whose set-up or measured step failed, saying which: a figure taken after a
// failed step would measure something else.
[[noreturn]] inline void Fail(const char *what)
{
    std::fflush(stdout);
    std::fprintf(stderr, "benchmark failed: %s\n", what);
    std::abort();
}
} // namespace bench
