// The rating of a ration's supply against a horse's requirement: the ranges of the nutrients with
// special rules, the unknown status of a requirement that cannot be computed, and the rules that
// look at the feeds of the ration.
#include "horses/nutrient_supply_range.h"

#include "requirement_data.h"

#include <limits>

namespace {

using enum TAnimalCategory;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct RangeCase
{
    const char *name;
    const char *nutrient;
    TSupplyRangeFacts facts;
    double min;
    double max;
};

// A requirement of 10 with a maximum factor of 4.
TEST(NutrientSupplyRange, SpecialRanges)
{
    const TSupplyRangeFacts none;
    const TSupplyRangeFacts nrcTraining{.NrcTrainingHorse = true};
    const TSupplyRangeFacts nrcIntense{.NrcTrainingHorse = true, .IntenseWork = true};
    const TSupplyRangeFacts sweating{.SweatingTrainingHorse = true};
    const TSupplyRangeFacts sweden{.RequirementsCountry = 46};
    const TSupplyRangeFacts britain{.RequirementsCountry = 44};
    const RangeCase cases[] = {
        {"ordinary nutrient", "Calcium", none, 10, 40},
        {"ordinary nutrient, all facts", "Calcium", {true, true, true, 46}, 10, 40},
        {"energy", "Energy", none, 9.5, 11.5},
        {"energy, intense work without NRC2007", "Energy", {.IntenseWork = true}, 9.5, 11.5},
        {"energy, training under NRC2007", "Energy", nrcTraining, 8.5, 11.5},
        {"energy, intense training under NRC2007", "Energy", nrcIntense, 8.0, 11.5},
        {"sodium", "Sodium", none, 10, 40},
        {"sodium, sweating", "Sodium", sweating, 10, 30},
        {"iodine", "Iodine", britain, 10, 40},
        {"iodine, country 46", "Iodine", sweden, 5, 14.3},
        {"vitamin B12", "Vitamin_B12", none, 5, 40},
        {"vitamin B6", "Vitamin_B6", none, 0, 40},
        {"niacin", "Niacin", none, 0, 40},
        {"folic acid", "Folic_acid", none, 0, 40},
        {"names compared exactly", "energy", none, 10, 40},
    };
    for (const RangeCase &c : cases) {
        const TSupplyRange range = NutrientSupplyRange(QString::fromLatin1(c.nutrient), 10, 4, c.facts);
        EXPECT_DOUBLE_EQ(range.Min, c.min) << c.name;
        EXPECT_DOUBLE_EQ(range.Max, c.max) << c.name;
    }
}

TEST(NutrientSupplyRange, Rating)
{
    const TSupplyRange range{10, 20};
    struct Case
    {
        double intake;
        TFlag flag;
    };
    for (const Case &c : {Case{9.99, fcRed}, Case{10, fcGreen}, Case{20, fcGreen}, Case{20.01, fcYellow},
                          Case{NaN, fcRed}, Case{-1, fcRed}})
        EXPECT_EQ(RateSupply(c.intake, range), c.flag) << c.intake;
    EXPECT_EQ(RateSupply(15, TSupplyRange{NaN, 20}), fcRed);
}

class NutrientStatus : public RequirementDataTest
{
protected:
    NutrientStatus() : RequirementDataTest(QStringLiteral(VANDREL_FIXTURES_DIR "/horses/requirements")) {}

    // The rating of a supply that is the share of the horse's plain requirement, from hay.
    static TFlag flagAtShare(THorse &horse, const char *nutrient, double share, TFeedType type = TFeedType::hay)
    {
        const QString name = QString::fromLatin1(nutrient);
        FakeFeedPlan *plan = fakePlanOf(horse);
        plan->supplies.clear();
        plan->supply(name, *horse.GetT3RequirementWithoutFactor(name) * share, type);
        return horse.GetFlag(name);
    }

    static std::unique_ptr<THorse> trainingMare(TWorkIntensity work, double workFactor = 0.5)
    {
        auto horse = warmbloodMare();
        horse->Data.AnimalCategory = acTraining;
        horse->Data.WorkIntensity = work;
        horse->Data.UserDefWorkFactor = workFactor;
        return horse;
    }
};

TEST_F(NutrientStatus, Energy)
{
    auto mare = warmbloodMare();
    struct Case
    {
        double share;
        TFlag flag;
    };
    for (const Case &c : {Case{0.96, fcGreen}, Case{0.94, fcRed}, Case{1.15, fcGreen}, Case{1.16, fcYellow}})
        EXPECT_EQ(flagAtShare(*mare, "Energy", c.share), c.flag) << c.share;

    auto moderate = trainingMare(TWorkIntensity::wiModerate);
    EXPECT_EQ(flagAtShare(*moderate, "Energy", 0.86), fcGreen);
    EXPECT_EQ(flagAtShare(*moderate, "Energy", 0.84), fcRed);
    auto intense = trainingMare(TWorkIntensity::wiIntense);
    EXPECT_EQ(flagAtShare(*intense, "Energy", 0.81), fcGreen);
    EXPECT_EQ(flagAtShare(*intense, "Energy", 0.79), fcRed);
    useSystem(T3RequirementType::rtnordic);
    EXPECT_EQ(flagAtShare(*moderate, "Energy", 0.86), fcRed);
}

// The optimum factor raises the requirement, not the bottom of the range; the top is the plain
// requirement times the maximum factor.
TEST_F(NutrientStatus, OrdinaryNutrientAgainstTheFactors)
{
    auto mare = warmbloodMare();
    EXPECT_NEAR(*mare->GetRequirement(QStringLiteral("Calcium")), 22, 1e-9);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 0.99), fcRed);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 1.0), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 10), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 10.01), fcYellow);
    EXPECT_NEAR(*mare->GetBalance(QStringLiteral("Calcium")), 200.2 - 22, 1e-9);
    EXPECT_NEAR(mare->GetIntake(QStringLiteral("Calcium")), 200.2, 1e-9);
}

// A requirement that cannot be computed is unknown for every supply, never "too much".
TEST_F(NutrientStatus, UnknownWithoutARequirement)
{
    auto mare = warmbloodMare();
    for (const char *nutrient : {"Niacin", "Copper", "Zinc"}) {
        for (double amount : {0.0, 5.0, 5000.0}) {
            fakePlanOf(*mare)->supplies.clear();
            fakePlanOf(*mare)->supply(QString::fromLatin1(nutrient), amount);
            EXPECT_EQ(mare->GetFlag(QString::fromLatin1(nutrient)), fcUnknown) << nutrient << " " << amount;
        }
        EXPECT_FALSE(mare->GetBalance(QString::fromLatin1(nutrient)).has_value()) << nutrient;
    }
}

// Vitamin B6 without any supply is green while its maximum is not exceeded.
TEST_F(NutrientStatus, VitaminB6WithoutSupply)
{
    auto mare = warmbloodMare();
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Vitamin_B6")), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_B6", 50.5), fcYellow);
}

TEST_F(NutrientStatus, Sodium)
{
    auto mare = trainingMare(TWorkIntensity::wiModerate, 0.25);
    EXPECT_EQ(flagAtShare(*mare, "Sodium", 4), fcGreen);
    mare->Data.UserDefWorkFactor = 0.26;
    EXPECT_EQ(flagAtShare(*mare, "Sodium", 4), fcYellow);
    EXPECT_EQ(flagAtShare(*mare, "Sodium", 3), fcGreen);
}

TEST_F(NutrientStatus, Iodine)
{
    auto mare = warmbloodMare();
    Nutrition().UserRequirementSetup.SetSelectedRequirementsCountry(44);
    EXPECT_EQ(flagAtShare(*mare, "Iodine", 0.6), fcRed);
    EXPECT_EQ(flagAtShare(*mare, "Iodine", 1.5), fcGreen);
    Nutrition().UserRequirementSetup.SetSelectedRequirementsCountry(46);
    EXPECT_EQ(flagAtShare(*mare, "Iodine", 0.6), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Iodine", 1.43), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Iodine", 1.5), fcYellow);
}

TEST_F(NutrientStatus, VitaminB12)
{
    auto mare = warmbloodMare();
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_B12", 0.49), fcRed);
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_B12", 0.5), fcGreen);
}

// Vitamin A from roughage never makes the rating yellow; that of concentrates, grain and mixes does.
TEST_F(NutrientStatus, VitaminA)
{
    auto mare = warmbloodMare();
    const double plain = *mare->GetT3RequirementWithoutFactor(QStringLiteral("Vitamin_A"));
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_A", 0.9), fcRed);
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_A", 30, TFeedType::pasture), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_A", 30, TFeedType::concentrate), fcYellow);
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_A", 30, TFeedType::vitminmix), fcYellow);
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_A", 30, TFeedType::digestive), fcGreen);

    FakeFeedPlan *plan = fakePlanOf(*mare);
    plan->supplies.clear();
    plan->supply(QStringLiteral("Vitamin_A"), plain * 6, TFeedType::grain);
    plan->supply(QStringLiteral("Vitamin_A"), plain * 5, TFeedType::vitminmix);
    plan->supply(QStringLiteral("Vitamin_A"), plain * 50, TFeedType::hay);
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Vitamin_A")), fcYellow);
    plan->supplies.pop_back();
    plan->supplies.pop_back();
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Vitamin_A")), fcGreen);
}

// A horse on pasture makes its own vitamin D.
TEST_F(NutrientStatus, VitaminDOnPasture)
{
    auto mare = warmbloodMare();
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Vitamin_D")), fcRed);
    mare->Data.HoursOnPasture = 8;
    ASSERT_TRUE(mare->IsOnPasture());
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Vitamin_D")), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Vitamin_D", 7), fcYellow);
}

// Iron above the range is yellow whatever its source; within the range green.
TEST_F(NutrientStatus, Iron)
{
    auto mare = warmbloodMare();
    EXPECT_EQ(flagAtShare(*mare, "Iron", 12, TFeedType::hay), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Iron", 13, TFeedType::hay), fcYellow);
    EXPECT_EQ(flagAtShare(*mare, "Iron", 13, TFeedType::concentrate), fcYellow);
    EXPECT_EQ(flagAtShare(*mare, "Iron", 0.5, TFeedType::concentrate), fcRed);
}

TEST_F(NutrientStatus, CobaltAndVitaminB12StandInForEachOther)
{
    auto mare = warmbloodMare();
    FakeFeedPlan *plan = fakePlanOf(*mare);
    EXPECT_FALSE(mare->GetFlagCobaltB12Combined(QStringLiteral("Calcium")));
    EXPECT_FALSE(mare->GetFlagCobaltB12Combined(QStringLiteral("Cobalt")));
    plan->supply(QStringLiteral("Vitamin_B12"), 1000);
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Vitamin_B12")), fcYellow);
    EXPECT_TRUE(mare->GetFlagCobaltB12Combined(QStringLiteral("Cobalt")));
    EXPECT_FALSE(mare->GetFlagCobaltB12Combined(QStringLiteral("Vitamin_B12")));
    plan->supply(QStringLiteral("Cobalt"), 10);
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Cobalt")), fcGreen);
    EXPECT_TRUE(mare->GetFlagCobaltB12Combined(QStringLiteral("Vitamin_B12")));
    // Cobalt has no requirement for a pregnant mare in the fixture: unknown does not stand in.
    mare->Data.AnimalCategory = acPregnant;
    EXPECT_EQ(mare->GetFlag(QStringLiteral("Cobalt")), fcUnknown);
    EXPECT_FALSE(mare->GetFlagCobaltB12Combined(QStringLiteral("Vitamin_B12")));
}

// The status follows every edit of the requirement set in use at once: its maximum factor, the
// nutrient's entry renamed away, and a new entry of the name.
TEST_F(NutrientStatus, FollowsEditsOfTheRequirementSetInUse)
{
    auto mare = warmbloodMare();
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 10.01), fcYellow);
    TNutrientRequirements &set = Nutrition().HorseRequirement.HorseRequirement()->NutrientRequirements();
    TNutrientRequirement *calcium = set.FindName(QStringLiteral("Calcium"));
    ASSERT_NE(calcium, nullptr);
    calcium->SetNutrientMaxFactor(20);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 10.01), fcGreen);
    calcium->SetNutrientName(QStringLiteral("Calcium renamed"));
    EXPECT_NEAR(*mare->GetRequirement(QStringLiteral("Calcium")), 20, 1e-9);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 2.01), fcYellow);
    set.Add(QStringLiteral("Calcium"))->SetNutrientMaxFactor(5);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 4.99), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 5.01), fcYellow);
}

// Without a requirement set in use the requirement is not scaled and the range reaches twice it.
TEST_F(NutrientStatus, WithoutARequirementSet)
{
    Nutrition().HorseRequirement.Clear();
    auto mare = warmbloodMare();
    EXPECT_NEAR(*mare->GetRequirement(QStringLiteral("Calcium")), 20, 1e-9);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 2), fcGreen);
    EXPECT_EQ(flagAtShare(*mare, "Calcium", 2.01), fcYellow);
}

} // namespace
