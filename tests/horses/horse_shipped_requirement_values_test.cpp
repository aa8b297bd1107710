// The requirement values of horses on the requirement data that ships in resources/: no requirement
// is ever negative or not a number, whatever the category, system, age, month and weight; and the
// values of a 6-month foal and of a horse in heavy work, checked by hand against the NRC 2007 model.
#include "requirement_data.h"

#include <cmath>
#include <sstream>

namespace {

using enum TAnimalCategory;
using enum T3RequirementType;

using ShippedRequirementValues = ShippedRequirementDataTest;

// Every horse of the sweep, with a name for the messages.
std::vector<std::pair<std::string, std::unique_ptr<THorse>>> sweepHorses()
{
    std::vector<std::pair<std::string, std::unique_ptr<THorse>>> horses;
    const auto add = [&](std::string name, std::unique_ptr<THorse> horse) {
        horses.emplace_back(std::move(name), std::move(horse));
    };
    for (double adultWeight : {150.0, 500.0, 1000.0}) {
        for (double days : {1.0, 2.0, 15.0, 31.0, 100.0, 180.0, 181.0, 365.0, 549.0, 730.0, 1217.0, 1300.0}) {
            for (auto training :
                 {TYoungHorseWorkIntensity::wiYoungZeroTraining, TYoungHorseWorkIntensity::wiYoungMaxTraining}) {
                auto horse = youngWarmblood(days, adultWeight);
                horse->Data.YoungHorseWorkIntensity = training;
                add("young of a " + std::to_string(int(adultWeight)) + " kg breed, " + std::to_string(int(days))
                        + " days, training " + std::to_string(int(training)),
                    std::move(horse));
            }
        }
    }
    // Month numbers -1 to 14 and no date at all.
    std::vector<std::pair<std::string, TDateTime>> monthDates = {{"no date", NoDate}};
    for (int month = -1; month <= 14; ++month)
        monthDates.emplace_back("month " + std::to_string(month), daysAgo((month - 1) * THorse::DaysPerMonth + 1));
    for (double weight : {1.0, 50.0, 200.0, 500.0, 900.0, 1200.0}) {
        const std::string kg = std::to_string(int(weight)) + " kg ";
        for (bool active : {false, true}) {
            auto horse = warmbloodMare(weight);
            horse->Data.FreeToRoam = active;
            add(kg + (active ? "active " : "") + "maintenance", std::move(horse));
        }
        for (auto intensity :
             {TWorkIntensity::wiLigth, TWorkIntensity::wiModerate, TWorkIntensity::wiHard, TWorkIntensity::wiIntense}) {
            auto horse = warmbloodMare(weight);
            horse->Data.AnimalCategory = acTraining;
            horse->Data.WorkIntensity = intensity;
            horse->Data.UserDefWorkFactor = 0.2 + 0.3 * int(intensity);
            add(kg + "training " + std::to_string(int(intensity)), std::move(horse));
        }
        for (const auto &[month, date] : monthDates) {
            auto pregnant = warmbloodMare(weight);
            pregnant->Data.AnimalCategory = acPregnant;
            pregnant->Data.MatingDate = date;
            add(kg + "pregnant, " + month, std::move(pregnant));
            auto lactating = warmbloodMare(weight);
            lactating->Data.AnimalCategory = acLactating;
            lactating->Data.PartusDate = date;
            add(kg + "lactating, " + month, std::move(lactating));
        }
        auto stallion = warmbloodMare(weight);
        stallion->Data.AnimalCategory = acBreedingMale;
        stallion->Data.Sex = TSex::seMale;
        add(kg + "breeding stallion", std::move(stallion));
    }
    return horses;
}

// Every nutrient the program knows, for every horse of the sweep under every requirement system:
// a requirement is a finite number of 0 or more, or it is unavailable.
TEST_F(ShippedRequirementValues, NoRequirementIsNegativeOrNotFinite)
{
    QStringList nutrients;
    Nutrition().NutrientOrganizer.GetAllNutrientsSequence(nutrients);
    ASSERT_GE(nutrients.size(), 30);
    const auto horses = sweepHorses();
    std::vector<std::string> faults;
    int values = 0;
    for (T3RequirementType type : AllRequirementSystems) {
        useSystem(type);
        for (const auto &[name, horse] : horses) {
            for (const QString &nutrient : nutrients) {
                for (const std::optional<double> value :
                     {horse->GetRequirement(nutrient), horse->GetT3RequirementWithoutFactor(nutrient)}) {
                    if (!value)
                        continue;
                    ++values;
                    if (!std::isfinite(*value) || *value < 0) {
                        std::ostringstream fault;
                        fault << RequirementTypeName(type).toStdString() << ", " << name << ": "
                              << nutrient.toStdString() << " = " << *value;
                        faults.push_back(fault.str());
                    }
                }
            }
        }
    }
    EXPECT_GT(values, 10000);
    std::ostringstream listed;
    for (size_t index = 0; index < faults.size() && index < 20; ++index)
        listed << faults[index] << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faulty requirements, the first:\n" << listed.str();
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The newborn foal of the CBV system is the case that once came out below zero: its growth energy
// is negative on its first day, its maintenance is not.
TEST_F(ShippedRequirementValues, NewbornFoalUnderCbv)
{
    useSystem(rtdutch);
    useOutputs(QStringLiteral("NE FU 1 DCP"));
    auto foal = youngWarmblood(1, 500);
    const std::optional<double> energy = foal->GetRequirement(QStringLiteral("Energy"));
    ASSERT_TRUE(energy.has_value());
    EXPECT_GT(*energy, 0.3);
}

struct CheckedValue
{
    const char *nutrient;
    double value; // before the optimum factor
};

// Each value against the horse's requirement before and after the optimum factor of "NRC-Safety"
// (1 for energy, protein and lysine, 1.1 for every mineral and vitamin), within a millionth.
void ExpectCheckedValues(const THorse &horse, const std::vector<CheckedValue> &values)
{
    for (const CheckedValue &c : values) {
        const QString nutrient = QString::fromLatin1(c.nutrient);
        const double factor = nutrient == "Energy" || nutrient == "Protein" || nutrient == "Lysine" ? 1 : 1.1;
        const double tolerance = 1e-6 * c.value;
        const std::optional<double> without = horse.GetT3RequirementWithoutFactor(nutrient);
        const std::optional<double> with = horse.GetRequirement(nutrient);
        ASSERT_TRUE(without && with) << c.nutrient;
        EXPECT_NEAR(*without, c.value, tolerance) << c.nutrient;
        EXPECT_NEAR(*with, c.value * factor, tolerance * factor) << c.nutrient;
    }
}

// A foal of a breed whose mares weigh 500 kg, 180 days old (month 6), no training, under NRC2007.
// By hand, D = 180 days:
//   e = exp(-0.0772 x 180 / 30.4) = 0.633...;
//   bw = 500 x (9.7 + 90.3 x (1 - e)) / 100 = 214.149168 kg (the book: 215 kg);
//   adg = 500 x 6.971 x e / 3040 = 0.725894 kg/d (the book: 0.72);
//   dmintake = bw x 0.025 = 5.353729 kg; moage = Trunc(180 / 30.4375) + 1 = 6.
// The book's row for a 6-month foal of 500 kg mature weight: DE 15.5 Mcal, CP 676 g, lysine
// 29.1 g, Ca 38.6 g, P 21.5 g.
TEST_F(ShippedRequirementValues, SixMonthFoalUnderNrc2007)
{
    auto foal = youngWarmblood(180, 500);
    ASSERT_EQ(foal->YoungHorseAgeInMonths(), 6);
    ASSERT_NEAR(foal->GetLastBW(), 214.149168, 1e-6);
    ASSERT_NEAR(foal->EvaluateRequirementFormula(QStringLiteral("adg"), QString()).value_or(-1), 0.725894, 1e-6);
    ExpectCheckedValues(*foal,
                        {
                            // bw x 0.0565 x 6^-0.145 + (1.99 + 1.21 x 6 - 0.021 x 36) x adg = 9.330917 + 8.494 x adg
                            {"Energy", 15.496845},
                            // bw x 1.44 + (adg x 1000 x 0.2 / 0.5) / 0.79
                            {"Protein", 675.916070},
                            {"Lysine", 675.916070 * 0.043}, // 29.064391
                            {"Calcium", 38.647348},         // bw x 0.072 + adg x 32
                            {"Phosphorus", 21.486880},      // bw x 0.04 + adg x 17.8
                            {"Magnesium", 4.119605},        // bw x 0.015 + adg x 1.25
                            {"Potassium", 12.885140},       // bw x 0.05 + adg x 3 (no sweat without training)
                            {"Sodium", 5.008877},           // bw x 0.02 + adg x 1
                            {"Chlor", 17.494880},           // bw x 0.08 + adg x 0.5
                            {"Sulphur", 8.030594},          // dmintake x 1.5
                            {"Copper", 53.537292},          // dmintake x 10
                            {"Zinc", 214.149168},           // dmintake x 40, as manganese and iron
                            {"Manganese", 214.149168},
                            {"Iron", 214.149168},
                            {"Selenium", 0.53537292},   // dmintake x 0.1
                            {"Iodine", 1.873805},       // dmintake x 0.35
                            {"Cobalt", 0.26768646},     // dmintake x 0.05
                            {"Vitamin_A", 9636.712542}, // bw x 45
                            {"Vitamin_D", 4754.111521}, // bw x 22.2 up to month 6
                            {"Vitamin_E", 428.298335},  // bw x 2
                            {"Vitamin_B1", 12.848950},  // bw x 0.06
                            {"Vitamin_B2", 8.565967},   // bw x 0.04
                        });
}

// A 500 kg warmblood mare (average maintenance level) in heavy work, work factor 0.6, under
// NRC2007: sweat 1 % of bw = 5 kg, dmintake 2.5 % of bw = 12.5 kg. These are the book's values for
// heavy work of a 500 kg horse (its CP 862 g and lysine 37.1 g round the sweat and work terms on
// their own).
TEST_F(ShippedRequirementValues, HorseInHeavyWorkUnderNrc2007)
{
    auto horse = warmbloodMare(500);
    horse->Data.AnimalCategory = acTraining;
    horse->Data.WorkIntensity = TWorkIntensity::wiHard;
    horse->Data.UserDefWorkFactor = 0.6;
    ASSERT_EQ(horse->Sweatloss(), 5);
    ASSERT_EQ(horse->DMIntake_NRC2007(), 12.5);
    ExpectCheckedValues(*horse,
                        {
                            {"Energy", 26.64},   // 500 x 0.0333 x (1 + 0.6)
                            {"Protein", 860.5},  // 500 x 1.26 + 5 x 19.5 + 500 x 0.266
                            {"Lysine", 37.0015}, // 860.5 x 0.043
                            {"Calcium", 40},     // 500 x 0.08
                            {"Phosphorus", 29},  // 500 x 0.058
                            {"Magnesium", 15},   // 500 x 0.03
                            {"Potassium", 39},   // 25 + 5 x 2.8
                            {"Sodium", 25.5},    // 10 + 5 x 3.1
                            {"Chlor", 66.5},     // 40 + 5 x 5.3
                            {"Sulphur", 18.75},  // 12.5 x 1.5
                            {"Copper", 125},     // 12.5 x 10
                            {"Zinc", 500},       // 12.5 x 40, as manganese and iron
                            {"Manganese", 500},   {"Iron", 500}, {"Selenium", 1.25}, // 12.5 x 0.1
                            {"Iodine", 4.375},                                       // 12.5 x 0.35
                            {"Cobalt", 0.625},                                       // 12.5 x 0.05
                            {"Vitamin_A", 22500},                                    // 500 x 45
                            {"Vitamin_D", 3300},                                     // 500 x 6.6
                            {"Vitamin_E", 1000},                                     // 500 x 2
                            {"Vitamin_B1", 62.5},                                    // 500 x 0.125
                            {"Vitamin_B2", 25},                                      // 500 x 0.05
                        });
}

} // namespace
