// The user's data of 100 stables x 20 horses (each horse with 10 feed lines and 20 weights): the
// load of "UserData.xml" into the navigation tree, against a bare pugixml parse of the same file,
// and a plain write of the same bytes (the autosave tick is measured in autosave_tick_bench.cpp).
// Every figure is wall-clock time, since the load reads the stables on every core.
//
// After the benchmarks: the load's wall-clock and CPU time (of every thread) and its peak memory
// against a bare parse of the same file, and the click on Start (TStartOfWork::StartMainForm) until
// the tree has been painted against the load alone, each step in a fresh process of this program,
// the steps interleaved and repeated. The click runs on a data root that no boot has filled: no
// shipped feed collection is read, so that the figure shows what the user's data cost between the
// click and the tree. Then the load against a bare parse once both are warm: in a process of its
// own whose malloc keeps what was freed, as a running program finds it after its first load.
// "--load-users=STABLESxHORSES" sets the size of the generated user for these figures (default
// 100x20).

#include "bench_failure.h"
#include "generated_user_data.h"

#include "foundation/app_context.h"
#include "foundation/preferences.h"
#include "shell/navigation_tree.h"
#include "shell/shell_context.h"
#include "shell/start_of_work.h"
#include "shell/user_data_store.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>
#include <sched.h>
#include <sys/resource.h>

#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// The median of the values (the upper one of an even count).
double UserDataBenchMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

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
            bench::Fail("the generated user's data could not be saved");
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

// The file read into one buffer that every iteration reuses and parsed in place: the load it is set
// against runs warm in this process too, and a fresh buffer of the file's size would be mapped anew
// and its pages faulted in on every iteration.
void BM_BareParse(benchmark::State &state)
{
    QFile file(UserDataFile());
    if (!file.open(QIODevice::ReadOnly))
        bench::Fail("the user's data file could not be opened");
    std::vector<char> buffer(size_t(file.size()));
    for (auto _ : state) {
        if (!file.seek(0) || file.read(buffer.data(), qint64(buffer.size())) != qint64(buffer.size()))
            bench::Fail("the user's data file could not be read");
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer_inplace(buffer.data(), buffer.size()));
    }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// ---- The load, its peak memory and the click on Start, each in a fresh process ----

// What one fresh process measured: its peak resident memory and the wall-clock and CPU time of the
// measured step alone.
struct UserDataLoadFigures
{
    double PeakMB = 0;
    double WallMs = 0;
    double CpuMs = 0;
};

double UserDataLoadCpuMs()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return (double(usage.ru_utime.tv_sec) + double(usage.ru_stime.tv_sec)) * 1e3
        + (double(usage.ru_utime.tv_usec) + double(usage.ru_stime.tv_usec)) / 1e3;
}

// The peak resident memory of this process's image (VmHWM); getrusage's maximum would keep the
// parent's size from before the program was started in the forked process.
double UserDataLoadPeakMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Runs one step in this process and prints its figures on one line: "figures PEAK WALL CPU".
// The steps: "parse" (a bare parse of the file), "load" (BootStables into a fresh tree) and
// "start" (the click on Start on a data root holding the file as "UserData.xml", until the tree
// has been painted).
int RunUserDataLoadStep(const QString &step, const QString &file, const QString &dataRoot)
{
    QMainWindow window;
    auto *widget = new QTreeWidget(&window);
    window.resize(1000, 700);
    TShellContext shell;
    std::unique_ptr<TNavigationTree> tree;
    std::unique_ptr<TUserDataStore> store;
    std::unique_ptr<TStartOfWork> work;
    pugi::xml_document document;
    bool painted = false;
    struct PaintWatch : QObject
    {
        bool *seen;
        explicit PaintWatch(bool *painted) : seen(painted) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                *seen = true;
            return false;
        }
    } paintWatch(&painted);
    widget->viewport()->installEventFilter(&paintWatch);
    if (step == QLatin1String("start")) {
        // The data root as a user left it: "UserData.xml", the rest made by the click itself.
        AppContext::current()->folders.DocumentsFolder = dataRoot + QStringLiteral("/docs");
        AppContext::current()->folders.CommonDocumentsFolder = dataRoot + QStringLiteral("/common");
        QFile::remove(TPreferences::UserDataFolder() + QStringLiteral("UserData.xml"));
        if (!QFile::copy(file, TPreferences::UserDataFolder() + QStringLiteral("UserData.xml")))
            return 2;
        work = std::make_unique<TStartOfWork>(shell, window, *widget, nullptr, nullptr);
        // The main window stands on the screen before the click, without the tree, as the main
        // form shows it.
        auto *panel = new QWidget(&window);
        window.setCentralWidget(panel);
        widget->setParent(panel);
        widget->setGeometry(0, 0, 300, 700);
        widget->setVisible(false);
        window.installEventFilter(&paintWatch);
        window.show();
        QElapsedTimer shown;
        shown.start();
        while (!painted && shown.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        window.removeEventFilter(&paintWatch);
        painted = false;
    } else if (step == QLatin1String("load")) {
        tree = std::make_unique<TNavigationTree>(*widget);
        store = std::make_unique<TUserDataStore>(*tree, QFileInfo(file).absolutePath(), dataRoot);
    }
    const double cpuBefore = UserDataLoadCpuMs();
    QElapsedTimer wall;
    wall.start();
    bool done = false;
    if (step == QLatin1String("parse")) {
        done = bool(document.load_file(QFile::encodeName(file).constData()));
    } else if (step == QLatin1String("load")) {
        store->BootStables();
        done = tree->HorseCount() > 0;
    } else if (step == QLatin1String("start")) {
        done = work->StartMainForm() && work->Tree().HorseCount() > 0;
        // Until the tree has been drawn with what was loaded.
        QElapsedTimer limit;
        limit.start();
        while (done && !painted && limit.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double wallMs = double(wall.nsecsElapsed()) / 1e6;
    const double cpuMs = UserDataLoadCpuMs() - cpuBefore;
    if (!done)
        return 3;
    std::printf("figures %.3f %.3f %.3f\n", UserDataLoadPeakMB(), wallMs, cpuMs);
    std::fflush(stdout);
    // The process ends here, without freeing what it loaded.
    std::_Exit(0);
}

// Writes the generated user of the given size once, as the store writes it.
QString WriteSizedUserDataFile(const QString &folder, int stables, int horses)
{
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, folder, folder + QStringLiteral("/Automatic"));
    for (auto &stable : bench::MakeUserStables({stables, horses, 10, 20}))
        tree.AddStableToTVAll(std::move(stable));
    if (!store.SaveStablesXML())
        bench::Fail("the generated user's data could not be saved");
    return store.UserDataFile();
}

// Keeps the calling thread to the first cores of those it may use; none changed for 0.
void KeepToFirstCores(int cores)
{
    cpu_set_t allowed, kept;
    CPU_ZERO(&kept);
    if (cores <= 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &kept);
            ++taken;
        }
    }
    sched_setaffinity(0, sizeof kept, &kept);
}

// The step in a fresh process, kept to the first cores it may use (every core for 0).
bool MeasureUserDataLoadStep(const QString &step, const QString &file, const QString &dataRoot,
                             UserDataLoadFigures &figures, int cores = 0)
{
    QProcess child;
    child.setChildProcessModifier([cores] { KeepToFirstCores(cores); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--load-step=") + step, QStringLiteral("--load-file=") + file,
                 QStringLiteral("--load-root=") + dataRoot});
    if (!child.waitForFinished(300000))
        return false;
    const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (words.size() != 4 || words[0] != "figures")
        return false;
    figures = {words[1].toDouble(), words[2].toDouble(), words[3].toDouble()};
    return true;
}

void PrintUserDataLoadRatio(const char *what, const std::vector<double> &measured, const std::vector<double> &baseline,
                            const char *unit, const char *baselineName, const char *goal)
{
    std::vector<double> ratios;
    for (size_t run = 0; run < measured.size(); ++run)
        ratios.push_back(measured[run] / baseline[run]);
    std::printf(
        "%-34s %9.1f %s (median %9.1f)  %-16s %8.1f %s (median %8.1f)  ratio min %.2f median %.2f max %.2f  goal %s\n",
        what, *std::min_element(measured.begin(), measured.end()), unit, UserDataBenchMedian(measured), baselineName,
        *std::min_element(baseline.begin(), baseline.end()), unit, UserDataBenchMedian(baseline),
        *std::min_element(ratios.begin(), ratios.end()), UserDataBenchMedian(ratios),
        *std::max_element(ratios.begin(), ratios.end()), goal);
}

// The figures of the load, its memory and the click on Start, each step in a fresh process, the
// steps interleaved and repeated.
void PrintUserDataLoadFigures(int stables, int horses, int runs)
{
    QTemporaryDir folder;
    const QString file = WriteSizedUserDataFile(folder.filePath(QStringLiteral("User")), stables, horses);
    const double fileMB = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
    std::vector<double> parseWall, parseCpu, parsePeak, loadWall, loadCpu, loadPeak, startWall;
    for (int run = 0; run < runs; ++run) {
        UserDataLoadFigures parse, load, start;
        const QString root = folder.filePath(QStringLiteral("Root%1").arg(run));
        if (!MeasureUserDataLoadStep(QStringLiteral("parse"), file, root, parse)
            || !MeasureUserDataLoadStep(QStringLiteral("load"), file, root, load)
            || !MeasureUserDataLoadStep(QStringLiteral("start"), file, root, start)) {
            std::printf("A measuring process failed.\n");
            return;
        }
        parseWall.push_back(parse.WallMs);
        parseCpu.push_back(parse.CpuMs);
        parsePeak.push_back(parse.PeakMB);
        loadWall.push_back(load.WallMs);
        loadCpu.push_back(load.CpuMs);
        loadPeak.push_back(load.PeakMB);
        startWall.push_back(start.WallMs);
    }
    std::printf("\nUser of %d stables x %d horses, %.1f MB; %d runs, each step in a fresh process\n", stables, horses,
                fileMB, runs);
    PrintUserDataLoadRatio("load (BootStables), wall clock", loadWall, parseWall, "ms", "bare parse", "within 2x");
    PrintUserDataLoadRatio("load (BootStables), CPU", loadCpu, parseCpu, "ms", "bare parse", "within 3x");
    PrintUserDataLoadRatio("peak memory of the load", loadPeak, parsePeak, "MB", "bare parse", "within 1.1x");
    PrintUserDataLoadRatio("click on Start to the tree shown", startWall, loadWall, "ms", "the load", "within 2x");
}

// The load and the bare parse with the process kept to one core and to two, each step in a fresh
// process, the steps interleaved: the load's helper threads follow the cores it may use.
void PrintFewCoresLoadFigures(int stables, int horses, int runs)
{
    QTemporaryDir folder;
    const QString file = WriteSizedUserDataFile(folder.filePath(QStringLiteral("User")), stables, horses);
    std::printf("\nUser of %d stables x %d horses on few cores; %d runs, each step in a fresh process\n", stables,
                horses, runs);
    for (const int cores : {1, 2}) {
        std::vector<double> parseWall, loadWall;
        for (int run = 0; run < runs; ++run) {
            UserDataLoadFigures parse, load;
            const QString root = folder.filePath(QStringLiteral("Cores%1Root%2").arg(cores).arg(run));
            if (!MeasureUserDataLoadStep(QStringLiteral("parse"), file, root, parse, cores)
                || !MeasureUserDataLoadStep(QStringLiteral("load"), file, root, load, cores)) {
                std::printf("A measuring process failed.\n");
                return;
            }
            parseWall.push_back(parse.WallMs);
            loadWall.push_back(load.WallMs);
        }
        const QByteArray what = QStringLiteral("load on %1 core(s), wall clock").arg(cores).toUtf8();
        PrintUserDataLoadRatio(what.constData(), loadWall, parseWall, "ms", "bare parse", "1x");
    }
}

// ---- The load and a bare parse in a warm process ----

// What a running program finds after its first load: malloc keeps what was freed, neither giving
// it back to the system nor mapping large blocks of its own, so that the second load and the
// second parse both reuse pages already touched.
void KeepFreedMemory()
{
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}

struct WarmStepTimes
{
    std::vector<double> WallMs, CpuMs, PageFaults;
};

// The page faults of this process so far (of every thread): a step that is warm takes few, a step
// on fresh pages one per page it writes.
double UserDataLoadPageFaults()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt + usage.ru_majflt);
}

// Times the step's wall-clock and CPU time (of every thread) into times, with its page faults.
template <typename Step>
void TimeWarmStep(Step &&step, WarmStepTimes &times)
{
    const double faultsBefore = UserDataLoadPageFaults();
    const double cpuBefore = UserDataLoadCpuMs();
    QElapsedTimer wall;
    wall.start();
    step();
    times.WallMs.push_back(double(wall.nsecsElapsed()) / 1e6);
    times.CpuMs.push_back(UserDataLoadCpuMs() - cpuBefore);
    times.PageFaults.push_back(UserDataLoadPageFaults() - faultsBefore);
}

// The load (BootStables into a fresh tree) and a bare parse of its file, each once before the
// rounds, then in turn round after round, in this process.
void PrintWarmLoadFigures(int stables, int horses, int rounds)
{
    QTemporaryDir folder;
    const QString file = WriteSizedUserDataFile(folder.filePath(QStringLiteral("User")), stables, horses);
    const QByteArray path = QFile::encodeName(file);
    const QString root = folder.filePath(QStringLiteral("Root"));
    WarmStepTimes parse, load;
    const auto parseOnce = [&path, &parse] {
        pugi::xml_document document;
        TimeWarmStep(
            [&] {
                if (!document.load_file(path.constData()))
                    bench::Fail("the bare parse failed");
            },
            parse);
    };
    const auto loadOnce = [&] {
        QTreeWidget widget;
        TNavigationTree tree(widget);
        TUserDataStore store(tree, QFileInfo(file).absolutePath(), root);
        TimeWarmStep([&store] { store.BootStables(); }, load);
        if (tree.HorseCount() == 0)
            bench::Fail("the load brought no horse");
    };
    loadOnce();
    parseOnce();
    parse = {};
    load = {};
    for (int round = 0; round < rounds; ++round) {
        parseOnce();
        loadOnce();
    }
    std::printf("\nUser of %d stables x %d horses in a warm process (after a first load and parse), %d rounds\n",
                stables, horses, rounds);
    PrintUserDataLoadRatio("warm load, wall clock", load.WallMs, parse.WallMs, "ms", "warm bare parse", "within 2x");
    PrintUserDataLoadRatio("warm load, CPU", load.CpuMs, parse.CpuMs, "ms", "warm bare parse", "within 3x");
    std::printf("page faults, median: warm load %.0f, warm bare parse %.0f (both sides warm: few on each)\n",
                UserDataBenchMedian(load.PageFaults), UserDataBenchMedian(parse.PageFaults));
}

// The warm figures come from a process of their own, so that the malloc settings they need touch no
// other measurement.
void RunWarmLoadProcess(int stables, int horses)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--warm-users=%1x%2").arg(stables).arg(horses)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        std::printf("The warm measuring process failed.\n");
}

// The value of "--name=value" among the arguments; empty when absent.
QString UserDataLoadArgument(int argc, char **argv, const char *name)
{
    const QByteArray prefix = QByteArray("--") + name + '=';
    for (int index = 1; index < argc; ++index)
        if (std::strncmp(argv[index], prefix.constData(), size_t(prefix.size())) == 0)
            return QString::fromLocal8Bit(argv[index] + prefix.size());
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    AppContext context;
    if (const QString step = UserDataLoadArgument(argc, argv, "load-step"); !step.isEmpty())
        return RunUserDataLoadStep(step, UserDataLoadArgument(argc, argv, "load-file"),
                                   UserDataLoadArgument(argc, argv, "load-root"));
    if (const QStringList warm = UserDataLoadArgument(argc, argv, "warm-users").split(QLatin1Char('x'));
        warm.size() == 2) {
        KeepFreedMemory();
        PrintWarmLoadFigures(warm[0].toInt(), warm[1].toInt(), 7);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const QStringList size = UserDataLoadArgument(argc, argv, "load-users").split(QLatin1Char('x'));
    const int stables = size.size() == 2 ? size[0].toInt() : 100;
    const int horses = size.size() == 2 ? size[1].toInt() : 20;
    PrintUserDataLoadFigures(stables, horses, 5);
    PrintFewCoresLoadFigures(stables, horses, 5);
    RunWarmLoadProcess(stables, horses);
    return 0;
}
