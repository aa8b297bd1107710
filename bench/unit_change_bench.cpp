// A change of the energy unit (MJ to MCal and back) on the energy and protein page in a user of
// 400 stables x 20 horses (each horse with 10 feed lines and 20 weights), the program's input watch
// installed: how long the click holds the main thread, and the longest hold of the main thread by
// the autosave tick after it (its own call or one of its steps from the event loop), which makes
// every stable anew in steps. The yardstick is one stable's part made whole at once, the work a
// step made before it made a stable a horse at a time. Each work in turn in each round; minimum,
// median and maximum of the rounds, and the ratios to the yardstick round by round.

#include "bench_failure.h"
#include "generated_user_data.h"
#include "interleaved_rounds.h"
#include "offscreen_benchmarks.h"
#include "tick_hold.h"

#include "horses/stable.h"
#include "nutrition/nutrition_context.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"
#include "shell/user_input_watch.h"
#include "windows/preferences_energy_protein.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 7;
constexpr double GoalMs = 16.0;

double ElapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A click as the window system gives it: the input watch sees the press and the release.
void ClickWithMouse(QWidget &widget)
{
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

// The tick after the change: the longest the main thread is held, by the tick's call or by one
// turn of the event loop while its steps run.
double LongestTickHold(TUserDataStore &store)
{
    store.NoSaves = 1;
    const double longest = bench::LongestHoldOfSteppedTick(store);
    store.WaitForTickWrite();
    return longest;
}

void PrintFigures(const char *what, const std::vector<double> &times)
{
    const bench::RoundFigures figures = bench::roundFiguresOf(times);
    std::printf("  %-52s min %8.3f  median %8.3f  max %8.3f ms  | goal under %.0f ms\n", what, figures.minimum,
                figures.median, figures.maximum, GoalMs);
}

void PrintRatios(const char *what, const std::vector<double> &times, const std::vector<double> &yardstick)
{
    const bench::RoundFigures ratios = bench::roundRatiosOf(times, yardstick);
    std::printf("  %-52s min %7.2fx  median %7.2fx  max %7.2fx\n", what, ratios.minimum, ratios.median,
                ratios.maximum);
}

void BM_UnitChange(benchmark::State &state)
{
    NutritionContext &nutrition = Nutrition();
    if (!nutrition.RequirementSystem.LoadFromXMLFile(
            QStringLiteral(VANDREL_RESOURCES_DIR "/VandrelT3Requirements.xml")))
        bench::Fail("the requirement systems could not be read");
    QTemporaryDir folder;
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, folder.filePath(QStringLiteral("UserData")),
                         folder.filePath(QStringLiteral("Automatic")));
    store.TickWritesWait = false;
    for (auto &stable : bench::MakeUserStables({400, 20, 10, 20}))
        tree.AddStableToTVAll(std::move(stable));
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    TUserInputWatch watch(store);
    watch.SetNavigationTree(&tree);
    qApp->installEventFilter(&watch);
    TEnergyProteinPage page;
    page.show();
    page.Fill();
    QCoreApplication::processEvents();
    auto *megacalories = page.findChild<QAbstractButton *>(QStringLiteral("rgEnergyUnit0"));
    auto *megajoules = page.findChild<QAbstractButton *>(QStringLiteral("rgEnergyUnit1"));
    if (!megacalories || !megajoules)
        bench::Fail("the page has no energy unit buttons");
    TStable &yardstickStable = *tree.Stables().at(tree.Stables().size() / 2);

    for (auto _ : state) {
        std::vector<double> click, tick, yardstick;
        for (int round = 0; round < 2 * Rounds; ++round) {
            QAbstractButton &button = round % 2 == 0 ? *megacalories : *megajoules;
            QElapsedTimer timer;
            timer.start();
            ClickWithMouse(button);
            QCoreApplication::processEvents();
            const double clickMs = ElapsedMs(timer);
            if (!store.AllStablesMarkedChanged())
                bench::Fail("the click did not mark every stable");
            const double tickMs = LongestTickHold(store);
            timer.restart();
            std::string bytes;
            if (!TUserDataStore::MakeStablePart(yardstickStable, bytes))
                bench::Fail("a stable's part could not be made");
            const double yardstickMs = ElapsedMs(timer);
            // The first round of each direction warms up; the rounds after it are counted.
            if (round >= 2) {
                click.push_back(clickMs);
                tick.push_back(tickMs);
                yardstick.push_back(yardstickMs);
            }
        }
        std::printf("\n Change of the energy unit, 400 x 20 (%d interleaved rounds, MCal and MJ in turn):\n",
                    int(click.size()));
        PrintFigures("the click: main thread held", click);
        PrintFigures("the tick after it: main thread's longest hold", tick);
        std::printf("  %-52s min %8.3f  median %8.3f  max %8.3f ms\n", "yardstick: one stable's part made whole",
                    bench::roundFiguresOf(yardstick).minimum, bench::roundFiguresOf(yardstick).median,
                    bench::roundFiguresOf(yardstick).maximum);
        PrintRatios("the click / yardstick", click, yardstick);
        PrintRatios("the tick's longest hold / yardstick", tick, yardstick);
        state.counters["click_median_ms"] = bench::roundFiguresOf(click).median;
        state.counters["tick_hold_max_ms"] = bench::roundFiguresOf(tick).maximum;
    }
    qApp->removeEventFilter(&watch);
}
BENCHMARK(BM_UnitChange)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return bench::RunOffscreenBenchmarks(argc, argv);
}
