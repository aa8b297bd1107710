// The energy and protein requirements of the CBV system: the building blocks by category, the
// boundaries of the growth and milk tables, and young horses outside the tables.
#include "horses/cbv_requirements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using enum TAnimalCategory;

TDirectRequirementHorse cbvMare(TAnimalCategory category, double weight = 500)
{
    TDirectRequirementHorse horse;
    horse.AnimalCategory = category;
    horse.Sex = TSex::seFemale;
    horse.BloodType = TBloodType::btWarmBlood;
    horse.LastBW = weight;
    horse.AdultWeight = 550;
    horse.AgeInDays = 3000;
    horse.YoungHorseAgeInMonths = 99;
    return horse;
}

// A young warmblood of 200 kg growing to 500 kg, 100 days old (month 4), without training.
TDirectRequirementHorse foal()
{
    TDirectRequirementHorse horse = cbvMare(acYoung, 200);
    horse.AdultWeight = 500;
    horse.AgeInDays = 100;
    horse.YoungHorseAgeInMonths = 4;
    return horse;
}

double metabolicWeight(double weight)
{
    return std::pow(weight, 0.75);
}

TCbvRequirement requirements(const TDirectRequirementHorse &horse)
{
    const std::optional<TCbvRequirement> result = CbvRequirements(horse);
    EXPECT_TRUE(result.has_value());
    return result.value_or(TCbvRequirement{});
}

TEST(CbvRequirements, MaintenanceByBloodTypeAndSex)
{
    const double mw = metabolicWeight(500);
    struct Case
    {
        TBloodType blood;
        TSex sex;
        double energy;
    };
    using enum TBloodType;
    for (const Case &c :
         {Case{btColdBlood, TSex::seFemale, mw * 0.039}, Case{btWarmBlood, TSex::seCastrate, mw * 0.04},
          Case{btFullBlood, TSex::seFemale, mw * 0.0411}, Case{btWarmBlood, TSex::seMale, mw * 0.04 * 1.1}}) {
        TDirectRequirementHorse horse = cbvMare(acMaintenance);
        horse.BloodType = c.blood;
        horse.Sex = c.sex;
        const TCbvRequirement result = requirements(horse);
        EXPECT_NEAR(result.Energy, c.energy, 1e-9);
        EXPECT_NEAR(result.Protein, mw * 3, 1e-9);
    }
}

// A maintenance horse gets the work share only when it is active; a training horse always.
TEST(CbvRequirements, WorkShare)
{
    const double mw = metabolicWeight(500);
    TDirectRequirementHorse horse = cbvMare(acMaintenance);
    horse.UserDefWorkFactor = 0.5;
    horse.UserDefMaintenanceEnergyFactor = 0.1;
    EXPECT_NEAR(requirements(horse).Energy, mw * 0.04 * 1.1, 1e-9);
    EXPECT_NEAR(requirements(horse).Protein, mw * 3, 1e-9);
    horse.IsActiveHorse = true;
    EXPECT_NEAR(requirements(horse).Energy, mw * 0.04 * 1.1 + mw * 0.02, 1e-9);
    EXPECT_NEAR(requirements(horse).Protein, mw * 3 + mw * 0.02 * 73, 1e-9);

    horse.AnimalCategory = acTraining;
    horse.IsActiveHorse = false;
    EXPECT_NEAR(requirements(horse).Energy, mw * 0.04 * 1.1 + mw * 0.02, 1e-9);
    horse.UserDefWorkFactor = 0;
    EXPECT_NEAR(requirements(horse).Energy, mw * 0.04 * 1.1, 1e-9);
    EXPECT_NEAR(requirements(horse).Protein, mw * 3, 1e-9);
}

TEST(CbvRequirements, BreedingMale)
{
    const double mw = metabolicWeight(600);
    TDirectRequirementHorse horse = cbvMare(acBreedingMale, 600);
    horse.Sex = TSex::seMale;
    const double maintenance = mw * 0.04 * 1.1;
    EXPECT_NEAR(requirements(horse).Energy, maintenance * 1.25, 1e-9);
    EXPECT_NEAR(requirements(horse).Protein, 0.25 * maintenance * 73 + mw * 3, 1e-9);
}

// No fetal part before month 8; from month 11 on the last row.
TEST(CbvRequirements, PregnantMare)
{
    const double mw = metabolicWeight(500);
    TDirectRequirementHorse horse = cbvMare(acPregnant);
    horse.PregnancyMonth = 7;
    EXPECT_NEAR(requirements(horse).Energy, mw * 0.04, 1e-9);
    EXPECT_NEAR(requirements(horse).Protein, mw * 3, 1e-9);
    horse.PregnancyMonth = 9;
    EXPECT_NEAR(requirements(horse).Energy, 4.755123, 1e-6);
    EXPECT_NEAR(requirements(horse).Protein, 589.20613, 1e-5);
    horse.PregnancyMonth = 11;
    const TCbvRequirement month11 = requirements(horse);
    horse.PregnancyMonth = 12;
    EXPECT_DOUBLE_EQ(requirements(horse).Energy, month11.Energy);
    EXPECT_DOUBLE_EQ(requirements(horse).Protein, month11.Protein);
    EXPECT_GT(month11.Energy, 4.755123);
}

// A 500 kg warmblood mare in months 1 and 3 of lactation, by hand:
//   MW = 500^0.75 = 105.737126; Maint = MW x 0.04 = 4.229485 FU; MP = MW x 3 = 317.211379 g DCP.
//   Month 1 (500 kg >= 200: pct 2.5, ev 2.41, pv 50):
//     milk energy = 0.01 x 500 x 2.5 x 2.41 x 1.25 / 8.93 = 37.65625 / 8.93 = 4.216825 FU;
//     milk protein = 0.01 x 500 x 2.5 x 50 = 625 g (the milk's protein grows with the mare, as its
//     energy does: not 2.5 x 50 = 125 g).
//   Month 3 (pct 3.0, ev 2.09, pv 44):
//     milk energy = 0.01 x 500 x 3.0 x 2.09 x 1.25 / 8.93 = 39.1875 / 8.93 = 4.388298 FU;
//     milk protein = 0.01 x 500 x 3.0 x 44 = 660 g.
TEST(CbvRequirements, LactatingMareOf500KgInMonths1And3)
{
    TDirectRequirementHorse horse = cbvMare(acLactating);
    horse.LactationMonth = 1;
    EXPECT_NEAR(requirements(horse).Energy, 4.216825 + 4.229485, 1e-6); // 8.446310
    EXPECT_NEAR(requirements(horse).Protein, 625 + 317.211379, 1e-6);   // 942.211379
    horse.LactationMonth = 3;
    EXPECT_NEAR(requirements(horse).Energy, 4.388298 + 4.229485, 1e-6); // 8.617783
    EXPECT_NEAR(requirements(horse).Protein, 660 + 317.211379, 1e-6);   // 977.211379
}

// Below 200 kg the higher milk percentage; at exactly 200 kg the lower one.
TEST(CbvRequirements, MilkTableRows)
{
    TDirectRequirementHorse horse = cbvMare(acLactating);
    struct Case
    {
        double weight;
        int month;
        double percentage;
        double proteinPerPercent;
    };
    const Case cases[] = {{199, 1, 3.0, 50}, {200, 1, 2.5, 50}, {199, 3, 3.5, 44}, {200, 2, 3.0, 44},
                          {199, 5, 3.0, 40}, {200, 4, 2.5, 40}, {199, 6, 2.0, 40}, {300, 0, 2.5, 50}};
    for (const Case &c : cases) {
        horse.LastBW = c.weight;
        horse.LactationMonth = c.month;
        EXPECT_NEAR(requirements(horse).Protein,
                    0.01 * c.weight * c.percentage * c.proteinPerPercent + metabolicWeight(c.weight) * 3, 1e-9)
            << c.weight << " kg, month " << c.month;
    }
}

// A 6-month foal (180 days, month 6) of a 500 kg breed, weighing 216 kg, not active, no training,
// by hand:
//   B = Trunc(0.4489 x 500^0.75) = Trunc(47.465) = 47 kg; k = 4e-8 x 500^2 - 9e-5 x 500 + 0.114 = 0.079;
//   exp(-k x 180 / 30.4) = exp(-0.467763) = 0.626402;
//   weight at 180 days = 47 + 453 x (1 - 0.626402) = 216.240 kg; its ^0.75 = 56.389982;
//   G = 453 x 0.079 / 30.4 x 0.626402 = 0.737403 kg/d;
//   F (450-549 row) = 0.0773 x ln 180 - 0.2654 = 0.0773 x 5.192957 - 0.2654 = 0.136016;
//   P = exp(-0.00275 x 180) x 223 = 135.934312 g (no bonus at 180 days);
//   GE = (0.737403 x 0.136016 x 39.31 + 135.934312 x 0.02294 x 1.667) / 8.93
//      = (3.942724 + 5.198261) / 8.93 = 1.023627 FU;
//   young maintenance = 56.389982 x 0.0495 (below month 7) x (1 + 0) = 2.791304 FU;
//   energy = 1.023627 + 2.791304 = 3.814931 FU (growth alone, 1.02 FU, is a third of it);
//   protein = P + 216^0.75 x 3.5 (180 days or less) = 135.934312 + 56.343045 x 3.5 = 333.134969 g.
// In moderate training the work adds 56.389982 x 0.0495 x 0.5 = 1.395652 FU and x 73 of protein;
// a maintenance factor of 0.1 raises the young maintenance by a tenth.
TEST(CbvRequirements, SixMonthFoalOfA500KgBreed)
{
    TDirectRequirementHorse horse = cbvMare(acYoung, 216);
    horse.AdultWeight = 500;
    horse.AgeInDays = 180;
    horse.YoungHorseAgeInMonths = 6;
    EXPECT_NEAR(requirements(horse).Energy, 1.023627 + 2.791304, 1e-5);
    EXPECT_NEAR(requirements(horse).Protein, 333.134969, 1e-5);
    horse.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungModerateTraining;
    EXPECT_NEAR(requirements(horse).Energy, 3.814931 + 1.395652, 1e-5);
    EXPECT_NEAR(requirements(horse).Protein, 333.134969 + 1.395652 * 73, 1e-4);
    horse.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    horse.UserDefMaintenanceEnergyFactor = 0.1;
    EXPECT_NEAR(requirements(horse).Energy, 1.023627 + 2.791304 * 1.1, 1e-5);
}

// The 100-day foal: growth energy 1.123596 FU; weight at 100 days 150.667 kg, so its young
// maintenance is 150.667^0.75 x 0.0495 = 2.128728 FU, half of it again in moderate training, a
// tenth when active without training.
TEST(CbvRequirements, YoungHorse)
{
    TDirectRequirementHorse horse = foal();
    EXPECT_NEAR(requirements(horse).Energy, 1.1235958 + 2.1287284, 1e-6);
    EXPECT_NEAR(requirements(horse).Protein, 363.994169, 1e-6);
    horse.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungModerateTraining;
    EXPECT_NEAR(requirements(horse).Energy, 1.1235958 + 2.1287284 * 1.5, 1e-6);
    EXPECT_NEAR(requirements(horse).Protein, 441.69276, 1e-5);
    horse.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    horse.IsActiveHorse = true;
    EXPECT_NEAR(requirements(horse).Energy, 1.1235958 + 2.1287284 * 1.1, 1e-6);
}

// Up to 180 days of age the maintenance protein is 3.5 g per kg metabolic weight, then 3.
TEST(CbvRequirements, SucklingMaintenanceProtein)
{
    TDirectRequirementHorse horse = foal();
    horse.AgeInDays = 180;
    const double at180 = requirements(horse).Protein;
    horse.AgeInDays = 181;
    const double at181 = requirements(horse).Protein;
    const double deposition180 = std::exp(-0.00275 * 180) * 223;
    const double deposition181 = std::exp(-0.00275 * 181) * 223;
    EXPECT_NEAR(at180, deposition180 + metabolicWeight(200) * 3.5, 1e-9);
    EXPECT_NEAR(at181, deposition181 + metabolicWeight(200) * 3, 1e-9);
}

// The deposition is 5 % higher strictly between 30 and 150 days of age.
TEST(CbvRequirements, ProteinDepositionBonus)
{
    TDirectRequirementHorse horse = foal();
    for (double days : {30.0, 31.0, 149.0, 150.0}) {
        horse.AgeInDays = int(days);
        const double bonus = days > 30 && days < 150 ? 1.05 : 1;
        EXPECT_NEAR(requirements(horse).Protein, std::exp(-0.00275 * days) * 223 * bonus + metabolicWeight(200) * 3.5,
                    1e-9)
            << days;
    }
}

// The row of the growth tables follows the adult weight rounded to whole kilograms (halves to even).
TEST(CbvRequirements, GrowthTableRows)
{
    struct Case
    {
        double adultWeight;
        double rate;
        double scale;
    };
    const Case cases[] = {{749, 0.00245, 281}, {749.4, 0.00245, 281}, {749.5, 0.0022, 308},  {750, 0.0022, 308},
                          {50, 0.0037, 54.5},  {1200, 0.0022, 308},   {149.5, 0.00345, 105}, {150.5, 0.00345, 105}};
    TDirectRequirementHorse horse = foal();
    horse.AgeInDays = 200;
    for (const Case &c : cases) {
        horse.AdultWeight = c.adultWeight;
        EXPECT_NEAR(requirements(horse).Protein, std::exp(-c.rate * 200) * c.scale + metabolicWeight(200) * 3, 1e-9)
            << c.adultWeight;
    }
}

// Outside the tables a young horse has no CBV requirement; adults do not depend on them.
TEST(CbvRequirements, YoungHorseOutsideTheTables)
{
    TDirectRequirementHorse horse = foal();
    for (double weight : {0.0, 49.4, 1200.6, 1500.0}) {
        horse.AdultWeight = weight;
        EXPECT_FALSE(CbvRequirements(horse).has_value()) << weight;
    }
    horse = foal();
    horse.YoungHorseAgeInMonths = 40;
    EXPECT_TRUE(CbvRequirements(horse).has_value());
    horse.YoungHorseAgeInMonths = 41;
    EXPECT_FALSE(CbvRequirements(horse).has_value());
    EXPECT_FALSE(CbvRequirement(horse, QStringLiteral("Energy")).has_value());

    TDirectRequirementHorse adult = cbvMare(acMaintenance);
    adult.AdultWeight = 0;
    EXPECT_TRUE(CbvRequirements(adult).has_value());
}

TEST(CbvRequirements, NutrientByName)
{
    const TDirectRequirementHorse horse = cbvMare(acMaintenance);
    const TCbvRequirement all = requirements(horse);
    EXPECT_EQ(CbvRequirement(horse, QStringLiteral("Energy")), all.Energy);
    EXPECT_EQ(CbvRequirement(horse, QStringLiteral("Protein")), all.Protein);
    EXPECT_FALSE(CbvRequirement(horse, QStringLiteral("Lysine")).has_value());
    EXPECT_FALSE(CbvRequirement(horse, QStringLiteral("energy")).has_value());
}

} // namespace
