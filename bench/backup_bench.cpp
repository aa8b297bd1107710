// The user's data of 100 stables x 20 horses (each horse with 10 feed lines and 20 weights) and
// what travels with them: the export to one file, the restore of that file into the tree and the
// local backup, each against the load of "UserData.xml" into the tree in the same run. Every figure
// is wall-clock time. The ratios to the load are printed at the end.
#include "bench_failure.h"
#include "generated_user_data.h"

#include "foundation/app_context.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "shell/local_backup.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_export.h"
#include "shell/user_data_restore.h"
#include "shell/user_data_store.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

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

// The feeds the generated rations name (IDs 100 and up), as the web service's collection.
void MakeBenchFeeds()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    feeds.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GGlobalFeedCollection->SetFeedsExpressedPerKgDM(true);
    for (int ID = 100; ID < 110; ++ID) {
        auto feed = std::make_shared<TFeed>();
        feed->FeedName = QStringLiteral("Feed %1").arg(ID);
        feed->DryMatter = 88.0;
        feed->VarnokID = ID;
        feeds.GGlobalFeedCollection->AddFeed(ID, feed);
    }
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GUserFeedCollection->SetFeedsExpressedPerKgDM(true);
    feeds.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
    feeds.BuildMergedFeedCollection();
}

// Writes the generated user once as "UserData.xml" of the save folder.
const QString &BenchUserDataFile()
{
    static const QString path = [] {
        QTreeWidget widget;
        TNavigationTree tree(widget);
        TUserDataStore store(tree, TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder());
        for (auto &stable : bench::MakeUserStables({100, 20, 10, 20}))
            tree.AddStableToTVAll(std::move(stable));
        if (!store.SaveStablesXML())
            bench::Fail("the generated user's data could not be saved");
        return store.UserDataFile();
    }();
    return path;
}

// The tree loaded from "UserData.xml", with its store.
struct LoadedBenchUser
{
    LoadedBenchUser() : tree(widget), store(tree, TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder())
    {
        (void)BenchUserDataFile();
        store.BootStables();
    }
    QTreeWidget widget;
    TNavigationTree tree;
    TUserDataStore store;
};

const QString &BenchExportFile()
{
    static const QString path = [] {
        LoadedBenchUser user;
        const QString file = TPreferences::TempFolder() + QStringLiteral("UserBackup.xml");
        if (!MakeExportBackupFile(user.tree, file))
            bench::Fail("the backup file could not be made");
        return file;
    }();
    return path;
}

std::map<std::string, double> &Seconds()
{
    static std::map<std::string, double> seconds;
    return seconds;
}

void Note(benchmark::State &state, const char *name, double total)
{
    if (state.iterations() > 0)
        Seconds()[name] = total / double(state.iterations());
}

void BM_LoadUserData(benchmark::State &state)
{
    (void)BenchUserDataFile();
    double total = 0;
    for (auto _ : state) {
        auto widget = std::make_unique<QTreeWidget>();
        auto tree = std::make_unique<TNavigationTree>(*widget);
        TUserDataStore store(*tree, TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder());
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(store.BootStables());
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (tree->HorseCount() == 0)
            state.SkipWithError("nothing loaded");
        tree.reset();
        widget.reset();
        state.ResumeTiming();
    }
    Note(state, "load", total);
}
BENCHMARK(BM_LoadUserData)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Export(benchmark::State &state)
{
    LoadedBenchUser user;
    const QString file = TPreferences::TempFolder() + QStringLiteral("ExportBench.xml");
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!MakeExportBackupFile(user.tree, file))
            state.SkipWithError("export failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Note(state, "export", total);
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Restore(benchmark::State &state)
{
    const QString file = BenchExportFile();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto user = std::make_unique<LoadedBenchUser>();
        TRestoreHooks hooks;
        hooks.StablesDocument = [&user](QByteArray &bytes) {
            std::string document;
            const OperationResult made = user->store.MakeStablesDocument(document);
            bytes = QByteArray::fromStdString(document);
            return made;
        };
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const TRestoreResult result = LoadVarnokBackupFile(user->tree, file, QDate(2022, 3, 5), hooks, false);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        if (!result.Restored || user->tree.HorseCount() == 0)
            state.SkipWithError("restore failed");
        user.reset();
        state.ResumeTiming();
    }
    Note(state, "restore", total);
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_LocalBackup(benchmark::State &state)
{
    LoadedBenchUser user;
    double total = 0;
    int run = 0;
    for (auto _ : state) {
        const QString folder = BenchRoot().filePath(QStringLiteral("Backups/%1/").arg(++run));
        const auto start = std::chrono::steady_clock::now();
        const TLocalBackupResult result = BackupLocalTo(folder, true, nullptr, [&user] {
            return user.store.SaveStablesXML() ? OperationResult::success()
                                               : OperationResult::failure(QStringLiteral("UserData.xml"));
        });
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!result.Complete())
            state.SkipWithError("backup failed");
    }
    Note(state, "local backup", total);
}
BENCHMARK(BM_LocalBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AppContext context;
    QuietBenchPrompter prompter;
    context.prompter = &prompter;
    context.folders.DocumentsFolder = BenchRoot().filePath(QStringLiteral("My Documents"));
    context.folders.CommonDocumentsFolder = BenchRoot().filePath(QStringLiteral("Common Documents"));
    MakeBenchFeeds();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("UserData.xml %.1f MB, export file %.1f MB\n", QFileInfo(BenchUserDataFile()).size() / 1048576.0,
                QFileInfo(BenchExportFile()).size() / 1048576.0);
    const auto &seconds = Seconds();
    if (seconds.count("load")) {
        const double load = seconds.at("load");
        for (const auto &[name, value] : seconds)
            std::printf("%-13s %8.1f ms  %5.2f x load%s\n", name.c_str(), value * 1000, value / load,
                        name != "load" && value / load > 3 ? "  (over the goal of 3x)" : "");
    }
    return 0;
}
