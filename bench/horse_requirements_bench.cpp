// Requirements and ratings of every nutrient of the requirement list for 1,000 horses of every
// category, each with a 20-line ration in its own feed list over a merged collection of 5,000
// generated feeds: the work of the requirement pages and the stable reports.
#include "generated_feed_collection.h"

#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>

namespace {

constexpr int HorseCount = 1000;
constexpr int LinesPerRation = 20;

// The shipped requirement data, booted once from a copy of resources/.
const QStringList &requirementList()
{
    static const QStringList nutrients = [] {
        static QTemporaryDir folder;
        const QDir target(folder.path());
        for (const char *name : {"VandrelT3Requirements.xml", "UtilityClassData.xml", "NutrientOrganizer.xml"}) {
            if (!QFile::copy(QStringLiteral(VANDREL_RESOURCES_DIR "/") + QLatin1String(name),
                             target.filePath(QLatin1String(name))))
                throw std::runtime_error("cannot copy the requirement data");
        }
        NutritionContext &nutrition = Nutrition();
        InitializeNutrientOrganizer(nutrition, folder.path(), folder.path());
        if (!BootT3Requirementsystem(nutrition, 44, folder.path(), folder.path()))
            throw std::runtime_error("the requirement data do not load");
        InitializeVandrelUtilitiesObject(nutrition, folder.path(), DefaultRequirementSetName);
        nutrition.UserRequirementSetup.SetEnergyOutput(T3EnergyObject(QStringLiteral("DE MJ 1 CP")));
        nutrition.UserRequirementSetup.SetProteinOutput(T3ProteinObject(QStringLiteral("DE MJ 1 CP")));
        QStringList list;
        nutrition.NutrientOrganizer.NutrientSchemas.GetNutrientSchema(TNutrientSchemas::RequirementlistName)
            .GetNutrientSequence(list);
        return list;
    }();
    return nutrients;
}

// The generated feeds as the web-service collection, merged into the working collection (values per
// kg feed) that every feed list reads.
void installGeneratedFeeds()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    feeds.GGlobalFeedCollection = bench::GenerateCollection();
    feeds.BuildMergedFeedCollection();
}

std::unique_ptr<THorse> makeHorse(std::mt19937 &random)
{
    std::uniform_int_distribution<int> category(0, 5);
    std::uniform_int_distribution<int> feedID(1, bench::FeedCount);
    std::uniform_real_distribution<double> unit(0, 1);
    auto horse = THorse::Create();
    TFeedList &ration = *horse->FeedList();
    while (ration.Count() < LinesPerRation)
        ration.Add(feedID(random), TFeedInfo(1.0, 0.1 + 3 * unit(random)));
    horse->Breed.GlobalName = QStringLiteral("Warmblood");
    horse->Breed.MaleWeight = 600;
    horse->Breed.FemaleWeight = 550;
    horse->Breed.BloodType = TBloodType(random() % 3);
    horse->Data.AnimalCategory = TAnimalCategory(category(random));
    horse->Data.Sex = horse->Data.AnimalCategory == TAnimalCategory::acBreedingMale ? TSex::seMale : TSex::seFemale;
    horse->Data.WorkIntensity = TWorkIntensity(random() % 4);
    horse->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity(random() % 4);
    horse->Data.UserDefWorkFactor = horse->Data.AnimalCategory == TAnimalCategory::acTraining ? unit(random) : 0;
    horse->Data.FreeToRoam = random() % 2 == 0;
    horse->Data.ExpectedAdultWeight = 550;
    horse->Data.GestationLength = 340;
    horse->Data.UserDefPastureQualityFactor = 1;
    const TDateTime today = Today();
    horse->Data.MatingDate = today - 330 * unit(random);
    horse->Data.PartusDate = today - 200 * unit(random);
    if (horse->Data.AnimalCategory == TAnimalCategory::acYoung) {
        horse->Data.BirthDate = today - 30 - 900 * unit(random);
        horse->InitializeYoungHorseBodyWeights();
    } else {
        horse->Data.BirthDate = today - 3000;
        for (int weight = 0; weight < 30; ++weight)
            horse->BodyWeights.Add(TWeight::Registered, 420 + 160 * unit(random), today - 300 + 10 * weight);
    }
    return horse;
}

const std::vector<std::unique_ptr<THorse>> &horses()
{
    static const std::vector<std::unique_ptr<THorse>> all = [] {
        (void)requirementList();
        installGeneratedFeeds();
        std::mt19937 random(7);
        std::vector<std::unique_ptr<THorse>> list;
        for (int index = 0; index < HorseCount; ++index)
            list.push_back(makeHorse(random));
        return list;
    }();
    return all;
}

// Each horse's requirement and rating of every nutrient of the requirement list, as a requirement
// page shows them. The counters show how many of them per pass could not be computed, so that the
// time is known to be that of real requirements.
void RequirementsAndRatings(benchmark::State &state, T3RequirementType type)
{
    const QStringList &nutrients = requirementList();
    const auto &all = horses();
    Nutrition().UserRequirementSetup.SetRequirementType(type);
    int unavailable = 0;
    int unknown = 0;
    for (auto _ : state) {
        double sum = 0;
        unavailable = 0;
        unknown = 0;
        for (const auto &horse : all) {
            for (const QString &nutrient : nutrients) {
                const std::optional<double> requirement = horse->GetRequirement(nutrient);
                sum += requirement.value_or(0);
                unavailable += requirement ? 0 : 1;
                unknown += horse->GetFlag(nutrient) == fcUnknown ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.size() * nutrients.size()));
    state.counters["requirements"] = double(all.size() * nutrients.size());
    state.counters["unavailable"] = unavailable;
    state.counters["unknown"] = unknown;
}

// Each horse's intake of every nutrient of the requirement list: the feed lists' share of the work
// above (a rating reads the intake once more, and vitamin A and iron their parts).
void Intakes(benchmark::State &state)
{
    const QStringList &nutrients = requirementList();
    const auto &all = horses();
    for (auto _ : state) {
        double sum = 0;
        for (const auto &horse : all) {
            for (const QString &nutrient : nutrients)
                sum += horse->GetIntake(nutrient);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * all.size() * nutrients.size()));
}

BENCHMARK(Intakes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, NRC2007, T3RequirementType::rtnrc2007)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, NORDIC, T3RequirementType::rtnordic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, INRA, T3RequirementType::rtinra)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, CBV, T3RequirementType::rtdutch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RequirementsAndRatings, GfE2014, T3RequirementType::rtgfe2014)->Unit(benchmark::kMillisecond);

} // namespace
