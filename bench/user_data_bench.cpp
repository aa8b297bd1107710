// The user's data of 100 stables x 20 horses (each horse with 10 feed lines and 20 weights): the
// load of "UserData.xml" into the navigation tree, against a bare pugixml parse of the same file,
// and the autosave tick against a plain write of the same bytes. Every figure is wall-clock time,
// since the load reads and the tick writes the stables on every core.
#include "generated_user_data.h"

#include "foundation/app_context.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

QTemporaryDir &Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString UserDataFolder()
{
    return Folder().filePath(QStringLiteral("UserData"));
}
QString BackupFolder()
{
    return Folder().filePath(QStringLiteral("Automatic"));
}

// Writes the generated user once.
const QString &UserDataFile()
{
    static const QString path = [] {
        QTreeWidget widget;
        TNavigationTree tree(widget);
        TUserDataStore store(tree, UserDataFolder(), BackupFolder());
        for (auto &stable : bench::MakeUserStables({100, 20, 10, 20}))
            tree.AddStableToTVAll(std::move(stable));
        if (!store.SaveStablesXML())
            std::abort();
        return store.UserDataFile();
    }();
    return path;
}

void BM_LoadIntoTree(benchmark::State &state)
{
    const QString file = UserDataFile();
    for (auto _ : state) {
        auto widget = std::make_unique<QTreeWidget>();
        auto tree = std::make_unique<TNavigationTree>(*widget);
        auto store = std::make_unique<TUserDataStore>(*tree, UserDataFolder(), BackupFolder());
        benchmark::DoNotOptimize(store->BootStables());
        // Freeing the loaded tree is no part of the load.
        state.PauseTiming();
        if (tree->HorseCount() == 0)
            state.SkipWithError("nothing loaded");
        store.reset();
        tree.reset();
        widget.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadIntoTree)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareParse(benchmark::State &state)
{
    const QByteArray path = QFile::encodeName(UserDataFile());
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(path.constData()));
    }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->UseRealTime();

// The autosave tick, in one run of interleaved rounds: with nothing changed (100 x 20 and
// 400 x 20), after a change of one horse that the user's input marked (which makes that stable
// anew and writes the file), and after input outside any stable's window (which makes every stable
// anew); against a plain write of the same bytes with fdatasync. Minimum and median of the rounds.
struct TickBenchFigures
{
    std::vector<double> Unchanged, OneChange, EveryStable, PlainWrite;
};

double TickBenchMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double TickBenchMin(std::vector<double> values)
{
    return *std::min_element(values.begin(), values.end());
}

double TickBenchMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The bytes written and made to reach the disk, without a temporary file or a rename.
double TickBenchPlainWrite(const QByteArray &path, const std::string &bytes)
{
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fdatasync(fd) != 0)
        std::abort();
    ::close(fd);
    return TickBenchMs(timer);
}

TickBenchFigures MeasureTicks(const bench::UserDataShape &shape, int rounds, bool withChanges)
{
    QTemporaryDir folder;
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, folder.filePath(QStringLiteral("UserData")),
                         folder.filePath(QStringLiteral("Automatic")));
    for (auto &stable : bench::MakeUserStables(shape))
        tree.AddStableToTVAll(std::move(stable));
    store.tiAutosaveTimer();
    const QByteArray plain = QFile::encodeName(folder.filePath(QStringLiteral("plain.xml")));
    TStable &changed = *tree.Stables().at(tree.Stables().size() / 2);
    THorse &horse = *changed.GetHorse(changed.HorseNames().front());
    TickBenchFigures figures;
    QElapsedTimer timer;
    // The ticks measured are those between two automatic backups, which write one file.
    const auto nextTickWithoutBackup = [&store] { store.NoSaves = 1; };
    for (int round = 0; round < rounds; ++round) {
        nextTickWithoutBackup();
        timer.start();
        store.tiAutosaveTimer();
        figures.Unchanged.push_back(TickBenchMs(timer));
        if (!withChanges)
            continue;
        horse.HorseOwner = QStringLiteral("Owner in round %1").arg(round);
        store.MarkStableChanged(changed);
        nextTickWithoutBackup();
        timer.start();
        store.tiAutosaveTimer();
        figures.OneChange.push_back(TickBenchMs(timer));

        std::string bytes;
        if (!store.MakeStablesDocument(bytes))
            std::abort();
        figures.PlainWrite.push_back(TickBenchPlainWrite(plain, bytes));

        horse.HorseOwner = QStringLiteral("Owner again in round %1").arg(round);
        store.MarkAllStablesChanged();
        nextTickWithoutBackup();
        timer.start();
        store.tiAutosaveTimer();
        figures.EveryStable.push_back(TickBenchMs(timer));
    }
    return figures;
}

void TickBenchLine(const char *what, const std::vector<double> &values, const char *baseline,
                   const std::vector<double> &base, const char *goal)
{
    std::printf("  %-44s min %8.3f ms  median %8.3f ms", what, TickBenchMin(values), TickBenchMedian(values));
    if (!base.empty())
        std::printf("  | %s min %7.3f ms median %7.3f ms | ratio min %.2fx median %.2fx", baseline, TickBenchMin(base),
                    TickBenchMedian(base), TickBenchMin(values) / TickBenchMin(base),
                    TickBenchMedian(values) / TickBenchMedian(base));
    std::printf("  | goal %s\n", goal);
}

void BM_AutosaveTickFigures(benchmark::State &state)
{
    for (auto _ : state) {
        const TickBenchFigures large = MeasureTicks({100, 20, 10, 20}, 9, true);
        const TickBenchFigures larger = MeasureTicks({400, 20, 10, 20}, 5, false);
        std::printf("\nAutosave tick (%d rounds, interleaved):\n", int(large.Unchanged.size()));
        TickBenchLine("nothing changed, 100 x 20", large.Unchanged, "", {}, "under 1 ms");
        TickBenchLine("nothing changed, 400 x 20", larger.Unchanged, "", {}, "under 1 ms");
        TickBenchLine("one horse changed, 100 x 20", large.OneChange, "plain write + fdatasync", large.PlainWrite,
                      "within 2x");
        TickBenchLine("input outside a stable's window, 100 x 20", large.EveryStable, "plain write + fdatasync",
                      large.PlainWrite, "(every stable made anew)");
        state.counters["unchanged_100x20_ms"] = TickBenchMedian(large.Unchanged);
        state.counters["unchanged_400x20_ms"] = TickBenchMedian(larger.Unchanged);
        state.counters["one_change_ratio"] = TickBenchMedian(large.OneChange) / TickBenchMedian(large.PlainWrite);
    }
}
BENCHMARK(BM_AutosaveTickFigures)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainWrite(benchmark::State &state)
{
    QFile source(UserDataFile());
    source.open(QIODevice::ReadOnly);
    const QByteArray bytes = source.readAll();
    const QString target = Folder().filePath(QStringLiteral("plain.xml"));
    for (auto _ : state) {
        QFile file(target);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AppContext context;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
