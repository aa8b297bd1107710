// The values a page shows of a list of nutrients, computed in one pass, against THorse's calls of
// each name: requirement, supply, status and the ration pages' status with the cobalt/vitamin B12
// pairing, under every requirement system.
#include "horse_feeds.h"
#include "requirement_data.h"

#include "horses/ration_reports.h"
#include "horses/requirement_report.h"
#include "horses/shown_nutrient_values.h"
#include "nutrition/feed_list.h"

namespace {

struct ShownRationLine
{
    int feed;
    double kilograms;
};

std::unique_ptr<THorse> shownValuesHorse(TAnimalCategory category, const std::vector<ShownRationLine> &ration)
{
    auto horse = THorse::Create();
    makeWarmbloodMare(*horse, 520);
    horse->Data.AnimalCategory = category;
    horse->Data.MatingDate = daysAgo(150);
    horse->Data.PartusDate = daysAgo(50);
    for (const ShownRationLine &line : ration)
        horse->FeedList()->Add(line.feed, TFeedInfo(1.0, line.kilograms));
    return horse;
}

// Horses on rations of the shipped feeds: hay, oats and a mineral mix; pasture (the vitamin D
// rule); much roughage (iron); none at all; and a mare whose weight log is empty, so that none of
// her requirements can be computed.
std::vector<std::pair<const char *, std::unique_ptr<THorse>>> shownValuesHorses()
{
    using enum TAnimalCategory;
    std::vector<std::pair<const char *, std::unique_ptr<THorse>>> horses;
    horses.emplace_back("maintenance", shownValuesHorse(acMaintenance, {{990201, 8}, {990207, 2}, {990215, 0.1}}));
    horses.emplace_back("lactating on pasture", shownValuesHorse(acLactating, {{990107, 10}, {990101, 3}}));
    horses.back().second->Data.HoursOnPasture = 12;
    horses.emplace_back("training",
                        shownValuesHorse(acTraining, {{990204, 9}, {990210, 1}, {990212, 0.5}, {990216, 0.05}}));
    horses.emplace_back("pregnant, empty ration", shownValuesHorse(acPregnant, {}));
    horses.emplace_back("no weight", shownValuesHorse(acMaintenance, {{990100, 12}, {990215, 0.5}}));
    horses.back().second->BodyWeights.Clear();
    return horses;
}

using ShownNutrientValues = ShippedRequirementDataTest;

TEST_F(ShownNutrientValues, EachValueAsTheCallOfItsName)
{
    InstallShippedFeeds(root);
    QStringList requirementList;
    Nutrition()
        .NutrientOrganizer.NutrientSchemas.GetNutrientSchema(RequirementListSchema)
        .GetNutrientSequence(requirementList);
    ASSERT_GT(requirementList.size(), 10);
    // Cobalt without vitamin B12, a name given twice and a name no feed or requirement knows.
    const QStringList odd = {QStringLiteral("Calcium"), QStringLiteral("Cobalt"), QStringLiteral("Energy"),
                             QStringLiteral("Calcium"), QStringLiteral("NoSuchNutrient")};
    const auto horses = shownValuesHorses();
    int available = 0;
    int red = 0;
    for (T3RequirementType type : AllRequirementSystems) {
        Nutrition().UserRequirementSetup.SetRequirementType(type);
        for (const QStringList &nutrients : {requirementList, odd}) {
            for (const auto &[name, horse] : horses) {
                const TShownNutrientValues values(*horse, nutrients);
                ASSERT_EQ(values.Count(), nutrients.size());
                for (int index = 0; index < nutrients.size(); ++index) {
                    const QString &nutrient = nutrients[index];
                    const std::string where =
                        RequirementTypeName(type).toStdString() + " " + name + " " + nutrient.toStdString();
                    const TNutrientValues &value = values.At(index);
                    EXPECT_EQ(value.Requirement, horse->GetRequirement(nutrient)) << where;
                    EXPECT_EQ(value.RequirementWithoutFactor, horse->GetT3RequirementWithoutFactor(nutrient)) << where;
                    EXPECT_EQ(value.Supply, horse->GetIntake(nutrient)) << where;
                    EXPECT_EQ(value.Flag, horse->GetFlag(nutrient)) << where;
                    EXPECT_EQ(values.RationStatus(index), RationReportFlag(*horse, nutrient)) << where;
                    available += value.Requirement ? 1 : 0;
                    red += value.Flag == fcRed ? 1 : 0;
                }
            }
        }
    }
    // The table holds computed requirements and shortages, not only unknowns.
    EXPECT_GT(available, 200);
    EXPECT_GT(red, 20);
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A mare on a plan of the test's own, under the fixture requirements: cobalt is short, vitamin B12
// plentiful.
class ShownNutrientValuesOfAPlan : public RequirementDataTest
{
protected:
    ShownNutrientValuesOfAPlan() : RequirementDataTest(QStringLiteral(VANDREL_FIXTURES_DIR "/horses/requirements")) {}
};

TEST_F(ShownNutrientValuesOfAPlan, RedCobaltCoveredByVitaminB12WhetherOrNotItIsShown)
{
    auto mare = warmbloodMare();
    fakePlanOf(*mare)->supply(QStringLiteral("Vitamin_B12"), 1000);
    ASSERT_EQ(mare->GetFlag(QStringLiteral("Cobalt")), fcRed);
    ASSERT_EQ(mare->GetFlag(QStringLiteral("Calcium")), fcRed);
    struct Case
    {
        QStringList nutrients;
        std::vector<TFlag> statuses;
    };
    const Case cases[] = {
        {{QStringLiteral("Cobalt")}, {fcGreen}},
        {{QStringLiteral("Calcium"), QStringLiteral("Vitamin_B12"), QStringLiteral("Cobalt")},
         {fcRed, fcYellow, fcGreen}},
        {{QStringLiteral("Vitamin_B12"), QStringLiteral("Cobalt"), QStringLiteral("Cobalt")},
         {fcYellow, fcGreen, fcGreen}},
    };
    for (const Case &c : cases) {
        const TShownNutrientValues values(*mare, c.nutrients);
        for (int index = 0; index < c.nutrients.size(); ++index) {
            EXPECT_EQ(values.RationStatus(index), c.statuses[size_t(index)]) << c.nutrients.join(u',').toStdString();
            EXPECT_EQ(values.RationStatus(index), RationReportFlag(*mare, c.nutrients[index]));
        }
        EXPECT_EQ(values.At(int(c.nutrients.indexOf(QStringLiteral("Cobalt")))).Flag, fcRed) << "its own status";
    }
    // Without vitamin B12 in the ration the red cobalt stays red.
    auto mareWithoutB12 = warmbloodMare();
    EXPECT_EQ(TShownNutrientValues(*mareWithoutB12, {QStringLiteral("Cobalt")}).RationStatus(0), fcRed);
}

} // namespace
