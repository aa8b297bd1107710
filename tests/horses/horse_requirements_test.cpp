// The requirement calculation of a horse with small fixture requirement files: every category under
// every requirement system, the fixed energy and protein rules with their worked values, the
// optimum factor, the NRC2007 fallback and the requirements that cannot be computed.
#include "horses/gfe2014_requirements.h"
#include "horses/inra_requirements.h"
#include "nutrition/energy_protein_conversions.h"
#include "nutrition/requirement_native_units.h"

#include "requirement_data.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <cmath>
#include <ostream>

namespace {

using enum TAnimalCategory;
using enum T3RequirementType;

// The first day of the month number (pregnancy or lactation) counted from a date.
std::unique_ptr<THorse> horseOf(TAnimalCategory category, double weight = 500)
{
    auto horse = warmbloodMare(weight);
    horse->Data.AnimalCategory = category;
    return horse;
}

std::unique_ptr<THorse> trainingMare(double workFactor)
{
    auto horse = horseOf(acTraining);
    horse->Data.WorkIntensity = TWorkIntensity::wiModerate;
    horse->Data.UserDefWorkFactor = workFactor;
    return horse;
}

std::unique_ptr<THorse> pregnantMare(int month, double weight = 500)
{
    auto horse = horseOf(acPregnant, weight);
    horse->Data.MatingDate = startOfMonth(month);
    return horse;
}

std::unique_ptr<THorse> matingAhead(double days)
{
    auto horse = pregnantMare(1);
    horse->Data.MatingDate = daysAgo(-days);
    return horse;
}

std::unique_ptr<THorse> lactatingMare(int month, double weight = 500)
{
    auto horse = horseOf(acLactating, weight);
    horse->Data.PartusDate = startOfMonth(month);
    return horse;
}

std::unique_ptr<THorse> stallion()
{
    auto horse = horseOf(acBreedingMale, 600);
    horse->Data.Sex = TSex::seMale;
    return horse;
}

std::unique_ptr<THorse> foalInMonth(int month)
{
    return youngWarmblood((month - 1) * THorse::DaysPerMonth + 1);
}

class HorseRequirements : public RequirementDataTest
{
protected:
    HorseRequirements() : RequirementDataTest(QStringLiteral(VANDREL_FIXTURES_DIR "/horses/requirements")) {}

    const T3Requirement &system(T3RequirementType type)
    {
        const T3Requirement *requirement = Nutrition().RequirementSystem.FindRequirement(type);
        EXPECT_NE(requirement, nullptr);
        return *requirement;
    }
    static double metabolicWeight(double weight) { return std::pow(weight, 0.75); }
};

struct CategoryCase
{
    const char *name;
    std::function<std::unique_ptr<THorse>()> make;
};

void PrintTo(const CategoryCase &c, std::ostream *os)
{
    *os << c.name;
}

class EveryCategory : public HorseRequirements, public ::testing::WithParamInterface<CategoryCase>
{
};

// Every nutrient of the requirement list is available, finite and positive for a horse of every
// category under every requirement system.
TEST_P(EveryCategory, GetsEveryRequirementlistNutrientUnderEverySystem)
{
    QStringList nutrients;
    Nutrition()
        .NutrientOrganizer.NutrientSchemas.GetNutrientSchema(TNutrientSchemas::RequirementlistName)
        .GetNutrientSequence(nutrients);
    ASSERT_EQ(nutrients.size(), 7);
    const std::unique_ptr<THorse> horse = GetParam().make();
    for (T3RequirementType type : AllRequirementSystems) {
        useSystem(type);
        for (const QString &nutrient : nutrients) {
            const std::optional<double> value = horse->GetRequirement(nutrient);
            const std::string where = RequirementTypeName(type).toStdString() + " " + nutrient.toStdString();
            ASSERT_TRUE(value.has_value()) << where;
            EXPECT_TRUE(std::isfinite(*value) && *value > 0) << where << " = " << *value;
        }
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

const CategoryCase CategoryCases[] = {
    {"Foal", [] { return youngWarmblood(100); }},
    {"YoungFastGainInTraining",
     [] {
         auto horse = youngWarmblood(500);
         horse->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgFast;
         horse->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungModerateTraining;
         return horse;
     }},
    {"Maintenance", [] { return horseOf(acMaintenance); }},
    {"ActiveMaintenance",
     [] {
         auto horse = horseOf(acMaintenance);
         horse->Data.FreeToRoam = true;
         return horse;
     }},
    {"Training", [] { return trainingMare(0.5); }},
    {"PregnantMonth6", [] { return pregnantMare(6); }},
    {"PregnantMonth10", [] { return pregnantMare(10); }},
    {"LactatingMonth2", [] { return lactatingMare(2); }},
    {"LactatingMonth8", [] { return lactatingMare(8); }},
    {"Stallion", [] { return stallion(); }},
};

INSTANTIATE_TEST_SUITE_P(Fixture, EveryCategory, ::testing::ValuesIn(CategoryCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Under NRC2007 a training horse's energy is its maintenance-level energy plus the work share, not
// the category's equation: 500 x 0.0333 x 1 + 500 x 0.0333 x 0.5.
TEST_F(HorseRequirements, TrainingEnergyUnderNrc2007)
{
    EXPECT_NEAR(requirement(*trainingMare(0.5), "Energy"), 24.975, 1e-9);
    auto horse = trainingMare(0.5);
    horse->Data.UserDefMaintenanceEnergyFactor = 0.1;
    EXPECT_NEAR(requirement(*horse, "Energy"), 16.65 * 1.1 + 8.325, 1e-9);
    useOutputs(QStringLiteral("DE MJ 1 CP"));
    EXPECT_NEAR(requirement(*trainingMare(0.5), "Energy"), 24.975 * 4.185, 1e-9);
}

// Before month 7 the maintenance-level energy with the user's factors; from month 7 the equation's
// value (with the fetal demand) plus the work share.
TEST_F(HorseRequirements, PregnancyEnergyUnderNrc2007)
{
    auto month6 = pregnantMare(6);
    month6->Data.UserDefWorkFactor = 0.2;
    month6->Data.UserDefMaintenanceEnergyFactor = 0.1;
    EXPECT_NEAR(requirement(*month6, "Energy"), 16.65 * 1.1 + 16.65 * 0.2, 1e-9);
    auto month7 = pregnantMare(7);
    month7->Data.UserDefWorkFactor = 0.2;
    month7->Data.UserDefMaintenanceEnergyFactor = 0.1;
    EXPECT_NEAR(requirement(*month7, "Energy"), 16.65 + 1.2406 + 16.65 * 0.2, 1e-4);
    // About 1.2 Mcal above maintenance in month 7 and 4.7 in month 11 (500 kg, no factors).
    EXPECT_NEAR(requirement(*pregnantMare(7), "Energy") - 16.65, 1.2, 0.05);
    EXPECT_NEAR(requirement(*pregnantMare(11), "Energy") - 16.65, 4.7, 0.05);
    EXPECT_NEAR(requirement(*pregnantMare(11), "Protein"), 891, 2);
}

// A fast gain raises a young horse's equation value by a quarter; training adds its work.
TEST_F(HorseRequirements, YoungHorseEnergyUnderNrc2007)
{
    auto normal = youngWarmblood(300);
    auto fast = youngWarmblood(300);
    fast->Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgFast;
    const double equation = requirement(*normal, "Energy");
    EXPECT_NEAR(requirement(*fast, "Energy"), 1.25 * equation, 1e-9);

    auto training = youngWarmblood(300);
    training->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungModerateTraining;
    const double work = training->GetLastBW() * 0.0565 * std::pow(training->YoungHorseAgeInMonths(), -0.145) * 0.5;
    EXPECT_NEAR(requirement(*training, "Energy"), equation + work, 1e-9);
    // An active horse without training does no work under NRC2007.
    training->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    training->Data.FreeToRoam = true;
    EXPECT_NEAR(requirement(*training, "Energy"), equation, 1e-9);
}

// The standard energy of NORDIC, INRA and GfE2014 for a 500 kg warmblood mare at maintenance that is
// not active: MW 105.74 x 84 x 1.05 kcal = 9.33 Mcal of net energy, shown in the user's output.
TEST_F(HorseRequirements, StandardEnergy)
{
    useOutputs(QStringLiteral("NE MCAL 1 DCP"));
    const double standard = metabolicWeight(500) * 84 * 1.05 / 1000;
    EXPECT_NEAR(standard, 9.33, 0.005);
    for (T3RequirementType type : {rtnordic, rtinra, rtgfe2014}) {
        useSystem(type);
        EXPECT_NEAR(requirement(*horseOf(acMaintenance), "Energy"), standard, 1e-9) << int(type);
        auto active = horseOf(acMaintenance);
        active->Data.FreeToRoam = true;
        EXPECT_NEAR(requirement(*active, "Energy"), standard * 1.101, 1e-9) << int(type);
    }
    // In feed units the standard energy agrees with the INRA system's own maintenance of 0.0392 UFC
    // per kg metabolic weight (4.14 UFC), not 9.33 of them.
    useSystem(rtinra);
    useOutputs(QStringLiteral("NE FU 1 DCP"));
    const double feedUnits = requirement(*horseOf(acMaintenance), "Energy");
    EXPECT_NEAR(feedUnits, standard * 4.185 / 9.414, 1e-9);
    EXPECT_NEAR(
        feedUnits,
        *INRAEnergyProteinLysineRequirement(horseOf(acMaintenance)->DirectRequirementHorse(), QStringLiteral("Energy")),
        0.01);
}

TEST_F(HorseRequirements, StandardEnergyOfPregnantAndLactatingMares)
{
    useOutputs(QStringLiteral("NE MCAL 1 DCP"));
    useSystem(rtnordic);
    const double maintenance = metabolicWeight(500) * 84 * 1.05 / 1000;
    struct Case
    {
        const char *name;
        std::unique_ptr<THorse> horse;
        double share;
    };
    Case cases[] = {
        {"pregnant month 7", pregnantMare(7), 0},
        {"pregnant month 8", pregnantMare(8), 0.15},
        {"pregnant month 10", pregnantMare(10), 0.25},
        {"pregnant month 11", pregnantMare(11), 0.3},
        {"mating 10 days ahead (month 1)", matingAhead(10), 0},
        {"lactating month 1", lactatingMare(1), 1.0},
        {"lactating month 3", lactatingMare(3), 1.07},
        {"lactating month 6", lactatingMare(6), 0.85},
        {"lactating month 7", lactatingMare(7), 0.5},
    };
    ASSERT_EQ(cases[4].horse->PregnancyMonth(), 1);
    for (const Case &c : cases)
        EXPECT_NEAR(requirement(*c.horse, "Energy"), maintenance * (1 + c.share), 1e-9) << c.name;
}

// The digestible crude protein of NORDIC, INRA and GfE2014: 6 g per MJ of maintenance, with the
// fetus and the milk; a lactating mare of 200 kg or less takes the higher milk percentages.
TEST_F(HorseRequirements, DigestibleCrudeProtein)
{
    useOutputs(QStringLiteral("NE MCAL 1 DCP"));
    useSystem(rtnordic);
    auto maintenance = [](double weight) { return 6 * std::pow(weight, 0.75) * 120 * 0.004185 * 1.05; };
    EXPECT_NEAR(requirement(*horseOf(acMaintenance), "Protein"), maintenance(500), 1e-9);
    EXPECT_NEAR(requirement(*trainingMare(0.5), "Protein"), maintenance(500) * 1.5, 1e-9);
    EXPECT_NEAR(requirement(*pregnantMare(9), "Protein"), maintenance(500) + 125, 1e-9);
    struct Case
    {
        double weight;
        int month;
        double milk;
    };
    const Case cases[] = {{200, 1, 200 * 0.03 * 50}, {201, 1, 201 * 0.025 * 50}, {200, 3, 200 * 0.035 * 44},
                          {201, 2, 201 * 0.03 * 44}, {200, 6, 200 * 0.03 * 42},  {201, 4, 201 * 0.025 * 42},
                          {200, 7, 200 * 0.015 * 40}};
    for (const Case &c : cases) {
        EXPECT_NEAR(requirement(*lactatingMare(c.month, c.weight), "Protein"), maintenance(c.weight) + c.milk, 1e-9)
            << c.weight << " kg, month " << c.month;
    }
    auto male = stallion();
    EXPECT_NEAR(requirement(*male, "Protein"), 6 * std::pow(600, 0.75) * 120 * 0.004185 * 1.15 * 1.05, 1e-9);
}

// A young horse's protein follows its energy in MJ ME; lysine is 6 % of it up to month 4 and 5.4 %
// from month 5.
TEST_F(HorseRequirements, YoungHorseProteinAndLysine)
{
    useOutputs(QStringLiteral("NE MCAL 1 DCP"));
    useSystem(rtnordic);
    struct Case
    {
        int month;
        double proteinPerMJ;
        double lysineShare;
    };
    for (const Case &c : {Case{4, 11.8, 0.06}, Case{5, 10.7, 0.054}, Case{1, 13.3, 0.06}, Case{30, 6, 0.054}}) {
        auto foal = foalInMonth(c.month);
        ASSERT_EQ(foal->YoungHorseAgeInMonths(), c.month);
        const T3Requirement &nordic = system(rtnordic);
        T3EnergyObject megajoules(TEnergyBasis::ME, TEnergyUnit::MJ, 1, 0);
        const double energy = ConvertEnergy(*foal->T3EnergyRequirement(nordic), megajoules).EValue;
        const double protein = requirement(*foal, "Protein");
        EXPECT_NEAR(protein, energy * c.proteinPerMJ, 1e-9) << c.month;
        EXPECT_NEAR(requirement(*foal, "Lysine"), protein * c.lysineShare, 1e-9) << c.month;
    }
}

// Under NRC2007 lysine is 0.043 x the "Protein" equation of the requirement set in use.
TEST_F(HorseRequirements, LysineUnderNrc2007)
{
    EXPECT_NEAR(requirement(*horseOf(acMaintenance), "Lysine"), 630 * 0.043, 1e-9);
    EXPECT_NEAR(requirement(*pregnantMare(11), "Lysine"), requirement(*pregnantMare(11), "Protein") * 0.043, 1e-9);
}

// Protein is shown in the user's protein output, whatever basis the system computes it in.
TEST_F(HorseRequirements, ProteinInTheUsersOutput)
{
    EXPECT_NEAR(requirement(*horseOf(acMaintenance), "Protein"), 630, 1e-9);
    const T3Requirement &nrc = system(rtnrc2007);
    EXPECT_EQ(horseOf(acMaintenance)->T3ProteinRequirement(nrc)->ProteinBasis(), TProteinCalculationSystem::CP);
    useOutputs(QStringLiteral("DE MCAL 1 DCP"));
    EXPECT_NEAR(requirement(*horseOf(acMaintenance), "Protein"), 630 * 0.483, 1e-9);
    EXPECT_NEAR(*horseOf(acMaintenance)->GetT3ProteinRequirement(nrc), 630, 1e-9);

    useSystem(rtnordic);
    const double dcp = requirement(*horseOf(acMaintenance), "Protein");
    useOutputs(QStringLiteral("DE MCAL 1 CP"));
    EXPECT_NEAR(requirement(*horseOf(acMaintenance), "Protein"), dcp * 2.07, 1e-9);
}

// Every other nutrient: the system's own equation, else the NRC2007 one, times the optimum factor.
TEST_F(HorseRequirements, EquationsFallbackAndOptimumFactor)
{
    auto mare = horseOf(acMaintenance);
    EXPECT_NEAR(requirement(*mare, "Calcium"), 20 * 1.1, 1e-9);
    EXPECT_NEAR(*mare->GetT3RequirementWithoutFactor(QStringLiteral("Calcium")), 20, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Sodium"), 10, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Selenium"), 1.0 * 1.1, 1e-9);
    useSystem(rtnordic);
    EXPECT_NEAR(requirement(*mare, "Calcium"), 25 * 1.1, 1e-9);
    EXPECT_NEAR(requirement(*trainingMare(0.5), "Calcium"), 35 * 1.1, 1e-9);
    useSystem(rtdutch);
    EXPECT_NEAR(requirement(*mare, "Selenium"), 1.25 * 1.1, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Calcium"), 20 * 1.1, 1e-9);
}

// An equation that does not compile is named once, when the catalogue loads, with the character
// where it goes wrong, what was expected there and what was found; one that compiles but has no
// value for a horse (Zinc: ln of a negative number) is not.
class HorseRequirementsInEnglish : public HorseRequirements
{
protected:
    // The catalogue's start-up speaks the user's words.
    HorseRequirementsInEnglish() { (void)UseShippedTranslation(test.context); }
};

TEST_F(HorseRequirementsInEnglish, FaultyEquationsAreToldAtLoad)
{
    ASSERT_EQ(bootMessages.size(), 1u);
    EXPECT_TRUE(bootMessages[0].contains(
        QStringLiteral("\r\nNRC2007: Copper, Maintenance: Operand missing or misplaced at character 4: expected an "
                       "operand (a number, a name, \"(\", ln, sqrt or not), found the end of the equation")))
        << bootMessages[0].toStdString();
    EXPECT_FALSE(bootMessages[0].contains(QStringLiteral("Zinc")));
}

// No equation anywhere, or one that fails: unavailable, silently, and not minus the factor.
TEST_F(HorseRequirements, UnavailableRequirements)
{
    auto mare = horseOf(acMaintenance);
    for (T3RequirementType type : AllRequirementSystems) {
        useSystem(type);
        for (const char *nutrient : {"Niacin", "Copper", "Zinc", "energy"})
            EXPECT_FALSE(mare->GetRequirement(QString::fromLatin1(nutrient)).has_value()) << nutrient << int(type);
        EXPECT_FALSE(horseOf(acPregnant)->GetRequirement(QStringLiteral("Iodine")).has_value());
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A requirement that overflows on its way through the optimum factor is unavailable, never an
// infinite number.
TEST_F(HorseRequirements, OverflowingRequirementsAreUnavailable)
{
    auto mare = horseOf(acMaintenance);
    TNutrientRequirement *calcium =
        Nutrition().HorseRequirement.HorseRequirement()->NutrientRequirements().Find(QStringLiteral("Calcium"));
    ASSERT_NE(calcium, nullptr);
    calcium->SetNutrientOptFactor(1e308);
    EXPECT_NEAR(*mare->GetT3RequirementWithoutFactor(QStringLiteral("Calcium")), 20, 1e-9);
    EXPECT_FALSE(mare->GetRequirement(QStringLiteral("Calcium")).has_value());
    calcium->SetNutrientOptFactor(1e300);
    EXPECT_NEAR(requirement(*mare, "Calcium"), 2e301, 1e287);

    EXPECT_TRUE(test.prompter.messages().empty());
}

// A young horse outside the CBV growth tables has no CBV energy, protein or lysine; its other
// nutrients still come from the equations.
TEST_F(HorseRequirements, YoungHorseOutsideTheCbvTables)
{
    useSystem(rtdutch);
    auto foal = youngWarmblood(200);
    EXPECT_TRUE(foal->GetRequirement(QStringLiteral("Energy")).has_value());
    foal->Breed = TBreed();
    for (const char *nutrient : {"Energy", "Protein", "Lysine"})
        EXPECT_FALSE(foal->GetRequirement(QString::fromLatin1(nutrient)).has_value()) << nutrient;
    EXPECT_TRUE(foal->GetRequirement(QStringLiteral("Calcium")).has_value());
    auto old = youngWarmblood(41 * THorse::DaysPerMonth);
    EXPECT_FALSE(old->GetRequirement(QStringLiteral("Energy")).has_value());
}

TEST_F(HorseRequirements, CbvEnergyInTheUsersOutput)
{
    useSystem(rtdutch);
    useOutputs(QStringLiteral("NE FU 1 DCP"));
    auto mare = horseOf(acMaintenance);
    EXPECT_NEAR(requirement(*mare, "Energy"), metabolicWeight(500) * 0.04, 1e-9);
    EXPECT_NEAR(requirement(*mare, "Protein"), metabolicWeight(500) * 3, 1e-9);
    EXPECT_EQ(*mare->CbvRequirement(QStringLiteral("Energy")), requirement(*mare, "Energy"));
}

// The requirement system in use is the one the user selected, without changing the catalogue.
TEST_F(HorseRequirements, SystemInUse)
{
    useSystem(rtgfe2014);
    auto mare = horseOf(acMaintenance);
    EXPECT_EQ(mare->RequirementInUse()->RequirementType(), rtgfe2014);
    EXPECT_EQ(Nutrition().RequirementSystem.ActiveRequirement()->RequirementType(), rtnrc2007);
}

// The formulas' er and cp are the horse's NRC2007 energy and crude protein.
TEST_F(HorseRequirements, NrcReferenceValuesOfTheFormulas)
{
    useSystem(rtnordic);
    EXPECT_NEAR(*horseOf(acMaintenance)->EvaluateRequirementFormula(QStringLiteral("er"), QStringLiteral("X")), 16.65,
                1e-9);
    EXPECT_NEAR(*horseOf(acMaintenance)->EvaluateRequirementFormula(QStringLiteral("cp"), QStringLiteral("X")), 630,
                1e-9);
    EXPECT_NEAR(*trainingMare(0.5)->EvaluateRequirementFormula(QStringLiteral("er"), QStringLiteral("X")), 24.975,
                1e-9);
}

TEST_F(HorseRequirements, DirectRoutinesTakeTheHorsesData)
{
    auto foal = youngWarmblood(200);
    foal->Data.FreeToRoam = true;
    const TDirectRequirementHorse direct = foal->DirectRequirementHorse();
    EXPECT_EQ(direct.AnimalCategory, acYoung);
    EXPECT_EQ(direct.BloodType, TBloodType::btWarmBlood);
    EXPECT_EQ(direct.LastBW, foal->GetLastBW());
    EXPECT_TRUE(direct.IsActiveHorse);
    EXPECT_EQ(direct.AgeInDays, 200);
    EXPECT_EQ(direct.YoungHorseAgeInMonths, 7);
    EXPECT_EQ(direct.AdultWeight, 550);
    EXPECT_DOUBLE_EQ(direct.TheoreticalGain, foal->TheoreticalGain(Today()));
    EXPECT_EQ(foal->Gfe2014EnergyProteinLysineRequirement(QStringLiteral("Protein")),
              Gfe2014EnergyProteinLysineRequirement(direct, QStringLiteral("Protein")));
    EXPECT_EQ(foal->INRAEnergyProteinLysineRequirement(QStringLiteral("Energy")),
              INRAEnergyProteinLysineRequirement(direct, QStringLiteral("Energy")));
}

// Without any requirement system nothing is computed; the user is told once.
TEST(HorseRequirementsWithoutCatalogue, TellTheUserOnce)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    FixedClock clock(FixedToday);
    auto mare = warmbloodMare();
    for (const char *nutrient : {"Energy", "Calcium", "Protein"})
        EXPECT_FALSE(mare->GetRequirement(QString::fromLatin1(nutrient)).has_value()) << nutrient;
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages().front(), "No requirementsystem selected");
}

// An NRC2007 energy equation that fails, or that reads its own result through er, leaves the energy
// unavailable; the evaluation ends.
TEST(HorseRequirementsWithoutCatalogue, FailingAndSelfReferringEnergyEquations)
{
    TestContext test;
    FixedClock clock(FixedToday);
    const QByteArray catalogue = R"(<RequirementSystem><Name>Loops</Name><Requirements><Requirement>
        <Name>NRC2007</Name><Nutrients>
          <Nutrient><Name>Energy</Name>
            <Equation Key="Maintenance" Value="er + 1"/><Equation Key="Lactating" Value="bw*"/>
            <Equation Key="Young" Value="cp*0.01"/></Nutrient>
          <Nutrient><Name>Protein</Name>
            <Equation Key="Maintenance" Value="cp*2"/><Equation Key="Young" Value="er*30"/></Nutrient>
          <Nutrient><Name>Calcium</Name><Equation Key="Maintenance" Value="er*2"/></Nutrient>
        </Nutrients></Requirement></Requirements></RequirementSystem>)";
    ASSERT_TRUE(Nutrition().RequirementSystem.LoadFromXMLText(catalogue, QStringLiteral("loops.xml")));
    auto mare = warmbloodMare();
    EXPECT_FALSE(mare->GetRequirement(QStringLiteral("Energy")).has_value());
    EXPECT_FALSE(mare->GetRequirement(QStringLiteral("Protein")).has_value());
    EXPECT_FALSE(mare->GetRequirement(QStringLiteral("Calcium")).has_value());
    mare->Data.AnimalCategory = acTraining; // computed without the equation
    EXPECT_NEAR(*mare->GetRequirement(QStringLiteral("Energy")), 16.65, 1e-9);
    mare->Data.AnimalCategory = acLactating;
    EXPECT_FALSE(mare->GetRequirement(QStringLiteral("Energy")).has_value());
    auto foal = youngWarmblood(100); // energy from protein from energy
    EXPECT_FALSE(foal->GetRequirement(QStringLiteral("Energy")).has_value());
    EXPECT_TRUE(test.prompter.messages().empty());
}

} // namespace
