#pragma once

// The application the feed-tree benchmarks run their trees in: a widget application (offscreen
// unless a platform is set) with an application context that reads the program's own resources,
// where the tree pictures come from. Made once, on the first call.
#include "foundation/app_context.h"

#include <QApplication>

namespace bench {

inline QApplication &FeedTreeBenchApplication()
{
    static int argc = 1;
    static char name[] = "bench_feed_tree";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    static AppContext context;
    context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
    return application;
}

} // namespace bench
