// The all-nutrient calculation of a horse takes the date it is given (today's, read once, unless
// given): the same values as the calls of THorse on a clock fixed at that day, whatever the clock
// says while it runs.
#include "horses/horse_nutrient_values.h"
#include "horses/horse_requirement_pass.h"

#include "requirement_data.h"

#include <cmath>
#include <functional>

namespace {

using HorseNutrientValuesDate = ShippedRequirementDataTest;

TEST_F(HorseNutrientValuesDate, TheDateGivenIsTheDayOfEveryValue)
{
    QStringList nutrients;
    Nutrition().NutrientOrganizer.GetAllNutrientsSequence(nutrients);
    TNutrientSelection selection(nutrients);
    // A foal and a mare in her fifth month of lactation: their requirements follow the date.
    std::vector<std::unique_ptr<THorse>> horses;
    horses.push_back(youngWarmblood(100));
    horses.push_back(warmbloodMare(520));
    horses.back()->Data.AnimalCategory = TAnimalCategory::acLactating;
    horses.back()->Data.PartusDate = daysAgo(130);
    const TDateTime laterDay = QDateToDateTime(FixedToday.date()) + 45;
    // Every value on the fixed day first: a fixed clock of the test's own resets the clock to the
    // system's when it ends.
    std::vector<std::vector<TNutrientValues>> today;
    std::vector<std::vector<TNutrientValues>> later;
    std::vector<std::vector<std::optional<double>>> todayByCalls(horses.size());
    std::vector<std::vector<std::optional<double>>> laterByCalls(horses.size());
    for (size_t index = 0; index < horses.size(); ++index) {
        today.push_back(HorseNutrientValues(*horses[index], selection));
        later.push_back(HorseNutrientValues(*horses[index], selection, laterDay));
        for (const QString &nutrient : nutrients)
            todayByCalls[index].push_back(horses[index]->GetRequirement(nutrient));
    }
    {
        FixedClock clock(QDateTime(FixedToday.date().addDays(45), QTime(8, 0)));
        for (size_t index = 0; index < horses.size(); ++index) {
            for (const QString &nutrient : nutrients)
                laterByCalls[index].push_back(horses[index]->GetRequirement(nutrient));
        }
    }
    for (size_t index = 0; index < horses.size(); ++index) {
        int changed = 0;
        for (size_t number = 0; number < size_t(nutrients.size()); ++number) {
            const std::string name = nutrients[qsizetype(number)].toStdString();
            EXPECT_EQ(today[index][number].Requirement, todayByCalls[index][number]) << name;
            EXPECT_EQ(later[index][number].Requirement, laterByCalls[index][number]) << name;
            changed += today[index][number].Requirement != later[index][number].Requirement ? 1 : 0;
        }
        EXPECT_GT(changed, 3) << index;
    }
}

// The pass reads er and cp of NRC2007 once for all the equations that use them, and inside their
// own computation they have no value, as each call of THorse gives them.
TEST_F(HorseNutrientValuesDate, ReferenceValuesAsTheHorseGivesThem)
{
    auto mare = warmbloodMare(480);
    const THorseRequirementPass pass(*mare, QDateToDateTime(FixedToday.date()));
    const double er = pass.Quantity(TEquationName::Er, QString());
    const double cp = pass.Quantity(TEquationName::Cp, QString());
    EXPECT_GT(er, 10);
    EXPECT_GT(cp, 300);
    EXPECT_EQ(mare->EvaluateRequirementFormula(QStringLiteral("er"), QString()), er);
    EXPECT_EQ(mare->EvaluateRequirementFormula(QStringLiteral("cp"), QString()), cp);
    EXPECT_EQ(pass.Quantity(TEquationName::Er, QString()), er);
}

// A calculation keeps each quantity it has computed apart from the others: every name read in one
// pass, in either order and twice, gives what a calculation that reads that name alone gives.
TEST_F(HorseNutrientValuesDate, EachQuantityKeptApartInOnePass)
{
    std::vector<std::unique_ptr<THorse>> horses;
    horses.push_back(youngWarmblood(100));
    horses.push_back(warmbloodMare(520));
    horses.back()->Data.AnimalCategory = TAnimalCategory::acLactating;
    horses.back()->Data.PartusDate = daysAgo(130);
    horses.push_back(warmbloodMare(560));
    horses.back()->Data.AnimalCategory = TAnimalCategory::acPregnant;
    horses.back()->Data.MatingDate = daysAgo(250);
    const std::vector<TEquationName> names = {
        TEquationName::Bw,    TEquationName::Mop,        TEquationName::Mol,      TEquationName::Moage,
        TEquationName::Ti,    TEquationName::Adg,        TEquationName::Milk,     TEquationName::Sweat,
        TEquationName::Fetus, TEquationName::Maintlevel, TEquationName::Dmintake, TEquationName::Yhtrained};
    const TDateTime day = QDateToDateTime(FixedToday.date());
    const auto same = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b; };
    for (const auto &horse : horses) {
        std::vector<double> alone;
        for (TEquationName name : names)
            alone.push_back(THorseRequirementPass(*horse, day).Quantity(name, QStringLiteral("Energy")));
        const THorseRequirementPass shared(*horse, day);
        for (int round = 0; round < 2; ++round) {
            for (size_t step = 0; step < names.size(); ++step) {
                const size_t index = round == 0 ? names.size() - 1 - step : step;
                const double value = shared.Quantity(names[index], QStringLiteral("Energy"));
                EXPECT_TRUE(same(value, alone[index]))
                    << int(horse->Data.AnimalCategory) << " name " << int(names[index]) << ": " << value << " alone "
                    << alone[index];
            }
        }
    }
    // The names differ in value for these horses, so that a mix-up shows.
    const THorseRequirementPass young(*horses[0], day);
    EXPECT_NE(young.Quantity(TEquationName::Bw, QString()), young.Quantity(TEquationName::Moage, QString()));
    EXPECT_NE(young.Quantity(TEquationName::Adg, QString()), young.Quantity(TEquationName::Dmintake, QString()));
}

// One selection serves a stable's horses one after another, and a window's refreshes: after an edit
// of the horse, its next calculation gives the new requirements, as THorse's calls do, never the
// ones of before.
TEST_F(HorseNutrientValuesDate, AnEditedHorseGetsItsNewRequirements)
{
    QStringList nutrients;
    Nutrition().NutrientOrganizer.GetAllNutrientsSequence(nutrients);
    const struct
    {
        const char *edit;
        std::function<void(THorse &)> apply;
    } edits[] = {
        {"a new weight", [](THorse &horse) { horse.BodyWeights.Add(TWeight::Registered, 610, daysAgo(1)); }},
        {"pregnant",
         [](THorse &horse) {
             horse.Data.AnimalCategory = TAnimalCategory::acPregnant;
             horse.Data.MatingDate = daysAgo(280);
         }},
        {"training",
         [](THorse &horse) {
             horse.Data.AnimalCategory = TAnimalCategory::acTraining;
             horse.Data.WorkIntensity = TWorkIntensity::wiHard;
         }},
        {"an empty weight log", [](THorse &horse) { horse.BodyWeights.Clear(); }},
    };
    for (T3RequirementType type : {T3RequirementType::rtnrc2007, T3RequirementType::rtdutch}) {
        useSystem(type);
        TNutrientSelection selection(nutrients);
        for (const auto &[edit, apply] : edits) {
            auto mare = warmbloodMare(480);
            const std::vector<TNutrientValues> before = HorseNutrientValues(*mare, selection);
            apply(*mare);
            const std::vector<TNutrientValues> after = HorseNutrientValues(*mare, selection);
            int changed = 0;
            for (qsizetype number = 0; number < nutrients.size(); ++number) {
                EXPECT_EQ(after[size_t(number)].Requirement, mare->GetRequirement(nutrients[number]))
                    << edit << " " << nutrients[number].toStdString();
                changed += after[size_t(number)].Requirement != before[size_t(number)].Requirement ? 1 : 0;
            }
            EXPECT_GT(changed, 3) << edit;
        }
    }
}

} // namespace
