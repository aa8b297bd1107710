/*
 * Checks the energy, protein and lysine requirements of horses under GfE 2014 and INRA against a
 * table of expected figures. Small builder functions make the horses: Adult or Young gives the
 * base, and With, Pregnant and Lactating wrap it to set further fields. Each table row becomes a
 * test of its own that runs both calculations on the same horse. A separate test covers the
 * functions that look up a single nutrient by its name.
 */
#include "horses/gfe2014_requirements.h"
#include "horses/inra_requirements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

using Category = TAnimalCategory;
using Blood = TBloodType;
using YoungWork = TYoungHorseWorkIntensity;
using Gain = TYoungHorseWeightGainRate;

// Fields not set here keep the defaults of TDirectRequirementHorse, so a row shows just the inputs
// that differ from them.
TDirectRequirementHorse Adult(Category category, TSex sex, Blood blood, double weight)
{
    TDirectRequirementHorse horse;
    horse.AnimalCategory = category;
    horse.Sex = sex;
    horse.BloodType = blood;
    horse.LastBW = weight;
    return horse;
}

// Months and days are both int, and curveWeight and curveGain both double, so swapped arguments
// would compile without a warning. The weight and curveWeight differ in each row except the month
// 0 one (240 and 250 at 8 months), which keeps the two inputs apart.
TDirectRequirementHorse Young(TSex sex, Blood blood, double weight, int months, int days, double curveWeight,
                              double curveGain, YoungWork work, Gain rate)
{
    TDirectRequirementHorse horse = Adult(Category::acYoung, sex, blood, weight);
    horse.YoungHorseAgeInMonths = months;
    horse.AgeInDays = days;
    horse.TheoreticalBodyWeight = curveWeight;
    horse.TheoreticalGain = curveGain;
    horse.YoungHorseWorkIntensity = work;
    horse.YoungHorseWeightGainRate = rate;
    return horse;
}

TDirectRequirementHorse With(TDirectRequirementHorse horse, double maintenanceFactor, double workFactor, bool active)
{
    horse.UserDefMaintenanceEnergyFactor = maintenanceFactor;
    horse.UserDefWorkFactor = workFactor;
    horse.IsActiveHorse = active;
    return horse;
}

// The month is passed on unchecked, so a row can also use 0. That one takes a share of 0.35:
// 56.041 x 1.35 = 75.655 MJ.
TDirectRequirementHorse Pregnant(TDirectRequirementHorse horse, int month)
{
    horse.PregnancyMonth = month;
    return horse;
}

// Sets just the month; the category has to be acLactating already. In month 1 the 500 kg mare
// needs 625 g of protein on top of 336.244 g for maintenance, 961.244 g in all.
TDirectRequirementHorse Lactating(TDirectRequirementHorse horse, int month)
{
    horse.LactationMonth = month;
    return horse;
}

// Rows are filled by position, so the order of these members is the order of the numbers in the
// table. Moving a member would silently shift the expected values, since the five figures are all
// double.
struct DirectCase
{
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char *name;
    TDirectRequirementHorse horse;
    // GfE 2014: maintenance energy, energy requirement (MJ ME), protein, lysine (g).
    double mme, mer, protein, lysine;
    // INRA energy (UFC); its protein and lysine are the GfE 2014 values.
    double ufc;
};

// GoogleTest finds this function through the type of its argument and uses it to describe the
// parameter. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const DirectCase &c, std::ostream *os)
{
    *os << c.name;
}

class DirectRequirements : public ::testing::TestWithParam<DirectCase>
{
};

// The tolerance is relative for expected values above 1 and absolute below that. For 336.244 it is
// about 0.00034, while the zeros expected in the month 0 row still allow 0.000001, where a purely
// relative tolerance would allow nothing.
void ExpectClose(double actual, double expected, const char *what)
{
    EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::abs(expected))) << what;
}

TEST_P(DirectRequirements, FollowTheFixedFormulas)
{
    const DirectCase &c = GetParam();
    const TGfe2014Requirements gfe = Gfe2014Requirements(c.horse);
    // Checked apart from the total, so that a wrong base can be told from a wrong addition for
    // work, pregnancy, milk or growth.
    ExpectClose(gfe.MetabolisableMaintenanceEnergy, c.mme, "GfE maintenance energy");
    ExpectClose(gfe.Requirements.Energy, c.mer, "GfE energy");
    ExpectClose(gfe.Requirements.Protein, c.protein, "GfE protein");
    ExpectClose(gfe.Requirements.Lysine, c.lysine, "GfE lysine");

    // INRA's protein must follow the GfE energy and not its own. In the month 9 row the GfE energy
    // is raised by 0.2 and INRA's by 0.24, yet both give 67.2488 x 6 + 125 = 528.493 g of protein.
    const TEnergyProteinLysine inra = INRARequirements(c.horse);
    ExpectClose(inra.Energy, c.ufc, "INRA energy");
    ExpectClose(inra.Protein, c.protein, "INRA protein");
    ExpectClose(inra.Lysine, c.lysine, "INRA lysine");
}

// Expected values worked out by hand from the formulas; MW(500) = 105.7371263.
const DirectCase directCases[] = {
    {"MaintenanceWarmbloodMare", Adult(Category::acMaintenance, TSex::seFemale, Blood::btWarmBlood, 500), 56.04067696,
     56.04067696, 336.2440618, 18.15717934, 4.144895353},
    // A breeding male counts 0.2 for its sex; active adds 0.1 to the maintenance factor.
    {"BreedingMaleColdbloodActive",
     With(Adult(Category::acBreedingMale, TSex::seMale, Blood::btColdBlood, 600), 0.05, 0, true), 69.82901584,
     80.30336822, 481.8202093, 26.0182913, 6.240240905},
    // A stallion in training counts 0.1; the maintenance factor does not count in training.
    {"TrainingFullbloodStallion",
     With(Adult(Category::acTraining, TSex::seMale, Blood::btFullBlood, 450), 0.2, 0.5, true), 66.63367404, 99.95051106,
     599.7030663, 32.38396558, 6.60963057},
    // Month 9: the maintenance factor 0.2 beats the GfE month factor 0.15, not the INRA one 0.24.
    {"PregnantMonth9MaintenanceFactor",
     Pregnant(With(Adult(Category::acPregnant, TSex::seFemale, Blood::btWarmBlood, 500), 0.2, 0, false), 9),
     56.04067696, 67.24881235, 528.4928741, 28.5386152, 5.139670237},
    {"PregnantMonth8WorkFactor",
     Pregnant(With(Adult(Category::acPregnant, TSex::seFemale, Blood::btColdBlood, 650), 0, 0.1, false), 8),
     61.79114671, 69.51504005, 495.0902403, 26.73487298, 5.762024431},
    {"PregnantMonth11Active",
     Pregnant(With(Adult(Category::acPregnant, TSex::seFemale, Blood::btFullBlood, 480), 0, 0, true), 11), 63.58030655,
     85.83341384, 755.0004831, 40.77002609, 5.676080593},
    // A mating date ahead gives month 0, which takes the factor of "any other month".
    {"PregnantMatingAhead", Pregnant(Adult(Category::acPregnant, TSex::seFemale, Blood::btWarmBlood, 500), 0),
     56.04067696, 75.6549139, 453.9294834, 24.5121921, 5.595608726},
    {"PregnantMonth6", Pregnant(Adult(Category::acPregnant, TSex::seFemale, Blood::btWarmBlood, 500), 6), 56.04067696,
     56.04067696, 336.2440618, 18.15717934, 4.559384888},
    {"LactatingMonth1Active",
     Lactating(With(Adult(Category::acLactating, TSex::seFemale, Blood::btWarmBlood, 500), 0, 0, true), 1), 56.04067696,
     115.8878905, 961.2440618, 51.90717934, 8.909384888},
    // A mare of exactly 200 kg takes the higher milk protein share.
    {"LactatingLightMareMonth3", Lactating(Adult(Category::acLactating, TSex::seFemale, Blood::btColdBlood, 200), 3),
     25.52782031, 52.09270831, 461.1669218, 24.90301378, 3.71172437},
    {"LactatingMonth5",
     Lactating(With(Adult(Category::acLactating, TSex::seFemale, Blood::btWarmBlood, 550), 0.1, 0, false), 5),
     60.19326303, 112.2093281, 938.6595782, 50.68761722, 7.801233022},
    {"LactatingMonth7", Lactating(Adult(Category::acLactating, TSex::seFemale, Blood::btFullBlood, 500), 7),
     65.55701833, 89.34787176, 693.34211, 37.44047394, 6.73522218},
    {"YoungWarmbloodModerate8Months",
     Young(TSex::seFemale, Blood::btWarmBlood, 240, 8, 230, 250, 0.7, YoungWork::wiYoungModerateTraining,
           Gain::wgNormal),
     31.55504366, 55.16326805, 496.4694124, 26.80934827, 6.375614042},
    // Fast gain raises a coldblood's maintenance and growth by a quarter; no training but active
    // counts 0.1.
    {"YoungColdbloodFastActive3Months",
     With(Young(TSex::seMale, Blood::btColdBlood, 150, 3, 80, 160, 1.0, YoungWork::wiYoungZeroTraining, Gain::wgFast),
          0, 0, true),
     24.10965363, 36.29763304, 482.7585194, 28.96551116, 3.498212916},
    // A fullblood's fast gain changes nothing.
    {"YoungFullbloodFastMax20Months",
     Young(TSex::seMale, Blood::btFullBlood, 420, 20, 600, 430, 0.3, YoungWork::wiYoungMaxTraining, Gain::wgFast),
     59.28404469, 111.5860444, 702.9920799, 37.96157232, 10.2568366},
    // Month 3: the first month of INRA's growth formulas for warm- and fullbloods.
    {"YoungFullbloodMonth3",
     Young(TSex::seFemale, Blood::btFullBlood, 140, 3, 75, 150, 1.1, YoungWork::wiYoungZeroTraining, Gain::wgNormal),
     26.00739686, 33.82845285, 449.9184229, 26.99510537, 3.476601517},
    // Month 4: the last month of the higher lysine share.
    {"YoungWarmbloodLight4Months",
     Young(TSex::seFemale, Blood::btWarmBlood, 180, 4, 110, 190, 0.9, YoungWork::wiYoungLightTraining, Gain::wgNormal),
     25.43107584, 39.61319642, 455.5517588, 27.33310553, 4.659066608},
    // Beyond 36 months INRA takes the adult maintenance and no growth.
    {"YoungWarmbloodFast40Months",
     Young(TSex::seCastrate, Blood::btWarmBlood, 520, 40, 1220, 530, 0.05, YoungWork::wiYoungZeroTraining,
           Gain::wgFast),
     70.44057215, 80.24693223, 481.4815934, 26.00000604, 4.268630614},
    // Born ahead of today and without weights: finite values, growth energy only.
    {"YoungWarmbloodMonth0",
     Young(TSex::seFemale, Blood::btWarmBlood, 0, 0, 1, 0, 0, YoungWork::wiYoungZeroTraining, Gain::wgNormal), 0, 7.784,
     103.5272, 6.211632, 0},
};
// Names each test after its row, for example
// Horses/DirectRequirements.FollowTheFixedFormulas/PregnantMonth6, so a single row can be picked
// with a filter. Without the lambda the rows would be numbered, and the numbers would shift when a
// row is inserted.
INSTANTIATE_TEST_SUITE_P(Horses, DirectRequirements, ::testing::ValuesIn(directCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A plain test that does not go through the table; it runs in the suite DirectRequirements, while
// the rows run in Horses/DirectRequirements.
TEST(DirectRequirements, AnswerEnergyProteinAndLysineByNameAndNothingElse)
{
    const TDirectRequirementHorse mare = Adult(Category::acMaintenance, TSex::seFemale, Blood::btWarmBlood, 500);
    // The result is an optional and is dereferenced without a check, so these names must have an
    // answer. The expected values are those of the first table row.
    EXPECT_NEAR(*Gfe2014EnergyProteinLysineRequirement(mare, QStringLiteral("Energy")), 56.04067696, 1e-6);
    EXPECT_NEAR(*Gfe2014EnergyProteinLysineRequirement(mare, QStringLiteral("Protein")), 336.2440618, 1e-6);
    EXPECT_NEAR(*Gfe2014EnergyProteinLysineRequirement(mare, QStringLiteral("Lysine")), 18.15717934, 1e-6);
    EXPECT_NEAR(*INRAEnergyProteinLysineRequirement(mare, QStringLiteral("Energy")), 4.144895353, 1e-6);
    EXPECT_NEAR(*INRAEnergyProteinLysineRequirement(mare, QStringLiteral("Protein")), 336.2440618, 1e-6);
    EXPECT_NEAR(*INRAEnergyProteinLysineRequirement(mare, QStringLiteral("Lysine")), 18.15717934, 1e-6);
    // Names are matched by case, so "energy" gets no answer although "Energy" does. An unknown
    // name gives an empty optional, which a caller can tell from a requirement of zero.
    for (const char *other : {"Calcium", "energy", ""}) {
        EXPECT_FALSE(Gfe2014EnergyProteinLysineRequirement(mare, QString::fromLatin1(other)).has_value()) << other;
        EXPECT_FALSE(INRAEnergyProteinLysineRequirement(mare, QString::fromLatin1(other)).has_value()) << other;
    }
}

} // namespace
