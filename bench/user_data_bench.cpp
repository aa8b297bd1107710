// The user's data of 100 stables x 20 horses (each horse with 10 feed lines and 20 weights): the
// load of "UserData.xml" into the navigation tree and one autosave tick, against a bare pugixml
// parse of the same file and a plain write of the same bytes. The tick is measured twice: with
// nothing changed since the last tick, and after a change of one stable. Every figure is wall-clock
// time, since the load reads and the tick writes the stables on every core.
#include "generated_user_data.h"

#include "foundation/app_context.h"
#include "horses/stable.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <memory>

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

void BM_AutosaveTick(benchmark::State &state)
{
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, UserDataFolder(), BackupFolder());
    (void)UserDataFile();
    store.BootStables();
    for (auto _ : state)
        store.tiAutosaveTimer();
}
BENCHMARK(BM_AutosaveTick)->Unit(benchmark::kMillisecond)->UseRealTime();

// The tick when a stable changed since the last one, so that the files are written again.
void BM_AutosaveTickAfterAChange(benchmark::State &state)
{
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, UserDataFolder(), BackupFolder());
    (void)UserDataFile();
    store.BootStables();
    TStable &changed = *tree.Stables().front();
    int change = 0;
    for (auto _ : state) {
        changed.FStableOwner = QStringLiteral("Owner %1").arg(++change);
        store.tiAutosaveTimer();
    }
}
BENCHMARK(BM_AutosaveTickAfterAChange)->Unit(benchmark::kMillisecond)->UseRealTime();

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
