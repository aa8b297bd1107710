// The horse as the source of the names of its requirement equations, read through an equation
// evaluated for it on a fixed day.
#include "support/test_context.h"

#include "horse_builders.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using enum TAnimalCategory;

class HorseEquationNames : public ::testing::Test
{
protected:
    // The value of the equation for the horse, none when it has none.
    static std::optional<double> value(const THorse &horse, const char *equation, const char *nutrient = "Calcium")
    {
        return horse.EvaluateRequirementFormula(QString::fromLatin1(equation), QString::fromLatin1(nutrient));
    }

    TestContext test;
    FixedClock clock{FixedToday};
};

TEST_F(HorseEquationNames, BodyWeight)
{
    EXPECT_EQ(value(*warmbloodMare(600), "if bw > 500 then 1 else 2"), 1);
    EXPECT_EQ(value(*warmbloodMare(500), "if bw > 500 then 1 else 2"), 2);
    auto horse = warmbloodMare();
    horse->BodyWeights.Clear();
    EXPECT_EQ(value(*horse, "bw"), 0);
}

// The NRC2007 maintenance level of a warmblood mare is average.
TEST_F(HorseEquationNames, MaintenanceLevel)
{
    const char *equation =
        "if maintlevel = min then bw*0.0303 else if maintlevel=average then bw*0.0333 else bw*0.0363";
    EXPECT_NEAR(*value(*warmbloodMare(480), equation), 480 * 0.0333, 1e-12);
    auto stallion = warmbloodMare(480);
    stallion->Data.Sex = TSex::seMale;
    EXPECT_NEAR(*value(*stallion, equation), 480 * 0.0363, 1e-12);
    EXPECT_EQ(value(*stallion, "maintlevel"), 2);
}

TEST_F(HorseEquationNames, MonthNumbers)
{
    auto horse = warmbloodMare();
    horse->Data.MatingDate = daysAgo(100);
    horse->Data.PartusDate = daysAgo(40);
    horse->Data.BirthDate = daysAgo(-40); // month 0, which the equations read as 1
    EXPECT_EQ(value(*horse, "mop"), 4);
    EXPECT_EQ(value(*horse, "mol"), 2);
    EXPECT_EQ(value(*horse, "moage"), 1);
    horse->Data.BirthDate = daysAgo(200);
    EXPECT_EQ(value(*horse, "moage"), 7);
}

TEST_F(HorseEquationNames, WorkIntensityOfAdultsAndYoungHorses)
{
    auto horse = warmbloodMare();
    horse->Data.AnimalCategory = acTraining;
    horse->Data.WorkIntensity = TWorkIntensity::wiHard;
    horse->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungLightTraining;
    EXPECT_EQ(value(*horse, "ti"), 2);
    EXPECT_EQ(value(*horse, "if ti = hard then 1 else 0"), 1);
    EXPECT_EQ(value(*horse, "if yhtrained then 1 else 0"), 1);
    horse->Data.AnimalCategory = acYoung;
    EXPECT_EQ(value(*horse, "ti"), 1);
    horse->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    EXPECT_EQ(value(*horse, "ti"), 0);
    EXPECT_EQ(value(*horse, "if yhtrained then 1 else 0"), 0);
}

// The gain is the horse's own at the advanced gain rate, else the growth curve's of today.
TEST_F(HorseEquationNames, DailyGain)
{
    auto foal = youngWarmblood(200);
    foal->Data.UserDefWeightGain = 0.95;
    EXPECT_DOUBLE_EQ(*value(*foal, "adg"), foal->TheoreticalGain(Today()));
    foal->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgFast;
    EXPECT_DOUBLE_EQ(*value(*foal, "adg"), foal->TheoreticalGain(Today()));
    foal->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgAdvanced;
    EXPECT_EQ(value(*foal, "adg"), 0.95);
    EXPECT_EQ(value(*warmbloodMare(), "adg"), 0);
}

TEST_F(HorseEquationNames, MilkSweatAndDryMatter)
{
    auto mare = warmbloodMare(500);
    mare->Data.AnimalCategory = acLactating;
    mare->Data.PartusDate = daysAgo(10);
    EXPECT_DOUBLE_EQ(*value(*mare, "milk"), 500 * 0.0326);
    EXPECT_DOUBLE_EQ(*value(*mare, "dmintake"), 500 * 0.025);
    EXPECT_EQ(value(*mare, "sweat"), 0);
    mare->Data.AnimalCategory = acTraining;
    mare->Data.WorkIntensity = TWorkIntensity::wiModerate;
    EXPECT_DOUBLE_EQ(*value(*mare, "sweat"), 2.5);
    EXPECT_EQ(value(*mare, "milk"), 0);
}

// The fetal demand belongs to the nutrient the equation is for; no other nutrient has one.
TEST_F(HorseEquationNames, FetalDemandOfTheEquationsNutrient)
{
    auto mare = warmbloodMare(500);
    mare->Data.AnimalCategory = acPregnant;
    mare->Data.MatingDate = daysAgo(10 * 30.4375 + 1);
    EXPECT_NEAR(*value(*mare, "bw*0.0333 + fetus", "Energy"), 16.65 + 4.7403, 1e-4);
    EXPECT_NEAR(*value(*mare, "bw*1.26 + fetus", "Protein"), 630 + 262.921, 1e-3);
    EXPECT_FALSE(value(*mare, "bw*0.04 + fetus", "Calcium").has_value());
    EXPECT_TRUE(value(*mare, "bw*0.04", "Calcium").has_value());
}

} // namespace
