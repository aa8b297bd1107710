// The requirement data that ships in resources/ ("VandrelT3Requirements.xml" and
// "UtilityClassData.xml"): both files load through the start-up steps without a word to the user,
// every equation of every requirement system, nutrient and animal category evaluates silently to a
// positive number for a horse of that category, and the NRC 2007 equations give the model's worked
// values.
#include "nutrition/compiled_equation.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "requirement_data.h"
#include "support/fake_equation_quantities.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using enum TAnimalCategory;
using enum T3RequirementType;

// The nutrients that the NRC 2007 model gives an equation for. Lysine has none of its own: the
// program takes it from the requirement set's "Protein" equation.
const QStringList EquationNutrients = {"Energy",    "Protein",    "Calcium",   "Phosphorus", "Magnesium", "Potassium",
                                       "Sodium",    "Chlor",      "Sulphur",   "Copper",     "Zinc",      "Manganese",
                                       "Iron",      "Selenium",   "Iodine",    "Cobalt",     "Vitamin_A", "Vitamin_D",
                                       "Vitamin_E", "Vitamin_B1", "Vitamin_B2"};

// Nutrients without an established requirement in the model: they stay without equation.
const QStringList NutrientsWithoutRequirement = {"Vitamin_B6", "Vitamin_B12", "Niacin", "Folic_acid"};

const TAnimalCategory Categories[] = {acYoung, acMaintenance, acTraining, acPregnant, acLactating, acBreedingMale};

std::string text(const QString &value)
{
    return value.toStdString();
}

struct EquationEvaluation
{
    bool success = false;
    double value = 0;
};

// The equation compiled and evaluated for the horse; a shipped equation must compile.
EquationEvaluation evaluate(const QString &equation, const QString &nutrient, const FakeEquationQuantities &horse)
{
    const TCompiledEquation compiled(equation);
    EXPECT_TRUE(compiled.Error().isEmpty()) << text(equation) << ": " << text(compiled.Error());
    const std::optional<double> value = compiled.Evaluate(horse, nutrient);
    return {value.has_value(), value.value_or(0)};
}

// A 500 kg adult at average maintenance that is neither pregnant, lactating, growing nor working,
// eating dry matter at 2 % of its body weight.
FakeEquationQuantities adultHorse()
{
    FakeEquationQuantities horse;
    horse.bw = 500;
    horse.mop = 0;
    horse.mol = 0;
    horse.moage = 1;
    horse.yhtrained = false;
    horse.ti = 0;
    horse.adg = 0;
    horse.milk = 0;
    horse.sweat = 0;
    horse.fetusEnergy = 0;
    horse.fetusProtein = 0;
    horse.maintlevel = 1;
    horse.er = 16.65;
    horse.cp = 630;
    horse.dmintake = 10;
    return horse;
}

FakeEquationQuantities maintenanceHorse(int maintlevel)
{
    FakeEquationQuantities horse = adultHorse();
    horse.maintlevel = maintlevel;
    return horse;
}

// Work intensity 0 light to 3 intense; sweat loss 0.25, 0.5, 1 and 2 % of body weight a day.
FakeEquationQuantities workingHorse(int intensity)
{
    static const double sweatShare[] = {0.0025, 0.005, 0.01, 0.02};
    FakeEquationQuantities horse = adultHorse();
    horse.ti = intensity;
    horse.sweat = horse.bw * sweatShare[intensity];
    return horse;
}

// The fetal demands are inputs of a plausible size; the horse model computes them.
FakeEquationQuantities pregnantMareVariables(int month, double fetusEnergy, double fetusProtein)
{
    FakeEquationQuantities horse = adultHorse();
    horse.mop = month;
    horse.fetusEnergy = fetusEnergy;
    horse.fetusProtein = fetusProtein;
    return horse;
}

// Dry-matter intake 2.5 % of body weight.
FakeEquationQuantities lactatingMareVariables(int month, double milk)
{
    FakeEquationQuantities horse = adultHorse();
    horse.mol = month;
    horse.milk = milk;
    horse.dmintake = horse.bw * 0.025;
    return horse;
}

// Young-horse work intensity 0 no training to 3 maximum; dry-matter intake 2.5 % of body weight.
FakeEquationQuantities youngHorse(double months, double bw, double adg, int intensity)
{
    FakeEquationQuantities horse = adultHorse();
    horse.moage = months;
    horse.bw = bw;
    horse.adg = adg;
    horse.ti = intensity;
    horse.yhtrained = intensity > 0;
    horse.sweat = intensity > 0 ? bw * 0.005 : 0;
    horse.dmintake = bw * 0.025;
    return horse;
}

// A breeding stallion loses sweat at 0.25 % of body weight.
FakeEquationQuantities stallionVariables(double bw)
{
    FakeEquationQuantities horse = adultHorse();
    horse.bw = bw;
    horse.sweat = bw * 0.0025;
    horse.dmintake = bw * 0.02;
    return horse;
}

struct HorseCase
{
    const char *name;
    TAnimalCategory category;
    FakeEquationQuantities horse;
};

void PrintTo(const HorseCase &c, std::ostream *os)
{
    *os << c.name;
}

// Every branch the equations take: each maintenance level, work intensity, the months where
// pregnancy and lactation change their rules, and young horses from foal to two years.
const HorseCase HorseCases[] = {
    {"Foal4Months", acYoung, youngHorse(4, 175, 0.85, 0)},
    {"Yearling12Months", acYoung, youngHorse(12, 320, 0.5, 0)},
    {"Young24MonthsInModerateTraining", acYoung, youngHorse(24, 450, 0.15, 2)},
    {"MaintenanceMin", acMaintenance, maintenanceHorse(0)},
    {"MaintenanceAverage", acMaintenance, maintenanceHorse(1)},
    {"MaintenanceElevated", acMaintenance, maintenanceHorse(2)},
    {"LightWork", acTraining, workingHorse(0)},
    {"ModerateWork", acTraining, workingHorse(1)},
    {"HardWork", acTraining, workingHorse(2)},
    {"IntenseWork", acTraining, workingHorse(3)},
    {"PregnantMonth5", acPregnant, pregnantMareVariables(5, 0.3, 20)},
    {"PregnantMonth8", acPregnant, pregnantMareVariables(8, 1.6, 80)},
    {"PregnantMonth11", acPregnant, pregnantMareVariables(11, 4.7, 261)},
    {"LactatingMonth2", acLactating, lactatingMareVariables(2, 16.0)},
    {"LactatingMonth6", acLactating, lactatingMareVariables(6, 10.9)},
    {"Stallion500", acBreedingMale, stallionVariables(500)},
    {"Stallion650", acBreedingMale, stallionVariables(650)},
};

// Boots both files from a copy of resources/ (a file that fails to load is moved aside by the
// loader, which must never happen to the source tree).
class ShippedRequirementData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *fileName : {"VandrelT3Requirements.xml", "UtilityClassData.xml"}) {
            QFile file(QStringLiteral(VANDREL_RESOURCES_DIR "/") + QLatin1String(fileName));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName;
            root.write(QStringLiteral("resources/") + QLatin1String(fileName), file.readAll());
        }
        root.write(QStringLiteral("Temp/.keep"), "");
        ASSERT_TRUE(BootT3Requirementsystem(Nutrition(), 44, root.filePath("resources"), root.filePath("Temp")));
        InitializeVandrelUtilitiesObject(Nutrition(), root.filePath("resources"), DefaultRequirementSetName);
        ASSERT_TRUE(test.prompter.messages().empty()) << text(test.prompter.messages().front());
    }

    T3RequirementSystem &catalogue() { return Nutrition().RequirementSystem; }
    const THorseRequirements &sets() { return Nutrition().VandrelUtilities.RequirementSystem().HorseRequirements(); }
    QString nrcEquation(const QString &nutrient, TAnimalCategory category)
    {
        return catalogue().GetNrcFallback(nutrient, category);
    }

    TestContext test;
    TempDataRoot root;
};

TEST_F(ShippedRequirementData, LoadThroughTheStartUpStepsWithoutAMessage)
{
    EXPECT_EQ(catalogue().RequirementSystemName(), "VandrelT3Requirements");
    QStringList systems;
    catalogue().GetRequirementNames(systems);
    EXPECT_EQ(systems, QStringList({"NRC2007", "NORDIC", "INRA", "CBV", "GfE2014"}));
    EXPECT_NE(catalogue().ActiveRequirement(), nullptr);

    QStringList setNames;
    sets().GetRequirementSystemNames(setNames);
    EXPECT_EQ(setNames, QStringList({"NRC-Safety", "NRC"}));
    EXPECT_EQ(Nutrition().HorseRequirement.Name(), "NRC-Safety");
    for (int index = 0; index < sets().Count(); ++index)
        EXPECT_EQ(sets().Items(index)->RequirementSystemOrigin(), TRequirementSystemOrigin::roVandrelDefined);
}

// NRC2007 has every nutrient for every category; the other systems hold nothing beyond the model's
// nutrients (so the evaluation test below reaches every equation they have) and fall back to NRC2007.
TEST_F(ShippedRequirementData, CoverEveryNutrientOfTheModelForEveryCategory)
{
    const T3Requirement *nrc = catalogue().FindRequirement(rtnrc2007);
    ASSERT_NE(nrc, nullptr);
    for (const QString &nutrient : EquationNutrients) {
        const T3NutrientRequirement *requirement = nrc->FindRequirement(nutrient);
        ASSERT_NE(requirement, nullptr) << text(nutrient);
        for (TAnimalCategory category : Categories)
            EXPECT_TRUE(requirement->HasCategory(category)) << text(nutrient) << " " << int(category);
    }
    for (const QString &nutrient : NutrientsWithoutRequirement)
        EXPECT_FALSE(nrc->HasNutrient(nutrient)) << text(nutrient);
    for (T3RequirementType type : AllRequirementSystems) {
        const T3Requirement *system = catalogue().FindRequirement(type);
        ASSERT_NE(system, nullptr) << text(RequirementTypeName(type));
        int known = 0;
        for (const QString &nutrient : EquationNutrients)
            known += system->HasNutrient(nutrient) ? 1 : 0;
        EXPECT_EQ(known, system->NutrientCount()) << text(RequirementTypeName(type));
    }
}

class EveryEquation : public ShippedRequirementData, public ::testing::WithParamInterface<HorseCase>
{
};

// The equation that each system answers (its own or the NRC2007 one), and the "Protein" equation of
// each requirement set, gives a finite, positive requirement for the horse, silently.
TEST_P(EveryEquation, EvaluatesForAHorseOfItsCategory)
{
    const HorseCase &c = GetParam();
    for (T3RequirementType type : AllRequirementSystems) {
        catalogue().SetActiveRequirement(type);
        for (const QString &nutrient : EquationNutrients) {
            const QString equation = catalogue().GetEquationWithFallback(nutrient, c.category);
            const std::string where = text(RequirementTypeName(type) + " " + nutrient + ": " + equation);
            ASSERT_FALSE(equation.isEmpty()) << where;
            const EquationEvaluation result = evaluate(equation, nutrient, c.horse);
            EXPECT_TRUE(result.success) << where;
            EXPECT_TRUE(std::isfinite(result.value) && result.value > 0) << where << " = " << result.value;
        }
    }
    for (int index = 0; index < sets().Count(); ++index) {
        const THorseRequirement *set = sets().Items(index);
        const TNutrientEquation *protein = set->GetNutrientEquation(ProteinName, c.category);
        ASSERT_NE(protein, nullptr) << text(set->RequirementSystemName());
        const EquationEvaluation result = evaluate(protein->Equation(), ProteinName, c.horse);
        EXPECT_TRUE(result.success) << text(protein->Equation());
        EXPECT_TRUE(std::isfinite(result.value) && result.value > 0) << text(protein->Equation());
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(ShippedData, EveryEquation, ::testing::ValuesIn(HorseCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The lysine requirement under NRC2007 comes from the set's "Protein" equation, which must be the
// catalogue's NRC2007 protein.
TEST_F(ShippedRequirementData, RequirementSetsCarryTheNrc2007ProteinEquations)
{
    for (int index = 0; index < sets().Count(); ++index) {
        const THorseRequirement *set = sets().Items(index);
        for (TAnimalCategory category : Categories) {
            const TNutrientEquation *protein = set->GetNutrientEquation(ProteinName, category);
            ASSERT_NE(protein, nullptr) << text(set->RequirementSystemName()) << " " << int(category);
            EXPECT_EQ(protein->Equation(), nrcEquation(ProteinName, category))
                << text(set->RequirementSystemName()) << " " << int(category);
        }
    }
    // The worked example: 630 g crude protein, so lysine 0.043 x 630 = 27.1 g.
    const TNutrientEquation *maintenance = Nutrition().HorseRequirement.GetNutrientEquation(ProteinName, acMaintenance);
    ASSERT_NE(maintenance, nullptr);
    const EquationEvaluation protein = evaluate(maintenance->Equation(), ProteinName, adultHorse());
    ASSERT_TRUE(protein.success);
    EXPECT_NEAR(protein.value, 630, 1e-9);
    EXPECT_NEAR(protein.value * 0.043, 27.1, 0.05);
}

// After the start-up divides the stored factors by 10: "NRC" scales nothing, "NRC-Safety" adds
// 10 % to every mineral and vitamin; both share the maximum factors, each above its optimum.
TEST_F(ShippedRequirementData, RequirementSetFactors)
{
    const THorseRequirement *safety = sets().FindHorseRequirement("NRC-Safety");
    const THorseRequirement *plain = sets().FindHorseRequirement("NRC");
    ASSERT_TRUE(safety && plain);
    const QStringList factorNutrients = EquationNutrients + QStringList{"Lysine"};
    EXPECT_EQ(safety->NutrientRequirements().Count(), factorNutrients.size());
    EXPECT_EQ(plain->NutrientRequirements().Count(), factorNutrients.size());
    for (const QString &nutrient : factorNutrients) {
        const TNutrientRequirement *withMargin = safety->NutrientRequirements().Find(nutrient);
        const TNutrientRequirement *without = plain->NutrientRequirements().Find(nutrient);
        ASSERT_TRUE(withMargin && without) << text(nutrient);
        const bool energyOrProtein = nutrient == "Energy" || nutrient == "Protein" || nutrient == "Lysine";
        EXPECT_DOUBLE_EQ(withMargin->NutrientOptFactor(), energyOrProtein ? 1.0 : 1.1) << text(nutrient);
        EXPECT_DOUBLE_EQ(without->NutrientOptFactor(), 1.0) << text(nutrient);
        EXPECT_DOUBLE_EQ(withMargin->NutrientMaxFactor(), without->NutrientMaxFactor()) << text(nutrient);
        EXPECT_GT(withMargin->NutrientMaxFactor(), withMargin->NutrientOptFactor()) << text(nutrient);
    }
    struct MaximumCase
    {
        const char *nutrient;
        double maximum;
    };
    for (const MaximumCase &c : {MaximumCase{"Energy", 1.15}, MaximumCase{"Protein", 1.5}, MaximumCase{"Sulphur", 3.3},
                                 MaximumCase{"Vitamin_D", 6.6}, MaximumCase{"Calcium", 10}, MaximumCase{"Zinc", 12.5},
                                 MaximumCase{"Cobalt", 100}})
        EXPECT_DOUBLE_EQ(safety->NutrientRequirements().Find(QString::fromLatin1(c.nutrient))->NutrientMaxFactor(),
                         c.maximum)
            << c.nutrient;
}

// The shipped sets, as stored (ten times each factor), survive the program's own writer: no factor
// needs more digits than the format keeps.
TEST_F(ShippedRequirementData, StoredSetsSurviveTheWriter)
{
    QFile file(QStringLiteral(VANDREL_RESOURCES_DIR "/UtilityClassData.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    TVandrelUtilities stored;
    TVandrelUtilities rewritten;
    QString problem;
    ASSERT_TRUE(stored.FromText(QString::fromUtf8(file.readAll()), &problem)) << text(problem);
    ASSERT_TRUE(rewritten.FromText(stored.ToText(true), &problem)) << text(problem);
    const THorseRequirements &before = stored.RequirementSystem().HorseRequirements();
    const THorseRequirements &after = rewritten.RequirementSystem().HorseRequirements();
    ASSERT_EQ(after.Count(), before.Count());
    for (int set = 0; set < before.Count(); ++set) {
        const TNutrientRequirements &original = before.Items(set)->NutrientRequirements();
        const TNutrientRequirements &written = after.Items(set)->NutrientRequirements();
        ASSERT_EQ(written.Count(), original.Count());
        for (int index = 0; index < original.Count(); ++index) {
            const TNutrientRequirement *was = original.Items(index);
            const TNutrientRequirement *is = written.Items(index);
            EXPECT_EQ(is->NutrientName(), was->NutrientName());
            EXPECT_DOUBLE_EQ(is->NutrientOptFactor(), was->NutrientOptFactor()) << text(was->NutrientName());
            EXPECT_DOUBLE_EQ(is->NutrientMaxFactor(), was->NutrientMaxFactor()) << text(was->NutrientName());
            EXPECT_EQ(is->NutrientEquations().Count(), was->NutrientEquations().Count());
        }
    }
}

struct WorkedValue
{
    const char *name;
    TAnimalCategory category;
    FakeEquationQuantities horse;
    const char *nutrient;
    double expected;
    // The published values are rounded, some from rounded intermediate values.
    double tolerance;
};

void PrintTo(const WorkedValue &c, std::ostream *os)
{
    *os << c.name;
}

class WorkedValues : public ShippedRequirementData, public ::testing::WithParamInterface<WorkedValue>
{
};

TEST_P(WorkedValues, ComeOutOfTheNrc2007Equations)
{
    const WorkedValue &c = GetParam();
    const QString nutrient = QString::fromLatin1(c.nutrient);
    const QString equation = nrcEquation(nutrient, c.category);
    const EquationEvaluation result = evaluate(equation, nutrient, c.horse);
    ASSERT_TRUE(result.success) << text(equation);
    EXPECT_NEAR(result.value, c.expected, c.tolerance) << text(equation);
}

constexpr double Exact = 1e-9;
// A published value rounded to one decimal.
constexpr double OneDecimal = 0.05 + 1e-9;

// A 500 kg horse; trace minerals at a dry-matter intake of 2 % of body weight (10 kg).
const WorkedValue WorkedValueCases[] = {
    // Average maintenance. The energy rounds to 16.7 Mcal DE.
    {"MaintenanceEnergy", acMaintenance, adultHorse(), "Energy", 16.65, Exact},
    {"MaintenanceProtein", acMaintenance, adultHorse(), "Protein", 630, Exact},
    {"MaintenanceCalcium", acMaintenance, adultHorse(), "Calcium", 20, Exact},
    {"MaintenancePhosphorus", acMaintenance, adultHorse(), "Phosphorus", 14, Exact},
    {"MaintenanceMagnesium", acMaintenance, adultHorse(), "Magnesium", 7.5, Exact},
    {"MaintenancePotassium", acMaintenance, adultHorse(), "Potassium", 25, Exact},
    {"MaintenanceSodium", acMaintenance, adultHorse(), "Sodium", 10, Exact},
    {"MaintenanceChlor", acMaintenance, adultHorse(), "Chlor", 40, Exact},
    {"MaintenanceCopper", acMaintenance, adultHorse(), "Copper", 100, Exact},
    {"MaintenanceZinc", acMaintenance, adultHorse(), "Zinc", 400, Exact},
    {"MaintenanceManganese", acMaintenance, adultHorse(), "Manganese", 400, Exact},
    {"MaintenanceIron", acMaintenance, adultHorse(), "Iron", 400, Exact},
    {"MaintenanceSelenium", acMaintenance, adultHorse(), "Selenium", 1.0, Exact},
    {"MaintenanceIodine", acMaintenance, adultHorse(), "Iodine", 3.5, Exact},
    {"MaintenanceVitaminA", acMaintenance, adultHorse(), "Vitamin_A", 15000, Exact},
    {"MaintenanceVitaminD", acMaintenance, adultHorse(), "Vitamin_D", 3300, Exact},
    {"MaintenanceVitaminE", acMaintenance, adultHorse(), "Vitamin_E", 500, Exact},
    {"MaintenanceThiamin", acMaintenance, adultHorse(), "Vitamin_B1", 30, Exact},
    {"MaintenanceRiboflavin", acMaintenance, adultHorse(), "Vitamin_B2", 20, Exact},
    {"MinimumMaintenanceEnergy", acMaintenance, maintenanceHorse(0), "Energy", 15.15, Exact},
    // Work: the published crude protein rounds sweat and work terms on their own.
    {"LightWorkProtein", acTraining, workingHorse(0), "Protein", 699, 1},
    {"ModerateWorkProtein", acTraining, workingHorse(1), "Protein", 768, 1},
    {"HardWorkProtein", acTraining, workingHorse(2), "Protein", 862, 2},
    {"IntenseWorkProtein", acTraining, workingHorse(3), "Protein", 1004, 2},
    {"LightWorkCalcium", acTraining, workingHorse(0), "Calcium", 30, Exact},
    {"ModerateWorkCalcium", acTraining, workingHorse(1), "Calcium", 35, Exact},
    {"HardWorkCalcium", acTraining, workingHorse(2), "Calcium", 40, Exact},
    {"IntenseWorkCalcium", acTraining, workingHorse(3), "Calcium", 40, Exact},
    {"LightWorkPhosphorus", acTraining, workingHorse(0), "Phosphorus", 18, Exact},
    {"ModerateWorkPhosphorus", acTraining, workingHorse(1), "Phosphorus", 21, Exact},
    {"HardWorkPhosphorus", acTraining, workingHorse(2), "Phosphorus", 29, Exact},
    {"LightWorkMagnesium", acTraining, workingHorse(0), "Magnesium", 9.5, Exact},
    {"ModerateWorkMagnesium", acTraining, workingHorse(1), "Magnesium", 11.4, Exact},
    {"HardWorkMagnesium", acTraining, workingHorse(2), "Magnesium", 15, Exact},
    {"LightWorkPotassium", acTraining, workingHorse(0), "Potassium", 28.5, Exact},
    {"ModerateWorkPotassium", acTraining, workingHorse(1), "Potassium", 32, Exact},
    {"HardWorkPotassium", acTraining, workingHorse(2), "Potassium", 39, Exact},
    {"IntenseWorkPotassium", acTraining, workingHorse(3), "Potassium", 53, Exact},
    {"LightWorkSodium", acTraining, workingHorse(0), "Sodium", 13.9, OneDecimal},
    {"ModerateWorkSodium", acTraining, workingHorse(1), "Sodium", 17.8, OneDecimal},
    {"HardWorkSodium", acTraining, workingHorse(2), "Sodium", 25.5, Exact},
    {"IntenseWorkSodium", acTraining, workingHorse(3), "Sodium", 41, Exact},
    {"LightWorkChlor", acTraining, workingHorse(0), "Chlor", 46.6, OneDecimal},
    {"ModerateWorkChlor", acTraining, workingHorse(1), "Chlor", 53.3, OneDecimal},
    {"HardWorkChlor", acTraining, workingHorse(2), "Chlor", 66.5, Exact},
    {"IntenseWorkChlor", acTraining, workingHorse(3), "Chlor", 93, Exact},
    // Months 1 to 4 of pregnancy are maintenance: no fetal protein (the fetus's demand given here
    // must not count), vitamin A 30 IU and vitamin E 1 IU per kg. From month 5 the fetal protein,
    // vitamin A 60 IU and vitamin E 1.6 IU per kg (800 IU for 500 kg).
    {"PregnantMonth4Protein", acPregnant, pregnantMareVariables(4, 0.2, 25), "Protein", 630, Exact},
    {"PregnantMonth5Protein", acPregnant, pregnantMareVariables(5, 0.3, 20), "Protein", 650, Exact},
    {"PregnantMonth1VitaminA", acPregnant, pregnantMareVariables(1, 0, 0), "Vitamin_A", 15000, Exact},
    {"PregnantMonth4VitaminA", acPregnant, pregnantMareVariables(4, 0, 0), "Vitamin_A", 15000, Exact},
    {"PregnantMonth5VitaminA", acPregnant, pregnantMareVariables(5, 0, 0), "Vitamin_A", 30000, Exact},
    {"PregnantMonth4VitaminE", acPregnant, pregnantMareVariables(4, 0, 0), "Vitamin_E", 500, Exact},
    {"PregnantMonth5VitaminE", acPregnant, pregnantMareVariables(5, 0, 0), "Vitamin_E", 800, Exact},
    {"PregnantMonth11VitaminE", acPregnant, pregnantMareVariables(11, 0, 0), "Vitamin_E", 800, Exact},
    // Late pregnancy.
    {"PregnantMonth7Calcium", acPregnant, pregnantMareVariables(7, 0, 0), "Calcium", 28, Exact},
    {"PregnantMonth9Calcium", acPregnant, pregnantMareVariables(9, 0, 0), "Calcium", 36, Exact},
    {"PregnantMonth7Phosphorus", acPregnant, pregnantMareVariables(7, 0, 0), "Phosphorus", 20, Exact},
    {"PregnantMonth9Phosphorus", acPregnant, pregnantMareVariables(9, 0, 0), "Phosphorus", 26.3, OneDecimal},
    // First month of lactation, milk 3.26 % of body weight (16.3 kg). The published phosphorus
    // (38.3 g) lies 0.15 g below the equation's 38.45 g.
    {"LactatingMonth1Protein", acLactating, lactatingMareVariables(1, 16.3), "Protein", 1535, 0.5},
    {"LactatingMonth1Calcium", acLactating, lactatingMareVariables(1, 16.3), "Calcium", 59.1, OneDecimal},
    {"LactatingMonth1Phosphorus", acLactating, lactatingMareVariables(1, 16.3), "Phosphorus", 38.3, 0.2},
};

INSTANTIATE_TEST_SUITE_P(ShippedData, WorkedValues, ::testing::ValuesIn(WorkedValueCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
