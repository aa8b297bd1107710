// The autosave tick as the running program makes it, its files written on a thread of their own:
// with nothing changed, and after a change of one horse at 100 and 400 stables x 20 horses (each
// horse with 10 feed lines and 20 weights). For the changed tick: how long the main thread is held
// (the window cannot answer meanwhile), and the whole tick until its file has reached the disk,
// against a plain write of the same bytes with fdatasync into a new file that then replaces the
// old one, as the tick's file replaces its own. Also the tick after input that can reach every
// stable (a menu, a dialog: every stable made anew), whose parts are made in steps from the event
// loop: the longest the main thread is held, by the tick's own call or by one of its steps, beside
// the one-horse tick's hold. Every work is timed in turn in each round; minimum, median and maximum
// of the rounds, and the ratios of the medians.

#include "bench_failure.h"
#include "generated_user_data.h"
#include "offscreen_benchmarks.h"
#include "replacing_write.h"
#include "tick_hold.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct TickFigures
{
    std::vector<double> Unchanged, ChangedPause, ChangedWhole, PlainWrite, EveryStableHold, EveryStable;
};

double TickMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double TickMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The ticks measured are those between two automatic backups, which write one file; each write
// measured starts with nothing of an earlier one still on its way to the disk.
void BeforeATick(TUserDataStore &store)
{
    store.NoSaves = 1;
    ::sync();
}

// A tick timed as the user meets it: the main thread's share until the tick returns, and the whole
// tick until the write has ended.
void TimeTick(TUserDataStore &store, std::vector<double> *pause, std::vector<double> &whole)
{
    BeforeATick(store);
    QElapsedTimer timer;
    timer.start();
    store.tiAutosaveTimer();
    if (pause)
        pause->push_back(TickMs(timer));
    store.WaitForTickWrite();
    whole.push_back(TickMs(timer));
}

// A tick whose parts are made in steps from the event loop: the longest hold of the main thread,
// by the tick's call or by one turn of the event loop, and the whole tick until the write has ended.
void TimeSteppedTick(TUserDataStore &store, std::vector<double> &longestHold, std::vector<double> &whole)
{
    BeforeATick(store);
    QElapsedTimer timer;
    timer.start();
    longestHold.push_back(bench::LongestHoldOfSteppedTick(store));
    store.WaitForTickWrite();
    whole.push_back(TickMs(timer));
}

TickFigures MeasureTicks(const bench::UserDataShape &shape, int rounds)
{
    QTemporaryDir folder;
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, folder.filePath(QStringLiteral("UserData")),
                         folder.filePath(QStringLiteral("Automatic")));
    store.TickWritesWait = false;
    for (auto &stable : bench::MakeUserStables(shape))
        tree.AddStableToTVAll(std::move(stable));
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    // The plain write replaces a file of the same size from the first round on, as the tick does.
    const QByteArray plain = QFile::encodeName(folder.filePath(QStringLiteral("plain.xml")));
    std::string first;
    if (!store.MakeStablesDocument(first))
        bench::Fail("the user's data document could not be made");
    bench::ReplacingWrite(plain, first);
    TStable &changed = *tree.Stables().at(tree.Stables().size() / 2);
    THorse &horse = *changed.GetHorse(changed.HorseNames().front());
    TickFigures figures;
    for (int round = 0; round < rounds; ++round) {
        TimeTick(store, nullptr, figures.Unchanged);

        horse.HorseOwner = QStringLiteral("Owner in round %1").arg(round);
        store.MarkStableChanged(changed);
        TimeTick(store, &figures.ChangedPause, figures.ChangedWhole);

        std::string bytes;
        if (!store.MakeStablesDocument(bytes))
            bench::Fail("the user's data document could not be made");
        ::sync();
        figures.PlainWrite.push_back(bench::ReplacingWrite(plain, bytes));

        horse.HorseOwner = QStringLiteral("Owner again in round %1").arg(round);
        store.MarkAllStablesChanged();
        TimeSteppedTick(store, figures.EveryStableHold, figures.EveryStable);
    }
    return figures;
}

void PrintLine(const char *what, std::vector<double> values, const char *goal)
{
    std::sort(values.begin(), values.end());
    std::printf("  %-58s min %8.3f  median %8.3f  max %8.3f ms  | goal %s\n", what, values.front(), TickMedian(values),
                values.back(), goal);
}

void PrintRatio(const char *what, const std::vector<double> &values, const std::vector<double> &base, const char *goal)
{
    std::printf("  %-58s median %.2fx (min %.2fx)  | goal %s\n", what, TickMedian(values) / TickMedian(base),
                *std::min_element(values.begin(), values.end()) / *std::min_element(base.begin(), base.end()), goal);
}

void PrintSize(const char *size, const TickFigures &figures)
{
    std::printf("\n Autosave tick, %s (%d rounds, interleaved):\n", size, int(figures.Unchanged.size()));
    PrintLine("nothing changed", figures.Unchanged, "under 1 ms");
    PrintLine("one horse changed: main thread held", figures.ChangedPause, "at most 16 ms");
    PrintLine("one horse changed: whole tick, write and fdatasync", figures.ChangedWhole, "");
    PrintLine("plain write + fdatasync of the same bytes, renamed over", figures.PlainWrite, "");
    PrintRatio("whole changed tick / plain write + fdatasync", figures.ChangedWhole, figures.PlainWrite, "within 2x");
    PrintLine("every stable marked: main thread's longest hold", figures.EveryStableHold, "at most 16 ms");
    PrintRatio("every stable marked: longest hold / one horse's hold", figures.EveryStableHold, figures.ChangedPause,
               "");
    PrintRatio("every stable marked: whole tick / plain write", figures.EveryStable, figures.PlainWrite,
               "(every stable made anew)");
}

void BM_AutosaveTick(benchmark::State &state)
{
    for (auto _ : state) {
        const TickFigures large = MeasureTicks({100, 20, 10, 20}, 7);
        const TickFigures larger = MeasureTicks({400, 20, 10, 20}, 5);
        PrintSize("100 x 20", large);
        PrintSize("400 x 20", larger);
        state.counters["pause_400x20_ms"] = TickMedian(larger.ChangedPause);
        state.counters["every_stable_hold_400x20_ms"] = TickMedian(larger.EveryStableHold);
        state.counters["whole_ratio_400x20"] = TickMedian(larger.ChangedWhole) / TickMedian(larger.PlainWrite);
        state.counters["whole_ratio_100x20"] = TickMedian(large.ChangedWhole) / TickMedian(large.PlainWrite);
    }
}
BENCHMARK(BM_AutosaveTick)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return bench::RunOffscreenBenchmarks(argc, argv);
}
