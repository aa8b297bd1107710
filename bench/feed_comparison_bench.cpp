// The feed-list window's comparison page of 50 feeds on every nutrient: feeds in rows, nutrients in
// rows, and ordered by calcium, each per kg feed and per kg dry matter.
#include "foundation/app_context.h"
#include "nutrition/feed.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/nutrition_context.h"
#include "presentation/feed_comparison.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ComparedFeedCount = 50;

struct ComparisonBenchWorld
{
    ComparisonBenchWorld()
    {
        context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
        NutritionContext &nutrition = Nutrition();
        (void)nutrition.NutrientOrganizer.LoadfromXMLFile(
            QStringLiteral(VANDREL_RESOURCES_DIR "/NutrientOrganizer.xml"));
        nutrition.UserRequirementSetup.SetSelectedRequirementsCountry(44);
        nutrition.UserRequirementSetup.LoadFromCountryEPSelection(nutrition.CountryEPSelections.Selection(44));
        QStringList nutrients;
        nutrition.NutrientOrganizer.GetAllNutrientsSequence(nutrients);
        for (int ID = 1; ID <= ComparedFeedCount; ++ID) {
            auto feed = std::make_unique<TFeed>();
            feed->VarnokID = ID;
            feed->FeedName = QStringLiteral("Feed & co no. %1").arg(ID);
            feed->Origin = ID % 2 ? 44 : 47;
            feed->DryMatter = 20.0 + ID;
            int position = 0;
            for (const QString &nutrient : nutrients)
                feed->AddNutrient(TNutrient(nutrient, TNutrientSource::nsAnalysed, 1.0 + (ID * 7 + ++position) % 13));
            request.Feeds.push_back(feed.get());
            feeds.push_back(std::move(feed));
        }
        for (const QString &nutrient : nutrients)
            request.Nutrients << nutrition.NutrientOrganizer.GetName(nutrient);
    }

    AppContext context;
    std::vector<std::unique_ptr<TFeed>> feeds;
    TFeedComparisonRequest request;
};

ComparisonBenchWorld &World()
{
    static ComparisonBenchWorld world;
    return world;
}

void BM_FeedComparison(benchmark::State &state)
{
    TFeedComparisonRequest request = World().request;
    request.Layout = state.range(0) == 1 ? TComparisonLayout::NutrientsInRows : TComparisonLayout::FeedsInRows;
    request.OrderNutrient = state.range(0) == 2 ? QStringLiteral("Calcium") : QString();
    request.PerKgDM = state.range(1) == 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(FeedComparisonHtml(request));
    state.SetLabel(QStringLiteral("%1 feeds x %2 nutrients")
                       .arg(request.Feeds.size())
                       .arg(request.Nutrients.size())
                       .toStdString());
}
// Layout 0 feeds in rows, 1 nutrients in rows, 2 ordered by calcium; basis 0 per kg feed, 1 per kg DM.
BENCHMARK(BM_FeedComparison)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
