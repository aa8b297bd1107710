// The requirements of horses computed through the horse from the requirement data that ships in
// resources/: the worked values of the NRC 2007 model with the optimum factors of the "NRC-Safety"
// set, and every nutrient of the shipped requirement list for every category under every system.
#include "requirement_data.h"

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
    Nutrition().NutrientOrganizer.NutrientSchemas.GetNutrientSchema(TNutrientSchemas::RequirementlistName)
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
                const std::string where = RequirementTypeName(type).toStdString() + " category " +
                                          std::to_string(int(horse->Data.AnimalCategory)) + " " + nutrient.toStdString();
                ASSERT_TRUE(value.has_value()) << where;
                EXPECT_TRUE(std::isfinite(*value) && *value > 0) << where << " = " << *value;
                EXPECT_NE(horse->GetFlag(nutrient), fcUnknown) << where;
            }
        }
    }
    EXPECT_TRUE(test.prompter.messages().empty());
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
