// The time from starting the program to its main window on the screen, on a fresh data root and
// off line, against a bare Qt program that shows an empty QMainWindow, measured in the same run.
// Both show their windows on the display when there is one, else on the offscreen platform; each iteration starts a new process in a new, empty home
// folder and ends it once the window is shown.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace {
std::map<std::string, double> meanSeconds;

// Starts program in a fresh home folder and waits for "main window shown" on its error output;
// the seconds that took, or a negative value when the program did not get there.
double timeToMainWindow(const QString &program)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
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
    process.start(program, {});
    QByteArray output;
    while (!output.contains("main window shown") && process.waitForReadyRead(20000))
        output += process.readAll();
    const auto end = std::chrono::steady_clock::now();
    process.kill();
    process.waitForFinished(5000);
    if (!output.contains("main window shown"))
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

void measure(benchmark::State &state, const char *name, const QString &program)
{
    double total = 0;
    for (auto _ : state) {
        const double seconds = timeToMainWindow(program);
        if (seconds < 0) {
            state.SkipWithError("the main window was not shown");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    meanSeconds[name] = total / double(state.iterations());
}

void StartVandrel(benchmark::State &state)
{
    measure(state, "vandrel", QStringLiteral(VANDREL_PROGRAM));
}

void StartBareQtWindow(benchmark::State &state)
{
    measure(state, "bare", QStringLiteral(VANDREL_BARE_WINDOW));
}

BENCHMARK(StartBareQtWindow)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StartVandrel)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (meanSeconds.count("vandrel") && meanSeconds.count("bare") && meanSeconds["bare"] > 0)
        std::printf("Start to main window: Vandrel %.0f ms, bare Qt window %.0f ms, ratio %.2f (goal: at most 1.5)\n",
                    meanSeconds["vandrel"] * 1000, meanSeconds["bare"] * 1000,
                    meanSeconds["vandrel"] / meanSeconds["bare"]);
    return 0;
}
