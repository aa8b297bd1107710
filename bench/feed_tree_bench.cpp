// The feed tree of a national list of 3,000 feeds: its content alone (classes, brands, the order of
// the feeds) and the whole fill of a tree widget with the shipped icons. The sizes 1,500 to 24,000
// show how the time grows.
#include "bench/generated_feed_list.h"
#include "foundation/app_context.h"
#include "nutrition/feed_tree.h"
#include "widgets/feed_tree_widget.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

QApplication &Application()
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

void BM_FeedTreeContent(benchmark::State &state)
{
    const std::unique_ptr<TFeedList> list = bench::GenerateGuarantyFeedList(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildFeedListTree(*list, NonMedicalFeeds));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FeedTreeContent)
    ->Arg(3000)
    ->RangeMultiplier(2)
    ->Range(1500, 24000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_FillFeedListTreeWidget(benchmark::State &state)
{
    Application();
    const std::unique_ptr<TFeedList> list = bench::GenerateGuarantyFeedList(int(state.range(0)));
    QTreeWidget tree;
    for (auto _ : state) {
        FillFeedListTree(*list, tree, NonMedicalFeeds);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FillFeedListTreeWidget)
    ->Arg(3000)
    ->RangeMultiplier(2)
    ->Range(1500, 24000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
