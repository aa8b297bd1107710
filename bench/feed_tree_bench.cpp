// The feed tree of a national list of 3,000 feeds: its content alone (classes, brands, the order of
// the feeds) and the whole fill of a tree widget with the shipped icons. The sizes 1,500 to 24,000
// show how the time grows; the program ends with each fit beside its goal.
#include "bench/feed_tree_bench_application.h"
#include "bench/generated_feed_list.h"
#include "nutrition/feed_tree.h"
#include "widgets/feed_tree_widget.h"

#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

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
    bench::FeedTreeBenchApplication();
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

// The console report, keeping the time of 3,000 feeds and the fitted growth of each benchmark.
class FeedTreeFitReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.report_big_o)
                fits[name] = growthName(run.complexity);
            else if (run.run_name.args == "3000" && run.run_type == Run::RT_Iteration)
                milliseconds[name] = run.GetAdjustedRealTime();
        }
    }

    void PrintFits() const
    {
        for (const auto &[name, fit] : fits) {
            const auto time = milliseconds.find(name);
            std::printf("%s: 3,000 feeds %.2f ms; growth fitted %s (goal: N log N or less)\n", name.c_str(),
                        time == milliseconds.end() ? 0.0 : time->second, fit.c_str());
        }
    }

private:
    static std::string growthName(benchmark::BigO growth)
    {
        switch (growth) {
        case benchmark::o1:
            return "1";
        case benchmark::oN:
            return "N";
        case benchmark::oNSquared:
            return "N squared";
        case benchmark::oNCubed:
            return "N cubed";
        case benchmark::oLogN:
            return "log N";
        case benchmark::oNLogN:
            return "N log N";
        default:
            return "unknown";
        }
    }

    std::map<std::string, std::string> fits;
    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FeedTreeFitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.PrintFits();
    return 0;
}
