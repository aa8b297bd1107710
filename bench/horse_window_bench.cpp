// The horse window on a horse with a 20-line ration over a merged collection of 5,000 generated
// feeds, under the shipped requirement data: opening the window (the overview with its short
// requirement and ration tables, which follow the window's first paint) and closing it again, and
// the refresh of the requirements page after one change of the ration. Then, in interleaved
// rounds, the opening against its yardstick (a window with the same rows of tabs and empty pages,
// placed the same way), until the window is first drawn and until its overview is whole, the
// longest turn of the event loop between the two, and the raising of an open horse window behind
// another, the change of the energy unit (MJ and MCal in turn) with three horse windows open, and
// the opening of a window from the tree, which cascades the windows, with two and with nine horse
// windows open, each beside its goal. Runs on the offscreen platform, in the program's style; with
// --show it opens the window on that horse in a main window on the screen instead, to look at.
#include "bench_failure.h"
#include "generated_feed_collection.h"
#include "interleaved_rounds.h"

#include "foundation/app_context.h"
#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "presentation/change_notifier.h"
#include "shell/child_windows.h"
#include "widgets/deferred_standard_icons.h"
#include "widgets/window_registry.h"
#include "windows/horse/horse_window.h"
#include "windows/horse/horse_window_registry.h"
#include "windows/horse/overview_page.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <utility>

namespace {
constexpr int LinesPerRation = 20;

void bootRequirementData(const QString &folder)
{
    const QDir target(folder);
    for (const char *name : {"VandrelT3Requirements.xml", "UtilityClassData.xml", "NutrientOrganizer.xml"}) {
        if (!QFile::copy(QStringLiteral(VANDREL_RESOURCES_DIR "/") + QLatin1String(name),
                         target.filePath(QLatin1String(name))))
            throw std::runtime_error("cannot copy the requirement data");
    }
    NutritionContext &nutrition = Nutrition();
    InitializeNutrientOrganizer(nutrition, folder, folder);
    if (!BootT3Requirementsystem(nutrition, 44, folder, folder))
        throw std::runtime_error("the requirement data do not load");
    InitializeVandrelUtilitiesObject(nutrition, folder, DefaultRequirementSetName);
    nutrition.UserRequirementSetup.SetEnergyOutput(T3EnergyObject(QStringLiteral("DE MJ 1 CP")));
    nutrition.UserRequirementSetup.SetProteinOutput(T3ProteinObject(QStringLiteral("DE MJ 1 CP")));
    nutrition.UserSettings.UserNutrients().InitializeDefault(nutrition.NutrientOrganizer);
    nutrition.FeedSystem.GGlobalFeedCollection = bench::GenerateCollection();
    nutrition.FeedSystem.BuildMergedFeedCollection();
}

// A 500 kg warmblood mare at maintenance, fed 20 of the generated feeds.
std::unique_ptr<THorse> makeHorse(const QString &name = QStringLiteral("Bella"))
{
    auto horse = THorse::Create(std::make_unique<TFeedList>(QStringLiteral("Ration")));
    horse->HorseName = name;
    horse->Breed.GlobalName = QStringLiteral("Warmblood");
    horse->Breed.MaleWeight = 600;
    horse->Breed.FemaleWeight = 550;
    horse->Breed.BloodType = TBloodType::btWarmBlood;
    horse->Data.Sex = TSex::seFemale;
    horse->Data.AnimalCategory = TAnimalCategory::acMaintenance;
    horse->Data.BirthDate = Today() - 8 * 365;
    horse->Data.GestationLength = 340;
    horse->Data.BodyConditionFactor = 1;
    horse->Data.UserDefPastureQualityFactor = 1;
    horse->BodyWeights.Add(TWeight::Registered, 500, Today() - 30);
    for (int line = 0; line < LinesPerRation; ++line)
        horse->FeedList()->Add(1 + line * 97, TFeedInfo(1.0, 0.5 + line * 0.1));
    return horse;
}

// The goals: a horse window opens in at most twice its yardstick's time, and an open one comes to
// the front within a frame of a 60 Hz screen.
constexpr double OpeningGoal = 2.0;
constexpr double RaisingGoalMilliseconds = 16.0;
constexpr int Rounds = 15;

// The yardstick of the opening: a window with the horse window's two rows of tabs, the feeding
// tabs on the main row's feeding page, in a scroll area, and nothing on any page.
class EmptyPagesWindow : public QWidget, public ObjectWindow
{
public:
    EmptyPagesWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Bella  (Yardstick)"));
        auto *main = new QTabWidget;
        QWidget *feeding = nullptr;
        for (const char *name : {"tsHorseOverview", "tsHorseProperties", "tsBodyWeight", "tsFeedsAndfeeding", "tsDiary",
                                 "tsTreatments", "tsHorseReports"}) {
            auto *page = new QWidget;
            main->addTab(page, QLatin1String(name));
            if (qstrcmp(name, "tsFeedsAndfeeding") == 0)
                feeding = page;
        }
        auto *feedingPages = new QTabWidget(feeding);
        (new QVBoxLayout(feeding))->addWidget(feedingPages);
        for (const char *name : {"tsRequirements", "tsSelectFeeds", "tsAllocateFeed", "tsRation", "tsNutrientGraphics",
                                 "tsMealSheet", "tsOptimize"})
            feedingPages->addTab(new QWidget, QLatin1String(name));
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(main);
        (new QVBoxLayout(this))->addWidget(scroll);
    }

    void WriteEdits() override {}
    bool KeepEdits() override { return true; }
    void FocusName() override {}
    void TakeNewName(const QString &) override {}
};

struct Bench
{
    QMdiArea area;
    TWindowRegistry windows{area};
    TChangeNotifier changes;
    THorseWindowRegistry registry{windows, nullptr, &changes};
    std::unique_ptr<THorse> horse = makeHorse();
    // The horses of the windows open beside Bella's while the energy unit changes.
    std::unique_ptr<THorse> others[2] = {makeHorse(QStringLiteral("Cora")), makeHorse(QStringLiteral("Dina"))};
};
Bench *TheBench = nullptr;

const TWindowKey YardstickKey{TWindowKind::Stable, 1};
// The size the horse window asks for where the area has room.
constexpr QSize HorseWindowRoomySize(1000, 720);

// What the event loop does for a window that just opened or came to the front: its layout and
// its first painting.
void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The overview of the horse's open window.
const THorseOverviewPage &overviewOf(THorse &horse)
{
    TfrmHorse *window = TheBench->registry.HorseWindow(horse);
    const auto *overview =
        window ? window->findChild<THorseOverviewPage *>(QStringLiteral("tsHorseOverview")) : nullptr;
    if (!overview)
        bench::Fail("the horse window has no overview");
    return *overview;
}

double millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One turn of the event loop; how long it held the thread, in milliseconds.
double timedTurn()
{
    return millisecondsOf([] { QApplication::processEvents(); });
}

// The longest of that many turns of the event loop, in milliseconds.
double longestOfTurns(int turns)
{
    double longest = 0;
    for (int turn = 0; turn < turns; ++turn)
        longest = std::max(longest, timedTurn());
    return longest;
}

// The turns of the event loop after the window's first paint, until the overview shows its short
// reports; the longest of them in milliseconds.
double fillOverview(THorse &horse)
{
    const THorseOverviewPage &overview = overviewOf(horse);
    double longest = 0;
    QElapsedTimer clock;
    clock.start();
    while (overview.TablesWaiting()) {
        if (clock.elapsed() > 5000)
            bench::Fail("the overview did not show its short reports");
        longest = std::max(longest, timedTurn());
    }
    return longest;
}

// The time from its making until the end of the first drawing of the area that painted a window
// it is told of: the moment the window shows on the screen. Work the event loop does after that
// drawing, in the same call, is not counted.
class FirstDrawing : public QObject
{
public:
    explicit FirstDrawing(std::function<bool(const QWidget &)> isWindow) : m_isWindow(std::move(isWindow))
    {
        QApplication::instance()->installEventFilter(this);
        m_clock.start();
    }
    ~FirstDrawing() override { QApplication::instance()->removeEventFilter(this); }

    // In milliseconds; fails when the window has not been drawn.
    double milliseconds() const
    {
        if (m_drawnAt < 0)
            bench::Fail("the window was not drawn");
        return double(m_drawnAt) / 1e6;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_drawnAt >= 0)
            return false;
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            m_painted = m_painted || m_isWindow(*static_cast<QWidget *>(watched));
        if (!isAreasDrawing(*watched, event->type()))
            return false;
        // The area draws what is due and puts it on the screen.
        watched->event(event);
        if (m_painted)
            m_drawnAt = m_clock.nsecsElapsed();
        return true;
    }

private:
    // An event on which the area draws: its request to draw what changed, or its screen window's
    // showing or drawing.
    static bool isAreasDrawing(const QObject &watched, QEvent::Type type)
    {
        const QMdiArea &area = TheBench->area;
        if (&watched == &area)
            return type == QEvent::UpdateRequest;
        return &watched == area.windowHandle() && (type == QEvent::Expose || type == QEvent::Paint);
    }

    std::function<bool(const QWidget &)> m_isWindow;
    QElapsedTimer m_clock;
    bool m_painted = false;
    qint64 m_drawnAt = -1;
};

// Whether a widget is, or lies in, a window of the given kind.
template <typename Window>
bool liesIn(const QWidget &widget)
{
    for (const QWidget *piece = &widget; piece; piece = piece->parentWidget())
        if (dynamic_cast<const Window *>(piece))
            return true;
    return false;
}

// The opening of a horse window: until it is first drawn, the longest turn of the event loop after
// that until its overview is whole, and the whole time.
struct OpeningTimes
{
    double firstPaint = 0;
    double longestLaterTurn = 0;
    double whole = 0;
};

OpeningTimes openHorseWindowTimed()
{
    OpeningTimes times;
    QElapsedTimer clock;
    clock.start();
    FirstDrawing drawing(liesIn<TfrmHorse>);
    TheBench->horse->ShowfrmHorseInfo(TheBench->registry);
    settle();
    times.firstPaint = drawing.milliseconds();
    times.longestLaterTurn = fillOverview(*TheBench->horse);
    times.whole = double(clock.nsecsElapsed()) / 1e6;
    return times;
}

void openHorseWindow()
{
    (void)openHorseWindowTimed();
}

void closeHorseWindow()
{
    THorse &horse = *TheBench->horse;
    horse.ChecksumStart = horse.CheckSumNow();
    TheBench->registry.CloseHorseWindow(horse);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (TheBench->registry.IsHorseWindowOpen(horse))
        bench::Fail("the horse window did not close");
    // The area's repaint after the close is the close's work, not the next opening's.
    settle();
}

// Until the yardstick is first drawn, in milliseconds; it has nothing to do after that.
double openYardstick()
{
    FirstDrawing drawing(liesIn<EmptyPagesWindow>);
    auto *window = new EmptyPagesWindow;
    TheBench->windows.Add(YardstickKey, window, *window, HorseWindowRoomySize);
    settle();
    return drawing.milliseconds();
}

void closeYardstick()
{
    TheBench->windows.Close(YardstickKey);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

// Opening the horse window against its yardstick, round by round; each window is closed again
// outside the time.
void PrintOpeningAgainstYardstick()
{
    // The first of each opening reads what the run keeps (fonts, pictures): outside the rounds.
    openHorseWindow();
    closeHorseWindow();
    openYardstick();
    closeYardstick();
    std::vector<double> firstPaint;
    std::vector<double> laterTurn;
    std::vector<double> whole;
    std::vector<double> yardstick;
    for (int round = 0; round < Rounds; ++round) {
        const OpeningTimes times = openHorseWindowTimed();
        firstPaint.push_back(times.firstPaint);
        laterTurn.push_back(times.longestLaterTurn);
        whole.push_back(times.whole);
        closeHorseWindow();
        yardstick.push_back(openYardstick());
        closeYardstick();
    }
    const bench::RoundFigures yardstickTimes = bench::roundFiguresOf(yardstick);
    std::printf("Opening a horse window, %d interleaved rounds (min / median / max):\n", Rounds);
    std::printf("  a window of the same tabs with empty pages, until first drawn: %.1f / %.1f / %.1f ms\n",
                yardstickTimes.minimum, yardstickTimes.median, yardstickTimes.maximum);
    const auto print = [&](const char *what, const std::vector<double> &times) {
        const bench::RoundFigures figures = bench::roundFiguresOf(times);
        const bench::RoundFigures ratio = bench::roundRatiosOf(times, yardstick);
        std::printf("  %s: %.1f / %.1f / %.1f ms; ratio %.2fx / %.2fx / %.2fx (goal: %.1fx or less)\n", what,
                    figures.minimum, figures.median, figures.maximum, ratio.minimum, ratio.median, ratio.maximum,
                    OpeningGoal);
    };
    print("the horse window, until first drawn", firstPaint);
    print("the horse window, until its overview is whole", whole);
    const bench::RoundFigures later = bench::roundFiguresOf(laterTurn);
    std::printf("  the longest turn of the event loop between the two: %.1f / %.1f / %.1f ms (goal: under %.0f ms)\n",
                later.minimum, later.median, later.maximum, RaisingGoalMilliseconds);
}

// Bringing the open horse window to the front from behind another window, as a double click on its
// horse in the tree does; the other window is brought back to the front outside the time.
void PrintRaisingOpenWindow()
{
    openHorseWindow();
    openYardstick();
    QMdiSubWindow *horseFrame = TheBench->registry.HorseSubWindow(*TheBench->horse);
    std::vector<double> raising;
    for (int round = 0; round < Rounds; ++round) {
        if (TheBench->area.activeSubWindow() == horseFrame)
            bench::Fail("the horse window was in front before it was raised");
        raising.push_back(millisecondsOf(openHorseWindow));
        if (TheBench->area.activeSubWindow() != horseFrame)
            bench::Fail("the horse window did not come to the front");
        TheBench->windows.BringToFront(YardstickKey);
        settle();
    }
    closeYardstick();
    closeHorseWindow();
    const bench::RoundFigures times = bench::roundFiguresOf(raising);
    std::printf("Raising an open horse window behind another, %d rounds: %.2f / %.2f / %.2f ms (min / median / max; "
                "goal: under %.0f ms)\n",
                Rounds, times.minimum, times.median, times.maximum, RaisingGoalMilliseconds);
}

// The energy unit changed (MJ and MCal in turn) and announced as the main window's choice of a
// requirement country announces it, with three horse windows open on their overviews: the longest
// the main thread is held, by the announcement or by a turn of the event loop after it, until the
// event loop has nothing left to do. The yardstick is the longest turn of as many turns of an
// event loop with nothing to do.
void PrintUnitChangeWithOpenWindows()
{
    std::vector<THorse *> horses = {TheBench->horse.get(), TheBench->others[0].get(), TheBench->others[1].get()};
    for (THorse *horse : horses) {
        horse->ShowfrmHorseInfo(TheBench->registry);
        settle();
        (void)fillOverview(*horse);
    }
    NutritionContext &nutrition = Nutrition();
    std::vector<double> announcement, laterTurn, yardstick;
    for (int round = 0; round < 2 * Rounds; ++round) {
        const QString unit = round % 2 == 0 ? QStringLiteral("DE MCal 1 CP") : QStringLiteral("DE MJ 1 CP");
        nutrition.UserRequirementSetup.SetEnergyOutput(T3EnergyObject(unit));
        QElapsedTimer clock;
        clock.start();
        TheBench->changes.AnnounceRequirementCountryChanged();
        const double announced = double(clock.nsecsElapsed()) / 1e6;
        // A handful of turns more than the change takes; the last ones find nothing to do.
        const double later = longestOfTurns(20);
        const double idle = longestOfTurns(20);
        // The first round of each direction warms up; the rounds after it are counted.
        if (round >= 2) {
            announcement.push_back(announced);
            laterTurn.push_back(later);
            yardstick.push_back(idle);
        }
    }
    for (THorse *horse : horses) {
        horse->ChecksumStart = horse->CheckSumNow();
        TheBench->registry.CloseHorseWindow(*horse);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    const auto print = [](const char *what, const std::vector<double> &times) {
        const bench::RoundFigures figures = bench::roundFiguresOf(times);
        std::printf("  %s: %.2f / %.2f / %.2f ms (goal: under %.0f ms)\n", what, figures.minimum, figures.median,
                    figures.maximum, RaisingGoalMilliseconds);
    };
    std::printf(
        "A change of the energy unit with three horse windows open, %d interleaved rounds (min / median / max):\n",
        int(announcement.size()));
    print("the longest turn of an idle event loop (yardstick)", yardstick);
    print("the announcement of the change, in the windows' own calls", announcement);
    print("the longest turn of the event loop after it", laterTurn);
}

// More turns than a cascade of ten windows and the overview's tables take; the last ones find
// nothing to do.
constexpr int TurnsAfterOpening = 30;

// An opening from the tree, which cascades the windows after it: the turn that opens the window
// and draws it, and the longest turn of the event loop after it.
struct CascadedOpening
{
    double opening = 0;
    double longestLaterTurn = 0;
};

CascadedOpening openAndCascadeTimed(const std::function<void()> &open)
{
    CascadedOpening times;
    times.opening = millisecondsOf([&open] {
        open();
        CascadeChildWindows(TheBench->area);
        settle();
    });
    times.longestLaterTurn = longestOfTurns(TurnsAfterOpening);
    return times;
}

// Closes a window opened from the tree and lets the cascade of the others end, outside the time.
void closeAndCascade(const std::function<void()> &close)
{
    close();
    CascadeChildWindows(TheBench->area);
    (void)longestOfTurns(TurnsAfterOpening);
}

// Opening a horse window from the tree with other horse windows open, each with its 20-line ration,
// against opening the yardstick window there, round by round: the opening's turn and the longest
// turn after it, in which the windows behind take their places in the cascade.
void PrintOpeningAmongOpenWindows(int othersOpen)
{
    std::vector<std::unique_ptr<THorse>> others;
    for (int i = 0; i < othersOpen; ++i) {
        others.push_back(makeHorse(QStringLiteral("Other %1").arg(i + 1)));
        THorse &other = *others.back();
        (void)openAndCascadeTimed([&other] { other.ShowfrmHorseInfo(TheBench->registry); });
    }
    const auto openHorse = [] { TheBench->horse->ShowfrmHorseInfo(TheBench->registry); };
    const auto openEmptyPages = [] {
        auto *window = new EmptyPagesWindow;
        TheBench->windows.Add(YardstickKey, window, *window, HorseWindowRoomySize);
    };
    closeAndCascade([&] { (void)openAndCascadeTimed(openHorse), closeHorseWindow(); });
    std::vector<double> opening, laterTurn, yardstick, yardstickLaterTurn;
    for (int round = 0; round < Rounds; ++round) {
        const CascadedOpening horse = openAndCascadeTimed(openHorse);
        closeAndCascade(closeHorseWindow);
        const CascadedOpening empty = openAndCascadeTimed(openEmptyPages);
        closeAndCascade(closeYardstick);
        opening.push_back(horse.opening);
        laterTurn.push_back(horse.longestLaterTurn);
        yardstick.push_back(empty.opening);
        yardstickLaterTurn.push_back(empty.longestLaterTurn);
    }
    for (const std::unique_ptr<THorse> &other : others) {
        other->ChecksumStart = other->CheckSumNow();
        TheBench->registry.CloseHorseWindow(*other);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
    std::printf("Opening a window from the tree with %d horse windows open, then cascaded, %d interleaved rounds "
                "(min / median / max):\n",
                othersOpen, Rounds);
    const auto print = [](const char *what, const std::vector<double> &times) {
        const bench::RoundFigures figures = bench::roundFiguresOf(times);
        std::printf("  %s: %.1f / %.1f / %.1f ms\n", what, figures.minimum, figures.median, figures.maximum);
    };
    print("the yardstick window's opening turn", yardstick);
    print("the longest turn after the yardstick's", yardstickLaterTurn);
    const bench::RoundFigures figures = bench::roundFiguresOf(opening);
    const bench::RoundFigures ratio = bench::roundRatiosOf(opening, yardstick);
    std::printf("  the horse window's opening turn: %.1f / %.1f / %.1f ms; ratio %.2fx / %.2fx / %.2fx (goal: %.1fx or "
                "less)\n",
                figures.minimum, figures.median, figures.maximum, ratio.minimum, ratio.median, ratio.maximum,
                OpeningGoal);
    const bench::RoundFigures later = bench::roundFiguresOf(laterTurn);
    std::printf("  the longest turn after the horse window's: %.1f / %.1f / %.1f ms (goal: under %.0f ms)\n",
                later.minimum, later.median, later.maximum, RaisingGoalMilliseconds);
}

void OpenAndCloseHorseWindow(benchmark::State &state)
{
    for (auto _ : state) {
        openHorseWindow();
        closeHorseWindow();
    }
}

void RequirementsPageRefreshAfterOneChange(benchmark::State &state)
{
    THorse &horse = *TheBench->horse;
    horse.ShowfrmHorseInfo(TheBench->registry);
    TfrmHorse *window = TheBench->registry.HorseWindow(horse);
    window->ShowMainPage(THorseTab::tsFeedsAndfeeding);
    TFeedInfo &line = *horse.FeedList()->GetInfo(horse.FeedList()->GetFirstFeedID());
    double kilo = line.Kilo();
    for (auto _ : state) {
        kilo = kilo > 3 ? 0.5 : kilo + 0.1;
        line.SetKilo(kilo);
        window->ShowFeedingPage(THorseTab::tsRequirements);
    }
    horse.ChecksumStart = horse.CheckSumNow();
    TheBench->registry.CloseHorseWindow(horse);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void OpenAndCloseYardstickWindow(benchmark::State &state)
{
    for (auto _ : state) {
        openYardstick();
        closeYardstick();
    }
}

BENCHMARK(OpenAndCloseHorseWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndCloseYardstickWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(RequirementsPageRefreshAfterOneChange)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDeferredStandardIconStyle(); // as the program does
    QTemporaryDir root;
    AppContext context;
    LogPrompter prompter;
    context.prompter = &prompter;
    context.folders.DocumentsFolder = root.filePath(QStringLiteral("My Documents"));
    context.folders.CommonDocumentsFolder = root.filePath(QStringLiteral("Common Documents"));
    context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
    QDir().mkpath(root.filePath(QStringLiteral("requirements")));
    bootRequirementData(root.filePath(QStringLiteral("requirements")));
    Bench bench;
    bench.area.resize(1200, 850);
    if (argc > 1 && qstrcmp(argv[1], "--show") == 0) {
        bench.area.setWindowTitle(QStringLiteral("Vandrel"));
        bench.area.showMaximized();
        bench.horse->ShowfrmHorseInfo(bench.registry);
        const int result = app.exec();
        bench.horse->ChecksumStart = bench.horse->CheckSumNow();
        return result;
    }
    bench.area.show();
    TheBench = &bench;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintOpeningAgainstYardstick();
    PrintRaisingOpenWindow();
    PrintUnitChangeWithOpenWindows();
    PrintOpeningAmongOpenWindows(2);
    PrintOpeningAmongOpenWindows(9);
    TheBench = nullptr;
    return 0;
}
