// The time from starting the program to its main window drawn on the screen (the end of its first
// paint), off line, against a bare Qt program that shows an empty QMainWindow, timed to its first
// paint the same way and measured in the same run: the program in an empty home
// folder (its first start) and in the home of a small user (started before, 3 stables of 4 horses).
// Beside it, the bare program with one label in its window tells what showing any text at all costs.
// Both show their windows on the display when there is one, else on the offscreen platform; each
// iteration starts a new process in a new home folder and ends it once the window is drawn. The
// ratios are those of the rounds, each program set against the yardstick started in the same round.
// The clock runs from the parent's start of the process (its fork and exec included) to the line the
// child writes after its first paint. 20 rounds: each program starts first in five of them.
// Run it off line (`unshare -n bench_startup`), as the figures are meant.
#include "generated_user_data.h"

#include "foundation/app_context.h"
#include "foundation/folder_transfer.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
// The folder that holds the small user's home ("home"), made once before the measurements.
std::unique_ptr<QTemporaryDir> smallUserFolder;

// Starts program with home as its home folder and waits for "main window painted" on its error
// output; the seconds that took, or a negative value when the program did not get there.
double startUntilMainWindow(const QString &program, const QStringList &arguments, const QDir &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // A runtime folder open to others is refused, and the program would then share the fallback
    // folder (and its single-instance lock) with every other copy on the machine; a copied home
    // has lost the folder's permissions.
    const QString runtime = home.filePath(QStringLiteral("run"));
    if (QFileInfo::exists(runtime))
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.remove(QString::fromLatin1(name));
    // On a display the programs show their windows there; without one, on the offscreen platform.
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vandrel.startup.info=true"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const auto start = std::chrono::steady_clock::now();
    process.start(program, arguments);
    QByteArray output;
    while (!output.contains("main window painted") && process.waitForReadyRead(20000))
        output += process.readAll();
    const auto end = std::chrono::steady_clock::now();
    process.kill();
    process.waitForFinished(5000);
    if (!output.contains("main window painted")) {
        // What the program said tells why it did not get there.
        std::fprintf(stderr, "%s did not show its main window; it wrote:\n%s\n", qPrintable(program),
                     output.constData());
        return -1;
    }
    return std::chrono::duration<double>(end - start).count();
}

// Starts program in a new home folder: an empty one, or a copy of the small user's home.
double timeToMainWindow(const QString &program, const QStringList &arguments, bool smallUser)
{
    QTemporaryDir homes;
    if (!smallUser)
        return startUntilMainWindow(program, arguments, QDir(homes.path()));
    const QDir source(smallUserFolder->filePath(QStringLiteral("home")));
    if (!CopyFolderContents(source.path(), homes.path()))
        return -1;
    return startUntilMainWindow(program, arguments, QDir(QDir(homes.path()).filePath(QStringLiteral("home"))));
}

// The small user's home: the program started there once (its folders and reference files made),
// then a user-data file of 3 stables of 4 horses written where the program reads it.
bool makeSmallUserHome()
{
    smallUserFolder = std::make_unique<QTemporaryDir>();
    const QDir home(smallUserFolder->filePath(QStringLiteral("home")));
    if (!QDir().mkpath(home.path()) || startUntilMainWindow(QStringLiteral(VANDREL_PROGRAM), {}, home) < 0)
        return false;
    const QString folder = home.filePath(QStringLiteral("Documents/Vandrel3/Save/UserData"));
    AppContext context;
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, folder, folder + QStringLiteral("/GeneratedUserBackup"));
    for (auto &stable : bench::MakeUserStables({3, 4, 10, 20}))
        tree.AddStableToTVAll(std::move(stable));
    return bool(store.SaveStablesXML());
}

// The programs started in each round, one after the other, each round beginning one further down the
// list, so that the load of the machine weighs on each alike and none always follows the same one
// (a start right after another of the same program finds its files warm).
struct StartCase
{
    const char *name;
    const char *program;
    const char *argument;
    bool smallUser;
    bool isVandrel;
};
const StartCase startCases[] = {
    {"bare Qt window", VANDREL_BARE_WINDOW, nullptr, false, false},
    {"bare Qt window with one label", VANDREL_BARE_WINDOW, "--one-label", false, false},
    {"Vandrel, empty home", VANDREL_PROGRAM, nullptr, false, true},
    {"Vandrel, small user", VANDREL_PROGRAM, nullptr, true, true},
};
std::map<std::string, std::vector<double>> startSeconds;

void InterleavedStarts(benchmark::State &state)
{
    size_t first = 0;
    for (auto _ : state) {
        double round = 0;
        constexpr size_t cases = std::size(startCases);
        for (size_t turn = 0; turn < cases; ++turn) {
            const StartCase &start = startCases[(first + turn) % cases];
            const QStringList arguments =
                start.argument ? QStringList{QString::fromLatin1(start.argument)} : QStringList{};
            const double seconds = timeToMainWindow(QString::fromLocal8Bit(start.program), arguments, start.smallUser);
            if (seconds < 0) {
                state.SkipWithError("the main window was not shown");
                return;
            }
            startSeconds[start.name].push_back(seconds);
            round += seconds;
        }
        state.SetIterationTime(round);
        ++first;
    }
}

BENCHMARK(InterleavedStarts)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

double minimumOf(std::vector<double> values)
{
    return *std::min_element(values.begin(), values.end());
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRatio(const char *yardstickName, const std::vector<double> &seconds, const std::vector<double> &yardstick,
                const char *goal)
{
    std::vector<double> ratios;
    for (size_t round = 0; round < seconds.size() && round < yardstick.size(); ++round)
        ratios.push_back(seconds[round] / yardstick[round]);
    std::printf("; against %s: min %.2f, median %.2f, max %.2f%s", yardstickName, minimumOf(ratios), medianOf(ratios),
                *std::max_element(ratios.begin(), ratios.end()), goal);
}
} // namespace

int main(int argc, char **argv)
{
    // The small user's file is written with the program's own code, which needs an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qunsetenv("QT_QPA_PLATFORM");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!makeSmallUserHome()) {
        std::fputs("The small user's home could not be made.\n", stderr);
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::vector<double> &bare = startSeconds[startCases[0].name];
    const std::vector<double> &oneLabel = startSeconds[startCases[1].name];
    if (bare.empty() || oneLabel.empty())
        return 1;
    for (const StartCase &start : startCases) {
        const std::vector<double> &seconds = startSeconds[start.name];
        if (seconds.empty())
            continue;
        std::printf("Start to main window, %s: min %.0f ms, median %.0f ms, max %.0f ms", start.name,
                    minimumOf(seconds) * 1000, medianOf(seconds) * 1000,
                    *std::max_element(seconds.begin(), seconds.end()) * 1000);
        if (&seconds != &bare)
            printRatio("the bare Qt window", seconds, bare, "");
        if (start.isVandrel)
            printRatio("the window with one label", seconds, oneLabel, " (goal: median at most 1.3)");
        std::printf("\n");
    }
    return 0;
}
