// The horse window on a horse with a 20-line ration over a merged collection of 5,000 generated
// feeds, under the shipped requirement data: opening the window (the overview with its short
// requirement and ration tables) and closing it again, and the refresh of the requirements page
// after one change of the ration. Runs on the offscreen platform; with --show it opens the window
// on that horse in a main window on the screen instead, to look at.
#include "generated_feed_collection.h"

#include "foundation/app_context.h"
#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "windows/horse/horse_window.h"
#include "widgets/window_registry.h"
#include "windows/horse/horse_window_registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <stdexcept>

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
std::unique_ptr<THorse> makeHorse()
{
    auto horse = THorse::Create(std::make_unique<TFeedList>(QStringLiteral("Ration")));
    horse->HorseName = QStringLiteral("Bella");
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

struct Bench
{
    QMdiArea area;
    TWindowRegistry windows{area};
    THorseWindowRegistry registry{windows, nullptr};
    std::unique_ptr<THorse> horse = makeHorse();
};
Bench *TheBench = nullptr;

void OpenAndCloseHorseWindow(benchmark::State &state)
{
    THorse &horse = *TheBench->horse;
    for (auto _ : state) {
        horse.ShowfrmHorseInfo(TheBench->registry);
        horse.ChecksumStart = horse.CheckSumNow();
        TheBench->registry.CloseHorseWindow(horse);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

BENCHMARK(OpenAndCloseHorseWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(RequirementsPageRefreshAfterOneChange)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
    TheBench = nullptr;
    return 0;
}
