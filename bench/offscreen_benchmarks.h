#pragma once

// The main of a benchmark program that drives the program's own code: the benchmarks the arguments
// select run in a Qt application on the offscreen platform with the program's context installed,
// and then what the program prints after them.
#include "foundation/app_context.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

inline int RunOffscreenBenchmarks(int argc, char **argv, const std::function<void()> &after = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AppContext context;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (after)
        after();
    return 0;
}

} // namespace bench
