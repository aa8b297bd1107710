// The feed tree of a national list of 3,000 feeds: its content alone (classes, brands, the order of
// the feeds) and the whole fill of a tree widget with the shipped icons. The sizes 1,500 to 100,000
// show how the time grows; the program ends with each fit, and the growth from 10,000 to 100,000
// feeds against what N log N would give, beside its goal.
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
    ->Arg(10000)
    ->Arg(100000)
    ->RangeMultiplier(2)
    ->Range(1500, 96000)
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
    ->Arg(10000)
    ->Arg(100000)
    ->RangeMultiplier(2)
    ->Range(1500, 96000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The console report, keeping the time of each size and the fitted growth of each benchmark.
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
            else if (run.run_type == Run::RT_Iteration)
                milliseconds[name][run.run_name.args] = run.GetAdjustedRealTime();
        }
    }

    void PrintFits() const
    {
        // N log N from 10,000 to 100,000 feeds: 10 x log(100,000) / log(10,000).
        const double nLogN = 10.0 * 5.0 / 4.0;
        for (const auto &[name, fit] : fits) {
            const double small = timeOf(name, "3000");
            const double ratio = timeOf(name, "100000") / timeOf(name, "10000");
            std::printf("%s: 3,000 feeds %.2f ms; growth fitted %s (goal: N log N or less); 10,000 to 100,000 "
                        "feeds %.1fx (N log N: %.1fx)\n",
                        name.c_str(), small, fit.c_str(), ratio, nLogN);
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

    double timeOf(const std::string &name, const std::string &args) const
    {
        const auto times = milliseconds.find(name);
        if (times == milliseconds.end())
            return 0;
        const auto time = times->second.find(args);
        return time == times->second.end() ? 0 : time->second;
    }

    std::map<std::string, std::string> fits;
    // The time of each benchmark at each size.
    std::map<std::string, std::map<std::string, double>> milliseconds;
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
