// The nutrients of the nutrient-graphics page, computed in one pass, against THorse's calls of each
// name under every requirement system.
#include "horse_feeds.h"
#include "requirement_data.h"

#include "horses/ration_reports.h"
#include "nutrition/feed_list.h"
#include "presentation/nutrient_graphics_rows.h"

namespace {

using GraphNutrientRows = ShippedRequirementDataTest;

TEST_F(GraphNutrientRows, EachRowAsTheCallsOfItsName)
{
    InstallShippedFeeds(root);
    // The user's nutrients are set up from the organizer before any horse is evaluated.
    Nutrition().UserSettings.UserNutrients().InitializeDefault(Nutrition().NutrientOrganizer);
    std::vector<std::unique_ptr<THorse>> horses;
    for (TAnimalCategory category : {TAnimalCategory::acMaintenance, TAnimalCategory::acLactating}) {
        horses.push_back(THorse::Create());
        makeWarmbloodMare(*horses.back(), 540);
        // Set after makeWarmbloodMare, so that the category and the foaling date given here are
        // the ones that count.
        horses.back()->Data.AnimalCategory = category;
        horses.back()->Data.PartusDate = daysAgo(45);
        horses.back()->FeedList()->Add(990201, TFeedInfo(1.0, 7));
        horses.back()->FeedList()->Add(990215, TFeedInfo(1.0, 0.1));
    }
    int rows = 0;
    for (T3RequirementType type : AllRequirementSystems) {
        // The requirement system is shared state that the horses read, so the rows are computed
        // anew after each switch and never carried over.
        Nutrition().UserRequirementSetup.SetRequirementType(type);
        for (const auto &horse : horses) {
            const QList<TGraphNutrient> nutrients = GraphNutrientsOf(*horse);
            ASSERT_EQ(nutrients.size(), RationGraphNutrients().size());
            for (const TGraphNutrient &row : nutrients) {
                const std::string where = RequirementTypeName(type).toStdString() + " " + row.Nutrient.toStdString();
                // A nutrient without a requirement counts as 0, which must also leave
                // HasRequirement false.
                const double requirement = horse->GetRequirement(row.Nutrient).value_or(0);
                // Compared exactly, without a tolerance: the single pass has to give the very
                // numbers of the separate calls.
                EXPECT_EQ(row.Requirement, requirement) << where;
                EXPECT_EQ(row.HasRequirement, requirement > 0) << where;
                EXPECT_EQ(row.Intake, horse->GetIntake(row.Nutrient)) << where;
                EXPECT_EQ(row.Coverage, NutrientCoverage(row.Intake, requirement)) << where;
                EXPECT_EQ(row.Flag, RationReportFlag(*horse, row.Nutrient)) << where;
                rows += row.HasRequirement ? 1 : 0;
            }
        }
    }
    // Guards against an empty success: if the requirements were missing, all the comparisons above
    // would hold with zeros.
    EXPECT_GT(rows, 100);
}

} // namespace
