// How long the export of the user's data (the menu command's, and the server backup's) holds the
// windows' thread at 400 stables x 20 horses (each horse with 10 feed lines and 20 weights): the
// longest gap between two fires of a 1 ms timer of that thread while the export runs, counted from
// the call's start to its end. Three works in turn in each round: an idle event loop for as long as
// an export takes (the yardstick: what the timer's own gaps are on this machine), the export in
// one piece (the windows' thread held throughout), and the export on a thread of its own with the
// progress window painting. Printed: min / median / max of the rounds of each, the goal beside the
// longest hold, the longest hold of the first export (the progress window's first showing, the
// event loop having turned a while before as at the program's start), and the whole time of each
// export.
#include "bench_failure.h"
#include "generated_user_data.h"
#include "generated_user_feeds.h"
#include "interleaved_rounds.h"

#include "foundation/app_context.h"
#include "foundation/prompter.h"
#include "platform/huge_page_heap.h"
#include "platform/progress_window.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_export.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <unistd.h>

namespace {

// Messages would only fill the log.
class QuietBenchPrompter : public LogPrompter
{
public:
    void showMessage(const QString &) override {}
};

constexpr double GoalMs = 16.0;

// Seven rounds, unless "--rounds=N" asks for another count (at least five).
int RoundsAsked(int argc, char **argv)
{
    for (int index = 1; index < argc; ++index)
        if (std::strncmp(argv[index], "--rounds=", 9) == 0)
            return std::max(5, std::atoi(argv[index] + 9));
    return 7;
}

// What one work did to the windows' thread: the longest it went without turning its event loop,
// and the work's whole time, in ms.
struct Hold
{
    double LongestMs;
    double WholeMs;
};

// The work timed with a 1 ms timer of the calling thread firing beside it: the longest gap between
// the call's start, the timer's fires and the call's end.
Hold HoldOf(const std::function<void()> &work)
{
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    sampler.setInterval(1);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    sampler.start();
    work();
    const qint64 end = clock.nsecsElapsed();
    sampler.stop();
    longest = std::max(longest, end - last);
    return {double(longest) / 1e6, double(end) / 1e6};
}

// The event loop of the calling thread turning with nothing to do for the time given.
void IdleLoop(double ms)
{
    QEventLoop loop;
    QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

struct RoundHolds
{
    std::vector<double> IdleLongest, WholeLongest, AsideLongest, WholeMs, AsideMs;
};

void PrintFigures(const char *what, const std::vector<double> &values, const char *unit, const char *goal)
{
    const bench::RoundFigures figures = bench::roundFiguresOf(values);
    std::printf("  %-52s min %8.2f  median %8.2f  max %8.2f %s  | %s\n", what, figures.minimum, figures.median,
                figures.maximum, unit, goal);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The heap as the program sets it at its start.
    BackHeapWithHugePages(4 << 20);
    QApplication application(argc, argv);
    AppContext context;
    QuietBenchPrompter prompter;
    context.prompter = &prompter;
    bench::MakeGeneratedUserFeeds();
    const bench::UserDataShape shape{400, 20, 10, 20};
    QTreeWidget widget;
    TNavigationTree tree(widget);
    for (auto &stable : bench::MakeUserStables(shape))
        tree.AddStableToTVAll(std::move(stable));
    TfrmProgress progress;
    QTemporaryDir folder;
    const QString whole = folder.filePath(QStringLiteral("WholeExport.xml"));
    const QString aside = folder.filePath(QStringLiteral("AsideExport.xml"));
    // The event loop turns a while before the first export, as the program's does after its start.
    IdleLoop(100);
    // The first of each writes a new file; the rounds replace it, as a user's next export does.
    if (!MakeExportBackupFile(tree, whole))
        bench::Fail("the export failed");
    // The first export shows the progress window for the first time.
    const Hold first = HoldOf([&] {
        if (!MakeExportBackupFileAside(tree, aside, progress))
            bench::Fail("the export failed");
    });
    QFile wholeFile(whole);
    QFile asideFile(aside);
    if (!wholeFile.open(QIODevice::ReadOnly) || !asideFile.open(QIODevice::ReadOnly)
        || wholeFile.readAll() != asideFile.readAll())
        bench::Fail("the two exports wrote different files");

    const int rounds = RoundsAsked(argc, argv);
    RoundHolds holds;
    for (int round = 0; round < rounds; ++round) {
        ::sync();
        const Hold inOnePiece = HoldOf([&] {
            if (!MakeExportBackupFile(tree, whole))
                bench::Fail("the export in one piece failed");
        });
        ::sync();
        const Hold besideLoop = HoldOf([&] {
            if (!MakeExportBackupFileAside(tree, aside, progress))
                bench::Fail("the export beside the event loop failed");
        });
        const Hold idle = HoldOf([&] { IdleLoop(besideLoop.WholeMs); });
        holds.WholeLongest.push_back(inOnePiece.LongestMs);
        holds.WholeMs.push_back(inOnePiece.WholeMs);
        holds.AsideLongest.push_back(besideLoop.LongestMs);
        holds.AsideMs.push_back(besideLoop.WholeMs);
        holds.IdleLongest.push_back(idle.LongestMs);
    }

    std::printf("\n Export of the user's data, %d x %d horses (%d rounds, interleaved), ms:\n", shape.Stables,
                shape.HorsesPerStable, rounds);
    std::printf(" The windows' thread's longest hold (longest gap of a 1 ms timer of that thread):\n");
    PrintFigures("idle event loop as long as an export (yardstick)", holds.IdleLongest, "ms", "");
    PrintFigures("export in one piece", holds.WholeLongest, "ms", "");
    char goal[64];
    std::snprintf(goal, sizeof goal, "goal at most %.0f ms", GoalMs);
    PrintFigures("export on its own thread, progress window painting", holds.AsideLongest, "ms", goal);
    std::printf("  %-52s %8.2f ms\n", "the first export (progress window shown the first time)", first.LongestMs);
    const bench::RoundFigures yardstick = bench::roundRatiosOf(holds.AsideLongest, holds.IdleLongest);
    std::printf("  %-52s min %8.2fx median %8.2fx max %8.2fx\n", "its longest hold / the idle loop's, round by round",
                yardstick.minimum, yardstick.median, yardstick.maximum);
    std::printf(" The whole export, until its file is in place:\n");
    PrintFigures("export in one piece", holds.WholeMs, "ms", "");
    PrintFigures("export on its own thread", holds.AsideMs, "ms", "");
    const bench::RoundFigures wholeRatio = bench::roundRatiosOf(holds.AsideMs, holds.WholeMs);
    std::printf("  %-52s min %8.2fx median %8.2fx max %8.2fx\n", "on its own thread / in one piece, round by round",
                wholeRatio.minimum, wholeRatio.median, wholeRatio.maximum);
    const double median = bench::roundFiguresOf(holds.AsideLongest).median;
    std::printf(" Longest hold at %d x %d: median %.2f ms against the goal of %.0f ms: %s\n", shape.Stables,
                shape.HorsesPerStable, median, GoalMs, median <= GoalMs ? "met" : "missed");
    return 0;
}
