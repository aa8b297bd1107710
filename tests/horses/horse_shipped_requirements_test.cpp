// The requirements of horses computed through the horse from the requirement data that ships in
// resources/: the worked values of the NRC 2007 model with the optimum factors of the "NRC-Safety"
// set, and every nutrient of the shipped requirement list for every category under every system.
#include "horse_feeds.h"
#include "requirement_data.h"

#include "foundation/translate_text.h"
#include "horses/ration_assessment.h"
#include "nutrition/feed_list.h"

#include <cmath>

namespace {

using enum TAnimalCategory;
using enum T3RequirementType;

class ShippedRequirementsThroughTheHorse : public RequirementDataTest
{
protected:
    ShippedRequirementsThroughTheHorse() : RequirementDataTest(QStringLiteral(VANDREL_RESOURCES_DIR)) {}
};

// A 500 kg warmblood mare at maintenance, and the same mare in moderate work.
TEST_F(ShippedRequirementsThroughTheHorse, WorkedValuesOfAWarmbloodMare)
{
    ASSERT_EQ(Nutrition().HorseRequirement.Name(), "NRC-Safety");
    auto mare = warmbloodMare(500);
    EXPECT_NEAR(requirement(*mare, "Energy"), 16.65, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Protein"), 630, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Lysine"), 27.09, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Calcium"), 20 * 1.1, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Phosphorus"), 14 * 1.1, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Selenium"), 1.0 * 1.1, 1e-9);
    // As the user reads them, with the shipped display decimals.
    const TNutrientOrganizer &shown = Nutrition().NutrientOrganizer;
    const auto text = [&](const char *nutrient) {
        return shown.NutrientValueString(QString::fromLatin1(nutrient), requirement(*mare, nutrient)).toStdString();
    };
    // Rounded to two significant digits (three for energy and protein), with no decimal the
    // rounding dropped: 15.4 g phosphorus reads "15", not "15.0".
    EXPECT_EQ(text("Energy"), "16.7");
    EXPECT_EQ(text("Protein"), "630");
    EXPECT_EQ(text("Calcium"), "22");
    EXPECT_EQ(text("Phosphorus"), "15");
    EXPECT_EQ(text("Selenium"), "1.1");

    mare->Data.AnimalCategory = acTraining;
    mare->Data.WorkIntensity = TWorkIntensity::wiModerate;
    EXPECT_NEAR(requirement(*mare, "Protein"), 767, 0.5);
    EXPECT_NEAR(requirement(*mare, "Calcium"), 35 * 1.1, 1e-9);
}

// Late pregnancy and lactation through the horse's own fetal demand and milk yield.
TEST_F(ShippedRequirementsThroughTheHorse, PregnancyAndLactation)
{
    auto mare = warmbloodMare(500);
    mare->Data.AnimalCategory = acPregnant;
    mare->Data.MatingDate = daysAgo(10 * THorse::DaysPerMonth + 1);
    ASSERT_EQ(mare->PregnancyMonth(), 11);
    EXPECT_NEAR(requirement(*mare, "Energy"), 16.65 + 4.7, 0.05);
    EXPECT_NEAR(requirement(*mare, "Protein"), 891, 2);
    EXPECT_NEAR(requirement(*mare, "Calcium"), 36 * 1.1, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Vitamin_E"), 800 * 1.1, 1e-9);

    // Early pregnancy is maintenance for protein and vitamins, though the fetus already counts.
    mare->Data.MatingDate = daysAgo(3 * THorse::DaysPerMonth + 1);
    ASSERT_EQ(mare->PregnancyMonth(), 4);
    ASSERT_GT(mare->FetalDemands(QStringLiteral("Protein")), 1);
    EXPECT_NEAR(requirement(*mare, "Protein"), 630, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Lysine"), 630 * 0.043, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Vitamin_A"), 15000 * 1.1, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Vitamin_E"), 500 * 1.1, 1e-9);

    mare->Data.AnimalCategory = acLactating;
    mare->Data.PartusDate = daysAgo(10);
    EXPECT_NEAR(requirement(*mare, "Protein"), 1535, 0.5);
    EXPECT_NEAR(requirement(*mare, "Calcium"), 59.1 * 1.1, 0.06);
}

// Every nutrient of the shipped requirement list is available and positive for every category
// under every requirement system.
TEST_F(ShippedRequirementsThroughTheHorse, EveryRequirementlistNutrientForEveryCategoryAndSystem)
{
    QStringList nutrients;
    Nutrition()
        .NutrientOrganizer.NutrientSchemas.GetNutrientSchema(TNutrientSchemas::RequirementlistName)
        .GetNutrientSequence(nutrients);
    ASSERT_EQ(nutrients.size(), 22);

    std::vector<std::unique_ptr<THorse>> horses;
    horses.push_back(youngWarmblood(150));
    horses.push_back(youngWarmblood(700));
    horses.back()->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungLightTraining;
    for (TAnimalCategory category : {acMaintenance, acTraining, acPregnant, acLactating, acBreedingMale}) {
        horses.push_back(warmbloodMare(520));
        THorse &horse = *horses.back();
        horse.Data.AnimalCategory = category;
        horse.Data.UserDefWorkFactor = category == acTraining ? 0.5 : 0;
        horse.Data.MatingDate = daysAgo(250);
        horse.Data.PartusDate = daysAgo(45);
        if (category == acBreedingMale)
            horse.Data.Sex = TSex::seMale;
    }
    for (T3RequirementType type : {rtnrc2007, rtnordic, rtinra, rtdutch, rtgfe2014}) {
        useSystem(type);
        for (const auto &horse : horses) {
            for (const QString &nutrient : nutrients) {
                const std::optional<double> value = horse->GetRequirement(nutrient);
                const std::string where = RequirementTypeName(type).toStdString() + " category "
                    + std::to_string(int(horse->Data.AnimalCategory)) + " " + nutrient.toStdString();
                ASSERT_TRUE(value.has_value()) << where;
                EXPECT_TRUE(std::isfinite(*value) && *value > 0) << where << " = " << *value;
                EXPECT_NE(horse->GetFlag(nutrient), fcUnknown) << where;
            }
        }
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A 500 kg warmblood mare at maintenance on 9 kg of grass hay and 0.5 kg of oats from the shipped
// feeds, in her own feed list: her intake is each feed's value per kg dry matter times its dry
// matter and kilograms, and each nutrient is rated against her requirement (before the optimum
// factor of 1.1 for minerals and vitamins). Under NRC2007 she eats 10 kg dry matter a day.
TEST_F(ShippedRequirementsThroughTheHorse, RationOfShippedHayAndOatsInTheHorsesFeedList)
{
    InstallShippedFeeds(root);
    constexpr int GrassHay = 990201;
    constexpr int Oats = 990207;
    auto mare = THorse::Create();
    makeWarmbloodMare(*mare, 500);
    TFeedList &ration = *mare->FeedList();
    ration.Add(GrassHay, TFeedInfo(0, 9));
    ration.Add(Oats, TFeedInfo(0, 0.5));

    const double hay = 9 * 0.88;        // kg dry matter of grass hay
    const double oats = 0.5 * 0.89;     // and of oats
    constexpr double MJPerMcal = 4.185; // the program's calorie
    const struct
    {
        const char *nutrient;
        double intake;      // per day, by hand from the published values per kg dry matter
        double requirement; // with the optimum factor
        TFlag flag;
    } cases[] = {
        // Energy is stored as DE MJ (the default of country 44); the user reads DE Mcal. Green
        // from 95 to 115 % of 16.65 Mcal.
        {"Energy", (hay * 8.37 + oats * 13.392) / MJPerMcal, 16.65, fcGreen},
        {"Protein", hay * 100 + oats * 125, 630, fcGreen},     // 630 to 945 g CP
        {"Calcium", hay * 4.5 + oats * 1.0, 22, fcGreen},      // 20 to 200 g
        {"Phosphorus", hay * 2.5 + oats * 3.8, 15.4, fcGreen}, // 14 to 98 g
        {"Selenium", (hay + oats) * 0.06, 1.1, fcRed},         // below 1 mg
        {"Iron", hay * 190 + oats * 70, 440, fcGreen},         // 400 to 5,000 mg
        {"Cobalt", (hay + oats) * 0.125, 0.55, fcGreen},       // 0.5 to 50 mg
        // Above ten times 15,000 IU, but all of it from roughage.
        {"Vitamin_A", hay * 20000, 16500, fcGreen},
        // Neither feed has vitamin D.
        {"Vitamin_D", 0, 3630, fcRed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nutrient);
        const QString nutrient = QString::fromLatin1(c.nutrient);
        // Within 10 parts per million: the hay's energy passes through the roughage conversions.
        const double tolerance = 1e-5 * std::max(1.0, c.intake);
        EXPECT_NEAR(mare->GetIntake(nutrient), c.intake, tolerance);
        EXPECT_NEAR(requirement(*mare, c.nutrient), c.requirement, 1e-9);
        EXPECT_NEAR(*mare->GetBalance(nutrient), c.intake - c.requirement, tolerance);
        EXPECT_EQ(mare->GetFlag(nutrient), c.flag);
    }
    // Vitamin B12 has no requirement under NRC2007; cobalt stands in for it.
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Vitamin_B12")), fcUnknown);
    EXPECT_TRUE(mare->GetFlagCobaltB12Combined(QStringLiteral("Vitamin_B12")));

    // Six hours on two pastures (no kilograms of their own): the first in the list's order counts,
    // and a grazing horse lacks no vitamin D.
    EXPECT_EQ(mare->GetFirstPastureFeed(), nullptr);
    mare->Data.HoursOnPasture = 6;
    ration.Add(990206, TFeedInfo(0, 0));
    ration.Add(990107, TFeedInfo(0, 0));
    ASSERT_NE(mare->GetFirstPastureFeed(), nullptr);
    EXPECT_EQ(mare->GetFirstPastureFeed()->FeedName, QStringLiteral("Pasture, spring"));
    EXPECT_TRUE(mare->IsOnPasture());
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Vitamin_D")), fcGreen);
    EXPECT_NEAR(mare->GetIntake(QStringLiteral("Calcium")), hay * 4.5 + oats * 1.0, 1e-9);
    EXPECT_TRUE(test.prompter.messages().empty());
}

// 8 kg of the shipped mid-maturity grass hay and 2 kg of oats bring chloride from the hay and the
// two B vitamins that have a requirement: riboflavin mostly from the hay, thiamin from both. For a
// 450 kg mare, whose 2 % of body weight is about the 8.8 kg dry matter of the ration, all three are
// covered; a 500 kg mare gets most of her chloride (salt closes the rest) and 97 % of her thiamin.
// Requirements are those of NRC 2007 (0.08 g chloride, 0.06 mg thiamin, 0.04 mg riboflavin per kg
// body weight), rated before the optimum factor.
TEST_F(ShippedRequirementsThroughTheHorse, HayAndOatsBringChlorideThiaminAndRiboflavin)
{
    InstallShippedFeeds(root);
    constexpr int GrassHay = 990201;
    constexpr int Oats = 990207;
    const double hay = 8 * 0.88;  // kg dry matter of grass hay
    const double oats = 2 * 0.89; // and of oats
    const double chloride = hay * 5.0 + oats * 1.0;
    const double thiamin = hay * 2.5 + oats * 6.5;
    const double riboflavin = hay * 10 + oats * 1.6;
    ASSERT_NEAR(chloride, 36.98, 1e-9);
    ASSERT_NEAR(thiamin, 29.17, 1e-9);
    ASSERT_NEAR(riboflavin, 73.248, 1e-9);

    const struct
    {
        double bodyWeight;
        const char *nutrient;
        double intake;
        double requirementWithoutFactor;
        TFlag flag;
    } cases[] = {
        {450, "Chlor", chloride, 36, fcGreen},        {450, "Vitamin_B1", thiamin, 27, fcGreen},
        {450, "Vitamin_B2", riboflavin, 18, fcGreen}, {500, "Chlor", chloride, 40, fcRed},
        {500, "Vitamin_B1", thiamin, 30, fcRed},      {500, "Vitamin_B2", riboflavin, 20, fcGreen},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.bodyWeight) + " kg " + c.nutrient);
        auto mare = THorse::Create();
        makeWarmbloodMare(*mare, c.bodyWeight);
        mare->FeedList()->Add(GrassHay, TFeedInfo(0, 8));
        mare->FeedList()->Add(Oats, TFeedInfo(0, 2));
        const QString nutrient = QString::fromLatin1(c.nutrient);
        EXPECT_NEAR(mare->GetIntake(nutrient), c.intake, 1e-9);
        EXPECT_NEAR(requirement(*mare, c.nutrient), c.requirementWithoutFactor * 1.1, 1e-9);
        EXPECT_EQ(mare->GetFlag(nutrient), c.flag);
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A 540 kg mare at maintenance on 10 kg of the shipped medium-cut hay (88 % dry matter, 30 % crude
// fibre in it) eats 2,640 g of fibre, 4.9 g per kg body weight, all of it from roughage: the ration
// plan finds enough fibre and does not ask for more roughage.
TEST_F(ShippedRequirementsThroughTheHorse, AHayRationOfTheShippedHayHasEnoughFibreFromRoughage)
{
    InstallShippedFeeds(root);
    constexpr int MediumCutHay = 990101;
    auto mare = THorse::Create();
    makeWarmbloodMare(*mare, 540);
    ASSERT_TRUE(mare->FeedList()->Add(MediumCutHay, TFeedInfo(0, 10)));
    const QString Fibre = QStringLiteral("Fibre");
    EXPECT_NEAR(mare->GetIntake(Fibre), 10 * 0.88 * 300, 1e-6);
    Nutrition().UserSettings.UserNutrients().UserNutrientInfos().Add(Fibre)->SetShowInRationReports(
        TNutrientVisibility::nvVisible);

    const QString plan = RationIngredientsInfoAsHTML(*mare);
    EXPECT_TRUE(plan.contains(TranslateKey("FiberTotalOKTxt") + QStringLiteral(" 4.9 g/kg"))) << plan.toStdString();
    EXPECT_FALSE(plan.contains(TranslateKey("TooLittleFiberFromRoughageTxt"))) << plan.toStdString();
    EXPECT_FALSE(plan.contains(TranslateKey("FiberTooLittleTotalTxt"))) << plan.toStdString();
}

// The nutrients the model gives no requirement are unknown in the status, not "too much".
TEST_F(ShippedRequirementsThroughTheHorse, NutrientsWithoutARequirementAreUnknown)
{
    auto mare = warmbloodMare(500);
    for (const char *nutrient : {"Vitamin_B6", "Vitamin_B12", "Niacin", "Folic_acid"}) {
        EXPECT_FALSE(mare->GetRequirement(QString::fromLatin1(nutrient)).has_value()) << nutrient;
        EXPECT_EQ(mare->GetFlag(QString::fromLatin1(nutrient)), fcUnknown) << nutrient;
    }
}

} // namespace
