#pragma once

// The application the feed-tree benchmarks run their trees in: a widget application (offscreen
// unless a platform is set) with an application context that reads the program's own resources,
// where the tree pictures come from. Made once, on the first call, and never destroyed: destroyed
// among the exit handlers, the application would outlive Qt's own global data (the registry of
// input devices its children unregister from) and crash on the way out.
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
    static QApplication *const application = new QApplication(argc, argv);
    static AppContext *const context = new AppContext;
    context->folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
    return *application;
}

} // namespace bench
