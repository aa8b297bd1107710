// The feed tree of a national list of 3,000 feeds: its content alone (classes, brands, the order of
// the feeds) and the whole fill of a tree widget with the shipped icons, both as a refill of a tree
// that holds the list already and as the first fill of a new tree. The sizes 1,500 to 100,000 show
// how the time grows. The program ends with the growth from 10,000 to 100,000 feeds of the content,
// the refill and the first fill in interleaved rounds (min / median / max) against what N log N would
// give, its goal; the fit over all sizes, one run of each, stands beside it only for reference: a
// single run per size falls on whatever load the machine has just then.
#include "bench/feed_tree_bench_application.h"
#include "bench/generated_feed_list.h"
#include "bench/interleaved_rounds.h"
#include "nutrition/feed_tree.h"
#include "widgets/feed_tree_widget.h"

#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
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

// A refill of a tree that shows the same list already, as a change of the chosen feed classes does:
// each fill empties a tree of that size first. One fill before the clock starts: the first fill
// writes memory new to the process, whose pages can cost the system more than the fill itself, and
// counted among the timed fills it would weigh on each size by how few fills that size gets (one to
// four at 100,000 feeds, hundreds at 1,500). BM_FirstFillFeedListTreeWidget times that fill.
void BM_FillFeedListTreeWidget(benchmark::State &state)
{
    bench::FeedTreeBenchApplication();
    const std::unique_ptr<TFeedList> list = bench::GenerateGuarantyFeedList(int(state.range(0)));
    QTreeWidget tree;
    FillFeedListTree(*list, tree, NonMedicalFeeds);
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

// The first fill of a new tree in memory the process has not written yet, as the first opening of
// a large list in a fresh program: the freed memory goes back to the system first, and the
// system's first write to each page is part of what the user waits for.
double firstFillMilliseconds(TFeedList &list)
{
    malloc_trim(0);
    QTreeWidget tree;
    const auto start = std::chrono::steady_clock::now();
    FillFeedListTree(list, tree, NonMedicalFeeds);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_FirstFillFeedListTreeWidget(benchmark::State &state)
{
    bench::FeedTreeBenchApplication();
    const std::unique_ptr<TFeedList> list = bench::GenerateGuarantyFeedList(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(firstFillMilliseconds(*list) / 1000);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FirstFillFeedListTreeWidget)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(100000)
    ->RangeMultiplier(2)
    ->Range(1500, 96000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// N log N from 10,000 to 100,000 feeds: 10 x log(100,000) / log(10,000).
constexpr double NLogNGrowth = 10.0 * 5.0 / 4.0;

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
        for (const auto &[name, fit] : fits) {
            std::printf("%s: 3,000 feeds %.2f ms (one run per size, fitted %s; for reference only)\n", name.c_str(),
                        timeOf(name, "3000"), fit.c_str());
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

// The growth from 10,000 to 100,000 feeds in rounds that fill the two sizes in turns, so that the
// load of a shared machine falls on both alike: each round's 100,000-feed time against its
// 10,000-feed time, for the content, the refill and the first fill. One collection is installed at a time, so
// the 10,000 feeds are the first of the 100,000 feeds' collection: a list of the same make.
void PrintInterleavedGrowth()
{
    constexpr int Rounds = 5;
    bench::FeedTreeBenchApplication();
    const std::unique_ptr<TFeedList> small = bench::GenerateGuarantyFeedList(10000);
    const std::unique_ptr<TFeedList> large = bench::GenerateGuarantyFeedList(100000);
    QTreeWidget smallTree;
    QTreeWidget largeTree;
    FillFeedListTree(*small, smallTree, NonMedicalFeeds);
    FillFeedListTree(*large, largeTree, NonMedicalFeeds);
    const auto refill = [](TFeedList &list, QTreeWidget &tree) {
        return [&list, &tree] {
            FillFeedListTree(list, tree, NonMedicalFeeds);
            return double(tree.topLevelItemCount());
        };
    };
    volatile double sink = 0;
    const auto content = [](TFeedList &list) {
        return [&list] { return double(BuildFeedListTree(list, NonMedicalFeeds).Children.size()); };
    };
    const std::vector<std::vector<double>> contents =
        bench::interleavedTimes({content(*small), content(*large)}, Rounds, 1000, sink);
    const std::vector<std::vector<double>> refills =
        bench::interleavedTimes({refill(*small, smallTree), refill(*large, largeTree)}, Rounds, 1000, sink);
    std::vector<double> smallFirst;
    std::vector<double> largeFirst;
    for (int round = 0; round < Rounds; ++round) {
        smallFirst.push_back(firstFillMilliseconds(*small));
        largeFirst.push_back(firstFillMilliseconds(*large));
    }
    const auto print = [](const char *name, const std::vector<double> &smallTimes,
                          const std::vector<double> &largeTimes) {
        const bench::RoundFigures growth = bench::roundRatiosOf(largeTimes, smallTimes);
        const bench::RoundFigures large = bench::roundFiguresOf(largeTimes);
        std::printf("%s, %d interleaved rounds: 100,000 feeds %.0f / %.0f / %.0f ms; 10,000 to 100,000 feeds "
                    "%.1fx / %.1fx / %.1fx (min / median / max; goal: N log N %.1fx or less)\n",
                    name, Rounds, large.minimum, large.median, large.maximum, growth.minimum, growth.median,
                    growth.maximum, NLogNGrowth);
    };
    print("Content of the tree", contents[0], contents[1]);
    print("Refill of the tree widget", refills[0], refills[1]);
    print("First fill of a new tree widget", smallFirst, largeFirst);
}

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
    PrintInterleavedGrowth();
    return 0;
}
