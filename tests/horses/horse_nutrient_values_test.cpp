// The all-nutrient calculation of a horse takes the date it is given (today's, read once, unless
// given): the same values as the calls of THorse on a clock fixed at that day, whatever the clock
// says while it runs.
#include "horses/horse_nutrient_values.h"
#include "horses/horse_requirement_pass.h"

#include "requirement_data.h"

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
