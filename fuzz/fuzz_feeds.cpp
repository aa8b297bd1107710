/*
 * Fills the process-wide nutrition context that the feed harnesses work in. The static in
 * UseFeedSetUp runs MakeFeedSetUp on the first call only, so a harness can call it for each input.
 * Later calls reset nothing: what an input changes in the context stays for the next one unless
 * the harness undoes it.
 */
#include "fuzz_feeds.h"

#include "fuzz_environment.h"

#include "foundation/preferences.h"
#include "nutrition/brands.h"
#include "nutrition/nutrition_context.h"

#include <cstdlib>

namespace {

bool MakeFeedSetUp()
{
    FuzzEnvironment::Get();
    NutritionContext &nutrition = Nutrition();
    if (!nutrition.NutrientOrganizer.LoadfromXMLFile(
            FuzzEnvironment::ResourcePath(QStringLiteral("NutrientOrganizer.xml"))))
        std::abort();
    nutrition.NutrientOrganizer.NutrientSchemas.SetActiveSchema(TNutrientSchemas::AllNutrientsName);
    nutrition.UserRequirementSetup.SetEnergyOutput(T3EnergyObject(TEnergyBasis::DE, TEnergyUnit::MJ, 1, 0));
    nutrition.UserRequirementSetup.SetProteinOutput(T3ProteinObject(TProteinCalculationSystem::CP, 0));

    TFeedSystem &feeds = nutrition.FeedSystem;
    feeds.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GGlobalFeedCollection->SetCollFileName(TFeedSystem::GlobalFeedFileName());
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
    // Built last because it draws on the two collections above; after either is replaced it has to
    // be built again, as StartHorseInput does.
    feeds.BuildMergedFeedCollection();

    nutrition.GBrands.SetTempDirectory(TPreferences::TempFolder());
    nutrition.GBrands.AddBrand(12, std::make_unique<TBrand>(12, QStringLiteral("Oats & Co")));
    return true;
}

} // namespace

void UseFeedSetUp()
{
    static const bool made = MakeFeedSetUp();
    (void)made;
}

TBrands &FuzzBrands()
{
    UseFeedSetUp();
    return Nutrition().GBrands;
}
