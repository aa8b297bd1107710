// Requirements that cannot be had are unavailable, never numbers that look valid: a horse without
// any logged weight, and a pregnant or lactating mare whose month of pregnancy or lactation lies
// outside 1 to 12. Computed through the horse from the requirement data that ships in resources/.
#include "foundation/translate_text.h"

#include "requirement_data.h"

namespace {

using enum TAnimalCategory;
using enum T3RequirementType;

class RequirementAvailability : public ShippedRequirementDataTest
{
protected:
    static bool available(const THorse &horse, const char *nutrient)
    {
        return horse.GetRequirement(QString::fromLatin1(nutrient)).has_value();
    }
};

// A new horse made as the stable makes it is never weightless: its breed's adult weight (500 kg
// without a breed) is its registered weight of today, and its requirements follow it.
TEST_F(RequirementAvailability, NewHorseStartsWithItsBreedWeightRegistered)
{
    auto horse = THorse::Create();
    horse->InitializeNewHorse(nullptr, nullptr);
    ASSERT_EQ(horse->BodyWeights.Count(), 1);
    const TWeight *weight = horse->BodyWeights.GetLast();
    EXPECT_EQ(weight->Weight, 500);
    EXPECT_EQ(weight->WeightRegistration, TWeight::Registered);
    EXPECT_EQ(weight->Date, Today());
    EXPECT_EQ(horse->LastRegisteredBodyWeight(), weight);
    EXPECT_NEAR(requirement(*horse, "Calcium"), 500 * 0.04 * 1.1, 1e-9);
    EXPECT_NEAR(requirement(*horse, "Energy"), 500 * 0.0333, 1e-9); // a warmblood mare: average level
}

// The weight is logged only into an empty log of an adult, once.
TEST_F(RequirementAvailability, BreedWeightIsLoggedOnlyIntoAnEmptyAdultLog)
{
    auto mare = warmbloodMare(480);
    EXPECT_FALSE(mare->LogBreedAdultWeightWhenEmpty());
    EXPECT_EQ(mare->BodyWeights.Count(), 1);

    mare->BodyWeights.Clear();
    EXPECT_TRUE(mare->LogBreedAdultWeightWhenEmpty());
    ASSERT_EQ(mare->BodyWeights.Count(), 1);
    EXPECT_EQ(mare->GetLastBW(), 550); // the warmblood breed's mare weight
    EXPECT_EQ(mare->BodyWeights.GetLast()->WeightRegistration, TWeight::Registered);
    EXPECT_FALSE(mare->LogBreedAdultWeightWhenEmpty());
    EXPECT_EQ(mare->BodyWeights.Count(), 1);

    auto foal = youngWarmblood(100);
    foal->BodyWeights.Clear();
    EXPECT_FALSE(foal->LogBreedAdultWeightWhenEmpty());
    EXPECT_EQ(foal->BodyWeights.Count(), 0);
}

// An adult whose only weight was estimated and then removed has no weight: every requirement is
// unavailable and rated unknown (20 g of calcium is not "too much" for a horse of 0 kg), while the
// weight to plan with is still the breed's.
TEST_F(RequirementAvailability, HorseWithoutAWeightHasNoRequirement)
{
    auto mare = warmbloodMare(500);
    mare->BodyWeights.Clear();
    mare->BodyWeights.Add(TWeight::Estimated, 520, daysAgo(3));
    mare->BodyWeights.DeleteUnregisteredWeights();
    ASSERT_EQ(mare->BodyWeights.Count(), 0);
    fakePlanOf(*mare)->supply(QStringLiteral("Calcium"), 20);
    for (T3RequirementType type : AllRequirementSystems) {
        useSystem(type);
        for (const char *nutrient : {"Energy", "Protein", "Lysine", "Calcium", "Vitamin_D", "Selenium"}) {
            EXPECT_FALSE(available(*mare, nutrient)) << nutrient << " " << int(type);
            EXPECT_EQ(mare->GetFlag(QString::fromLatin1(nutrient)), fcUnknown) << nutrient << " " << int(type);
        }
        EXPECT_FALSE(mare->GetBalance(QStringLiteral("Calcium")).has_value());
    }
    EXPECT_EQ(mare->BodyWeightNow(), 550);

    // A log whose last weight is 0 kg gives no weight either.
    mare->BodyWeights.Add(TWeight::Registered, 0, daysAgo(1));
    EXPECT_FALSE(available(*mare, "Calcium"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

struct MonthCase
{
    const char *name;
    TAnimalCategory category;
    TDateTime date;        // mating date of a pregnant mare, foaling date of a lactating one
    const char *reasonKey; // nullptr: the month is known
};

// The first day of a month number counted from a date.
std::unique_ptr<THorse> mareOf(const MonthCase &c)
{
    auto mare = warmbloodMare(500);
    mare->Data.AnimalCategory = c.category;
    if (c.category == acPregnant)
        mare->Data.MatingDate = c.date;
    else
        mare->Data.PartusDate = c.date;
    return mare;
}

// A pregnancy or lactation month outside 1 to 12 (no date, a date a month or more ahead, a date more
// than 12 months back) leaves the requirements that follow it unavailable and unknown in the status
// under every system, and the horse says why. Requirements that do not follow the month stay.
TEST_F(RequirementAvailability, UnknownMonthOfPregnancyOrLactation)
{
    const MonthCase cases[] = {
        {"pregnant, no mating date", acPregnant, NoDate, "MatingDateMissingTxt"},
        {"pregnant, mated 40 days ahead (month 0)", acPregnant, daysAgo(-40), "MatingDateAheadTxt"},
        {"pregnant, month 13", acPregnant, startOfMonth(13), "MatingDateTooOldTxt"},
        {"lactating, no foaling date", acLactating, NoDate, "FoalingDateMissingTxt"},
        {"lactating, foaled 70 days ahead", acLactating, daysAgo(-70), "FoalingDateAheadTxt"},
        {"lactating, month 13", acLactating, startOfMonth(13), "FoalingDateTooOldTxt"},
    };
    for (const MonthCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto mare = mareOf(c);
        EXPECT_EQ(mare->ReproductionDateProblem(), TranslateText(QString::fromLatin1(c.reasonKey)));
        EXPECT_FALSE(mare->ReproductionDateProblem().isEmpty());
        for (T3RequirementType type : AllRequirementSystems) {
            useSystem(type);
            for (const char *nutrient : {"Energy", "Protein", "Lysine", "Calcium", "Phosphorus"}) {
                EXPECT_FALSE(available(*mare, nutrient)) << nutrient << " " << int(type);
                EXPECT_EQ(mare->GetFlag(QString::fromLatin1(nutrient)), fcUnknown) << nutrient << " " << int(type);
            }
            // The same under every system: vitamin D and zinc do not follow the month.
            EXPECT_NEAR(requirement(*mare, "Vitamin_D"), 500 * 6.6 * 1.1, 1e-9) << int(type);
            EXPECT_TRUE(available(*mare, "Zinc")) << int(type);
        }
    }
    // The pregnancy equations that read the month or the fetus are the unavailable ones.
    useSystem(rtnrc2007);
    auto unmated = mareOf(cases[0]);
    for (const char *nutrient : {"Copper", "Iodine", "Vitamin_A", "Vitamin_E"})
        EXPECT_FALSE(available(*unmated, nutrient)) << nutrient;
    EXPECT_TRUE(available(*unmated, "Zinc"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// Months 1 and 12 are known: a date up to a month ahead still gives month 1. A maintenance horse
// never depends on its dates.
TEST_F(RequirementAvailability, KnownMonthsAndOtherCategories)
{
    const MonthCase cases[] = {
        {"pregnant, mated 10 days ahead (month 1)", acPregnant, daysAgo(-10), nullptr},
        {"pregnant, month 12", acPregnant, startOfMonth(12), nullptr},
        {"lactating, foaled today", acLactating, daysAgo(0), nullptr},
        {"lactating, month 12", acLactating, startOfMonth(12), nullptr},
    };
    for (const MonthCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto mare = mareOf(c);
        EXPECT_EQ(mare->ReproductionDateProblem(), QString());
        for (T3RequirementType type : AllRequirementSystems) {
            useSystem(type);
            for (const char *nutrient : {"Energy", "Protein", "Lysine", "Calcium", "Vitamin_E"})
                EXPECT_TRUE(available(*mare, nutrient)) << nutrient << " " << int(type);
        }
    }
    auto mare = warmbloodMare(500);
    mare->Data.MatingDate = NoDate;
    mare->Data.PartusDate = NoDate;
    EXPECT_EQ(mare->ReproductionDateProblem(), QString());
    for (T3RequirementType type : AllRequirementSystems) {
        useSystem(type);
        for (const char *nutrient : {"Energy", "Protein", "Lysine", "Calcium"})
            EXPECT_TRUE(available(*mare, nutrient)) << nutrient << " " << int(type);
    }
}

} // namespace
