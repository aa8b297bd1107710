// A click on a feed in the selection tree of a national list of 3,000 feeds: the click ticks the
// feed and renews every brand of the tree (their ticks from their feeds, those with ticks
// collapsed), reading the items into the tick model and writing back what changed. Against it the
// tick model's click alone, without the widget.
#include "bench/feed_tree_bench_application.h"
#include "bench/generated_feed_list.h"
#include "foundation/prompter.h"
#include "nutrition/feed_tree_ticks.h"
#include "widgets/feed_selection_tree.h"
#include "widgets/feed_tree_widget.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <benchmark/benchmark.h>

namespace {

// Feed items spread over the tree, so that successive clicks tick feeds of many brands.
std::vector<QTreeWidgetItem *> ClickBenchFeedItems(QTreeWidget &tree, int count)
{
    std::vector<QTreeWidgetItem *> all;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if (FeedTreeLevel(**it) == TFeedTreeLevel::Feed)
            all.push_back(*it);
    }
    std::vector<QTreeWidgetItem *> picked;
    for (int i = 0; i < count; ++i)
        picked.push_back(all[size_t(i) * all.size() / size_t(count)]);
    return picked;
}

void BM_FeedTreeClickInWidget(benchmark::State &state)
{
    bench::FeedTreeBenchApplication();
    const std::unique_ptr<TFeedList> list = bench::GenerateGuarantyFeedList(int(state.range(0)));
    QTreeWidget tree;
    tree.resize(400, 700);
    tree.show();
    FillFeedListTree(*list, tree, NonMedicalFeeds);
    PrepareSelectionTree(tree);
    const std::vector<QTreeWidgetItem *> targets = ClickBenchFeedItems(tree, 64);
    LogPrompter prompter;
    size_t next = 0;
    for (auto _ : state) {
        tree.setCurrentItem(targets[next++ % targets.size()]);
        benchmark::DoNotOptimize(FeedTreeClick(tree, prompter));
        QCoreApplication::processEvents(); // the repaint the click asked for
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FeedTreeClickInWidget)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond);

void BM_FeedTreeClickModelOnly(benchmark::State &state)
{
    bench::FeedTreeBenchApplication();
    const std::unique_ptr<TFeedList> list = bench::GenerateGuarantyFeedList(int(state.range(0)));
    QTreeWidget tree;
    FillFeedListTree(*list, tree, NonMedicalFeeds);
    PrepareSelectionTree(tree);
    TSelectionTree model = ReadSelectionTree(tree);
    LogPrompter prompter;
    int brand = 0;
    for (auto _ : state) {
        brand = (brand + 7) % int(model.Brands.size());
        benchmark::DoNotOptimize(ClickSelectionTree(model, {TSelectionTarget::Kind::Feed, brand, 0}, prompter));
    }
}
BENCHMARK(BM_FeedTreeClickModelOnly)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
