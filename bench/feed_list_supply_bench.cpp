// Supply totals of every nutrient of the "Requirementlist" schema for 1,000 rations of 20 lines
// over a merged collection of 5,000 feeds: the work of the requirement tables of a stable's horses.
// The per-line benchmarks split one line's cost into its parts: finding the feed, finding the
// nutrient, and converting energy and protein from the feed's origin system.
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int FeedCount = 5'000;
constexpr int UserFeedCount = 1'000;
constexpr int RationCount = 1'000;
constexpr int LinesPerRation = 20;

const int Origins[] = {1, 31, 33, 44, 45, 46, 47, 49, 358};

struct Fixture
{
    QStringList nutrients;      // the "Requirementlist" schema
    QStringList plainNutrients; // the same without energy and protein
    std::vector<TFeedList> rations;
    std::vector<int> lineIDs; // the feed IDs of all lines of all rations
};

std::unique_ptr<TFeed> RandomFeed(int ID, const QStringList &allNutrients, std::mt19937 &random)
{
    std::uniform_real_distribution<double> value(0.1, 50.0);
    std::uniform_real_distribution<double> dryMatter(15.0, 95.0);
    std::uniform_int_distribution<int> type(0, 9);
    std::uniform_int_distribution<int> origin(0, int(std::size(Origins)) - 1);
    auto feed = std::make_unique<TFeed>();
    feed->VarnokID = ID;
    feed->FeedName = QStringLiteral("Feed %1").arg(ID);
    feed->FeedType = static_cast<TFeedType>(type(random));
    feed->Origin = Origins[origin(random)];
    feed->DryMatter = dryMatter(random);
    for (const QString &nutrient : allNutrients)
        feed->AddNutrient(TNutrient(nutrient, TNutrientSource::nsAnalysed, value(random)));
    return feed;
}

Fixture MakeFixture()
{
    NutritionContext &nutrition = Nutrition();
    if (!nutrition.NutrientOrganizer.LoadfromXMLFile(QStringLiteral(VANDREL_RESOURCES_DIR "/NutrientOrganizer.xml")))
        qFatal("the shipped nutrient organizer does not load");
    nutrition.UserRequirementSetup.SetEnergyOutput(T3EnergyObject(TEnergyBasis::DE, TEnergyUnit::MCal, 1.0, 0.0));
    nutrition.UserRequirementSetup.SetProteinOutput(T3ProteinObject(TProteinCalculationSystem::CP, 0.0));

    Fixture fixture;
    nutrition.NutrientOrganizer.NutrientSchemas.GetNutrientSchema(TNutrientSchemas::RequirementlistName)
        .GetNutrientSequence(fixture.nutrients);
    for (const QString &nutrient : fixture.nutrients) {
        if (nutrient != QStringLiteral("Energy") && nutrient != QStringLiteral("Protein"))
            fixture.plainNutrients << nutrient;
    }
    QStringList allNutrients;
    nutrition.NutrientOrganizer.GetAllNutrientsSequence(allNutrients);

    std::mt19937 random(42);
    TFeedSystem &feeds = nutrition.FeedSystem;
    feeds.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    for (int ID = 1; ID <= FeedCount - UserFeedCount; ++ID)
        feeds.GGlobalFeedCollection->AddFeed(ID, RandomFeed(ID, allNutrients, random));
    for (int ID = -1; ID >= -UserFeedCount; --ID)
        feeds.GUserFeedCollection->AddFeed(ID, RandomFeed(ID, allNutrients, random));
    feeds.BuildMergedFeedCollection();

    std::vector<int> IDs;
    for (const auto &[ID, feed] : feeds.GFeedCollection->Feeds())
        IDs.push_back(ID);
    std::uniform_int_distribution<std::size_t> pick(0, IDs.size() - 1);
    std::uniform_real_distribution<double> kilo(0.05, 8.0);
    for (int ration = 0; ration < RationCount; ++ration) {
        TFeedList list(QStringLiteral("Ration %1").arg(ration));
        while (list.Count() < LinesPerRation)
            list.Add(IDs[pick(random)], TFeedInfo(1.0, kilo(random)));
        for (const auto &[ID, line] : list.Lines())
            fixture.lineIDs.push_back(ID);
        fixture.rations.push_back(std::move(list));
    }
    return fixture;
}

const Fixture &TheFixture()
{
    static const Fixture fixture = MakeFixture();
    return fixture;
}

// Every nutrient of the schema for every ration.
void SupplyTotalsOfAllRations(benchmark::State &state)
{
    const Fixture &fixture = TheFixture();
    for (auto _ : state) {
        double sum = 0.0;
        for (const TFeedList &ration : fixture.rations) {
            for (const QString &nutrient : fixture.nutrients)
                sum += ration.TotalAmountOfNutrientGiven(nutrient);
        }
        benchmark::DoNotOptimize(sum);
    }
    const auto lineValues = int64_t(RationCount) * LinesPerRation * fixture.nutrients.size();
    state.SetItemsProcessed(int64_t(state.iterations()) * lineValues);
    state.counters["nutrients"] = double(fixture.nutrients.size());
    state.counters["ns_per_line_value"] = benchmark::Counter(
        double(lineValues), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The parts of one line's value, each over every line of every ration and every nutrient of the
// schema (the plain nutrients and energy and protein apart).
void LineFeedLookup(benchmark::State &state)
{
    const Fixture &fixture = TheFixture();
    const TFeedCollection &merged = *Nutrition().FeedSystem.GFeedCollection;
    for (auto _ : state) {
        std::size_t found = 0;
        for (int repeat = 0; repeat < fixture.nutrients.size(); ++repeat) {
            for (int ID : fixture.lineIDs)
                found += merged.GetFeed(ID) != nullptr;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(fixture.lineIDs.size()) * fixture.nutrients.size());
}

void LineValue(benchmark::State &state, bool energyAndProtein)
{
    const Fixture &fixture = TheFixture();
    const TFeedCollection &merged = *Nutrition().FeedSystem.GFeedCollection;
    std::vector<const TFeed *> lineFeeds;
    for (int ID : fixture.lineIDs)
        lineFeeds.push_back(merged.GetFeed(ID));
    const QStringList nutrients =
        energyAndProtein ? QStringList{QStringLiteral("Energy"), QStringLiteral("Protein")} : fixture.plainNutrients;
    for (auto _ : state) {
        double sum = 0.0;
        for (const QString &nutrient : nutrients) {
            for (const TFeed *feed : lineFeeds)
                sum += feed->GetNutrientValue(nutrient);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(lineFeeds.size()) * nutrients.size());
}

BENCHMARK(SupplyTotalsOfAllRations)->Unit(benchmark::kMillisecond);
BENCHMARK(LineFeedLookup)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineValue, PlainNutrients, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LineValue, EnergyAndProtein, true)->Unit(benchmark::kMillisecond);

} // namespace
