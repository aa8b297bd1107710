// The user's data of 100, 200 and 400 stables x 20 horses (each horse with 10 feed lines and 20
// weights) and what travels with them: the load of "UserData.xml" into the tree, the export to one
// file, the local backup and the restore of the export, in interleaved rounds. Every figure is
// wall-clock time, with the page faults the step took: on a virtual machine a fresh page costs tens
// of microseconds, so a step that finds no freed memory before it is slower for that alone. Printed
// at the end: how each grows from the smallest user to the largest, and the export against the load
// of the same user, each with its goal; beside it, the export against a plain write of its own
// bytes with fdatasync, which is what the disk takes for them, and that plain write against the
// load: where it alone takes more than the export's goal, no export can meet it on that disk.
#include "bench_failure.h"
#include "generated_user_data.h"
#include "generated_user_feeds.h"
#include "replacing_write.h"

#include "foundation/app_context.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "horses/stable.h"
#include "platform/huge_page_heap.h"
#include "shell/local_backup.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_export.h"
#include "shell/user_data_restore.h"
#include "shell/user_data_store.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Messages of the restore would only fill the log.
class QuietBenchPrompter : public LogPrompter
{
public:
    void showMessage(const QString &) override {}
};

QTemporaryDir &BenchRoot()
{
    static QTemporaryDir dir;
    return dir;
}

// The sizes measured, in stables of 20 horses; the growth is the largest against the smallest.
constexpr int SizesInStables[] = {100, 200, 400};
// Ten rounds, unless "--rounds=N" asks for another count (one, for a profile): the disk's write
// time varies several-fold from one write to the next.
int RoundsAsked(int argc, char **argv)
{
    for (int index = 1; index < argc; ++index)
        if (std::strncmp(argv[index], "--rounds=", 9) == 0)
            return std::max(1, std::atoi(argv[index] + 9));
    return 10;
}

// Each size has a data root of its own, so that the save folder, the backup folder and the feed
// folders hold that user's files alone.
void UseDataRootOf(int stables)
{
    const QString root = BenchRoot().filePath(QStringLiteral("%1x20").arg(stables));
    AppContext::current()->folders.DocumentsFolder = root + QStringLiteral("/My Documents");
    AppContext::current()->folders.CommonDocumentsFolder = root + QStringLiteral("/Common Documents");
}

// Writes the generated user of the size as "UserData.xml" of the save folder of its data root;
// the count of horses in its tree, which every load and restore must bring back.
int WriteUserOfSize(int stables)
{
    UseDataRootOf(stables);
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder());
    for (auto &stable : bench::MakeUserStables({stables, 20, 10, 20}))
        tree.AddStableToTVAll(std::move(stable));
    if (!store.SaveStablesXML())
        bench::Fail("the generated user's data could not be saved");
    return tree.HorseCount();
}

// A tree with its store on the save folder of the current data root, not loaded yet.
struct BenchUser
{
    BenchUser() : tree(widget), store(tree, TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder()) {}
    QTreeWidget widget;
    TNavigationTree tree;
    TUserDataStore store;
};

// The page faults of this process so far, of every thread.
double PageFaults()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt + usage.ru_majflt);
}

// One step's figures, one value per round.
struct StepFigures
{
    std::vector<double> Ms, Faults;
};

template <typename Work>
void Measure(StepFigures &figures, Work &&work)
{
    const double faultsBefore = PageFaults();
    const auto start = std::chrono::steady_clock::now();
    work();
    figures.Ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    figures.Faults.push_back(PageFaults() - faultsBefore);
}

// The figures of one size.
struct SizeTimes
{
    StepFigures Load, Export, LocalBackup, Restore;
    // A plain write with fdatasync of the export's bytes.
    std::vector<double> PlainWrite;
};

// Where the export's bytes wait for their plain write: the restore may take the export's file.
QString ExportCopyFile()
{
    return TPreferences::TempFolder() + QStringLiteral("ExportBenchCopy.xml");
}

// The export's bytes written again without the program, timed, once the disk has taken everything
// before; the files are removed after. The timed write is the second: the first gives the page
// cache memory the machine has touched before, as the program's export finds it, where a first
// touch of memory costs a virtual machine tens of microseconds a page.
double PlainWriteOfExportCopy()
{
    QFile file(ExportCopyFile());
    if (!file.open(QIODevice::ReadOnly))
        bench::Fail("the copy of the export could not be read");
    const QByteArray bytes = file.readAll();
    file.remove();
    const QByteArray plain = QFile::encodeName(TPreferences::TempFolder() + QStringLiteral("PlainBench.xml"));
    const std::string_view view(bytes.constData(), size_t(bytes.size()));
    bench::ReplacingWrite(plain, view);
    QFile::remove(QFile::decodeName(plain));
    ::sync();
    const double milliseconds = bench::ReplacingWrite(plain, view);
    QFile::remove(QFile::decodeName(plain));
    return milliseconds;
}

// One round at the size: the load into a fresh tree, then on what was loaded the export, the local
// backup and the restore of the export, and last the plain write of the export's bytes. The export
// replaces the file of the round before, as a user's second export of the day does (the first round
// finds one written before it); the restore reads a copy, which it deletes as it deletes a download.
// What else each round leaves on the disk goes before the next.
void MeasureRound(int stables, int horses, int round, SizeTimes &times)
{
    UseDataRootOf(stables);
    auto user = std::make_unique<BenchUser>();
    Measure(times.Load, [&user] { user->store.BootStables(); });
    if (user->tree.HorseCount() != horses)
        bench::Fail("the load did not bring every horse");

    const QString exportFile = TPreferences::TempFolder() + QStringLiteral("ExportBench.xml");
    if (!QFile::exists(exportFile) && !MakeExportBackupFile(user->tree, exportFile))
        bench::Fail("the export failed");
    Measure(times.Export, [&] {
        if (!MakeExportBackupFile(user->tree, exportFile))
            bench::Fail("the export failed");
    });
    QFile::remove(ExportCopyFile());
    if (!QFile::copy(exportFile, ExportCopyFile()))
        bench::Fail("the export could not be copied");

    const QString backupRoot = BenchRoot().filePath(QStringLiteral("Backups"));
    const QString backupFolder = backupRoot + QStringLiteral("/%1x20-%2/").arg(stables).arg(round);
    Measure(times.LocalBackup, [&] {
        const TLocalBackupResult result = BackupLocalTo(backupFolder, true, nullptr, [&user] {
            return user->store.SaveStablesXML() ? OperationResult::success()
                                                : OperationResult::failure(QStringLiteral("UserData.xml"));
        });
        if (!result.Complete())
            bench::Fail("the local backup failed");
    });
    QDir(backupRoot).removeRecursively();

    TRestoreHooks hooks;
    hooks.StablesDocument = [&user](const TFileBytesSink &write) { return user->store.ProduceStablesDocument(write); };
    const QString restoredFile = TPreferences::TempFolder() + QStringLiteral("RestoreBench.xml");
    QFile::remove(restoredFile);
    if (!QFile::copy(exportFile, restoredFile))
        bench::Fail("the export could not be copied");
    Measure(times.Restore, [&] {
        const TRestoreResult result = LoadVarnokBackupFile(user->tree, restoredFile, QDate(2022, 3, 5), hooks, true);
        if (!result.Restored || user->tree.HorseCount() != horses)
            bench::Fail("the restore failed");
    });
    // The stables the restore set aside.
    for (const QFileInfo &aside :
         QDir(TPreferences::DefaultBackupFolder()).entryInfoList({QStringLiteral("BeforeRestore_*")}, QDir::Dirs))
        QDir(aside.filePath()).removeRecursively();
    times.PlainWrite.push_back(PlainWriteOfExportCopy());
}

struct Spread
{
    double Minimum, Median, Maximum;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

// The ratio of two works, round by round (the two measured in the same round).
std::vector<double> RatiosOf(const std::vector<double> &measured, const std::vector<double> &baseline)
{
    std::vector<double> ratios;
    for (size_t round = 0; round < measured.size(); ++round)
        ratios.push_back(measured[round] / baseline[round]);
    return ratios;
}

void PrintRatioSpread(const char *what, const Spread &spread, const QString &tail)
{
    std::printf("  %-44s min %5.2fx  median %5.2fx  max %5.2fx  %s\n", what, spread.Minimum, spread.Median,
                spread.Maximum, qPrintable(tail));
}

void PrintRatio(const char *what, const std::vector<double> &ratios, double goal)
{
    const Spread spread = SpreadOf(ratios);
    PrintRatioSpread(what, spread,
                     QStringLiteral("goal at most %1x").arg(goal, 0, 'f', 1)
                         + (spread.Median <= goal ? QString() : QStringLiteral("  (goal missed)")));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The heap as the program sets it at its start: large blocks and what is freed are kept as there.
    BackHeapWithHugePages(4 << 20);
    QApplication application(argc, argv);
    AppContext context;
    QuietBenchPrompter prompter;
    context.prompter = &prompter;
    bench::MakeGeneratedUserFeeds();
    std::map<int, int> horses;
    for (int stables : SizesInStables)
        horses[stables] = WriteUserOfSize(stables);
    // The rounds run the sizes in turn, so that the load of a shared machine falls on each alike.
    const int rounds = RoundsAsked(argc, argv);
    std::map<int, SizeTimes> times;
    for (int round = 0; round < rounds; ++round)
        for (int stables : SizesInStables)
            MeasureRound(stables, horses[stables], round, times[stables]);

    std::printf("The user's data in %d interleaved rounds; wall-clock ms, min / median / max; median page faults\n",
                rounds);
    for (int stables : SizesInStables) {
        UseDataRootOf(stables);
        std::printf("%d x 20, UserData.xml %.1f MB\n", stables,
                    double(QFileInfo(TPreferences::UserDataFolder() + QStringLiteral("UserData.xml")).size())
                        / 1048576.0);
        const SizeTimes &size = times[stables];
        for (const auto &[name, step] :
             {std::pair{"load", &size.Load}, std::pair{"export", &size.Export},
              std::pair{"local backup", &size.LocalBackup}, std::pair{"restore", &size.Restore}}) {
            const Spread spread = SpreadOf(step->Ms);
            std::printf("  %-13s %9.1f %9.1f %9.1f   %8.0f faults\n", name, spread.Minimum, spread.Median,
                        spread.Maximum, SpreadOf(step->Faults).Median);
        }
        const Spread plain = SpreadOf(size.PlainWrite);
        std::printf("  %-13s %9.1f %9.1f %9.1f   (the export's bytes, write + fdatasync)\n", "plain write",
                    plain.Minimum, plain.Median, plain.Maximum);
    }
    const int smallest = SizesInStables[0];
    const int largest = SizesInStables[std::size(SizesInStables) - 1];
    std::printf("Growth from %d x 20 to %d x 20 (4x the data), round by round:\n", smallest, largest);
    const SizeTimes &small = times[smallest];
    const SizeTimes &large = times[largest];
    PrintRatio("load", RatiosOf(large.Load.Ms, small.Load.Ms), 4.4);
    PrintRatio("export", RatiosOf(large.Export.Ms, small.Export.Ms), 4.4);
    PrintRatio("local backup", RatiosOf(large.LocalBackup.Ms, small.LocalBackup.Ms), 4.4);
    PrintRatio("restore", RatiosOf(large.Restore.Ms, small.Restore.Ms), 4.4);
    std::printf("The export against the load of the same user:\n");
    for (int stables : SizesInStables)
        PrintRatio(qPrintable(QStringLiteral("export / load, %1 x 20").arg(stables)),
                   RatiosOf(times[stables].Export.Ms, times[stables].Load.Ms), 2.0);
    std::printf("The export against a plain write + fdatasync of its own bytes (what the disk takes for them):\n");
    for (int stables : SizesInStables)
        PrintRatio(qPrintable(QStringLiteral("export / plain write, %1 x 20").arg(stables)),
                   RatiosOf(times[stables].Export.Ms, times[stables].PlainWrite), 2.0);
    std::printf("A plain write + fdatasync of the export's bytes against the load (what the disk alone takes):\n");
    for (int stables : SizesInStables)
        PrintRatioSpread(qPrintable(QStringLiteral("plain write / load, %1 x 20").arg(stables)),
                         SpreadOf(RatiosOf(times[stables].PlainWrite, times[stables].Load.Ms)),
                         QStringLiteral("(the export's goal is 2.0x)"));
    return 0;
}
