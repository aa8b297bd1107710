/*
 * These tests follow a new horse from the age lists to the finished horse, with the clock held at
 * 10 June 2021. Ages travel as list indices, which the rules turn into birth dates and back, and
 * the birth date in turn drives the weight proposal. The proposal is compared as text with what
 * the weight box shows, to tell a typed weight from an untouched one. At the end
 * ApplyNewHorseChoice writes name, birth date, sex, breed, category and weights into a horse that
 * already holds other data.
 */
#include "presentation/new_horse_rules.h"

#include "foundation/clock.h"
#include "horses/breed.h"
#include "horses/horse.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

const QDateTime NewHorseInstant(QDate(2021, 6, 10), QTime(10, 0));

TDateTime DayOf(int year, int month, int day)
{
    return QDateToDateTime(QDate(year, month, day));
}

} // namespace

class NewHorseRules : public ::testing::Test
{
protected:
    // Members are initialised in declaration order, so the clock must stand before today, whose
    // initialiser calls Today().
    FixedClock clock{NewHorseInstant};
    TestContext test;
    TDateTime today = Today();
    TBreed breed = TBreed::CreateTest(); // 567 kg males, 456 kg mares
};

TEST_F(NewHorseRules, TheAgeListsHoldRightAlignedNumbersOfTheAgeGroup)
{
    // The adult list runs from 3 to 40, which makes 38 items, so an adult's index is the age minus
    // 3. Items are padded to four characters, which is why a typed age cannot be compared with
    // them without trimming.
    const QStringList adult = NewHorseYearItems(true);
    ASSERT_EQ(adult.size(), 38);
    EXPECT_EQ(adult.front(), QStringLiteral("   3"));
    EXPECT_EQ(adult.at(2), QStringLiteral("   5"));
    EXPECT_EQ(adult.back(), QStringLiteral("  40"));
    EXPECT_EQ(NewHorseYearItems(false), (QStringList{"   0", "   1", "   2"}));
    const QStringList months = NewHorseMonthItems();
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.front(), QStringLiteral("   0"));
    EXPECT_EQ(months.back(), QStringLiteral("  11"));
}

TEST_F(NewHorseRules, TheWizardStartsFromAFiveYearOldAdultOrASixMonthOldFoal)
{
    // Index 2 of the adult list is 5 years. The young lists start at 0, so there index and value
    // are the same.
    EXPECT_EQ(DefaultNewHorseAge(true).YearsIndex, 2);
    EXPECT_EQ(DefaultNewHorseAge(false), (TNewHorseAge{0, 6}));
    // Calendar months: 60 and 6 back, the day of the month clamped where the month is shorter.
    EXPECT_EQ(DefaultNewHorseBirthDate(true, today), DayOf(2016, 6, 10));
    EXPECT_EQ(DefaultNewHorseBirthDate(false, today), DayOf(2020, 12, 10));
    // Six months before 31 August would be 31 February, which becomes the 28th in 2021.
    EXPECT_EQ(DefaultNewHorseBirthDate(false, DayOf(2021, 8, 31)), DayOf(2021, 2, 28));
}

struct AgeCase
{
    // Becomes the suffix of the generated test name, so it has to be unique and hold only letters,
    // digits and underscores.
    const char *name;
    bool adult;
    // Days between birth and today; 0 is a horse born today.
    int daysBack;
    int years; // the years shown, not the index
    int months;
};

class NewHorseAgeOfDate : public NewHorseRules, public ::testing::WithParamInterface<AgeCase>
{
};

TEST_P(NewHorseAgeOfDate, GivesTheAgeTheListsShow)
{
    const AgeCase &c = GetParam();
    const TNewHorseAge age = NewHorseAgeOfBirthDate(today - c.daysBack, today, c.adult);
    // Adds back the 3 years at which the adult list starts. The months of an adult row are not
    // compared, so the 0 in those rows is only a filler.
    EXPECT_EQ(age.YearsIndex + (c.adult ? 3 : 0), c.years);
    if (!c.adult) {
        EXPECT_EQ(age.MonthsIndex, c.months);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewHorseAgeOfDate,
    ::testing::Values(AgeCase{"adult_five_years", true, 1827, 5, 0}, AgeCase{"adult_rounds_up", true, 2200, 6, 0},
                      AgeCase{"adult_rounds_down", true, 2000, 5, 0}, AgeCase{"youngest_adult", true, 1095, 3, 0},
                      AgeCase{"oldest_adult", true, 14782, 40, 0}, AgeCase{"older_than_the_list", true, 20000, 40, 0},
                      AgeCase{"younger_than_the_list", true, 400, 3, 0}, AgeCase{"newborn", false, 0, 0, 0},
                      // A foal of 200 days has lived no whole year: 0 years and 7 months, not 1 year
                      // and -5 months.
                      AgeCase{"foal_of_200_days", false, 200, 0, 7},
                      // 76 days are 2.5 months of 30.4 days, 228 days 7.5: halves go to the even month.
                      AgeCase{"half_month_down", false, 76, 0, 2}, AgeCase{"half_month_up", false, 228, 0, 8},
                      AgeCase{"yearling_half_month", false, 441, 1, 2},
                      // Twelve months are the next year.
                      AgeCase{"twelve_months_carry", false, 364, 1, 0}, AgeCase{"oldest_young", false, 1094, 2, 11}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NewHorseRules, AnAgeGivesItsBirthDateWithYearsOf365Point4AndMonthsOf30Point4Days)
{
    // The braces hold indices, so {2, 0} is five years for an adult, while {1, 6} is one year and
    // six months for a young horse. The sum is rounded to whole days: 547.8 becomes 548 and 1065.2
    // becomes 1065.
    EXPECT_EQ(NewHorseBirthDateOfAge(true, {2, 0}, today), today - 1827);   // 5 x 365.4
    EXPECT_EQ(NewHorseBirthDateOfAge(true, {4, 0}, today), today - 2558);   // 7 x 365.4 = 2557.8
    EXPECT_EQ(NewHorseBirthDateOfAge(true, {4, 9}, today), today - 2558);   // an adult has no months
    EXPECT_EQ(NewHorseBirthDateOfAge(false, {1, 6}, today), today - 548);   // 365.4 + 182.4
    EXPECT_EQ(NewHorseBirthDateOfAge(false, {2, 11}, today), today - 1065); // 730.8 + 334.4
    EXPECT_EQ(NewHorseBirthDateOfAge(false, {0, 0}, today), today);
}

TEST_F(NewHorseRules, EveryAgeOfTheListsComesBackFromItsBirthDate)
{
    // Walks through each pair the lists can offer. The trip back is exact because rounding a birth
    // date to a whole day shifts it by half a day at most, far less than half a month of 30.4
    // days.
    for (const bool adult : {true, false}) {
        const int years = int(NewHorseYearItems(adult).size());
        for (int y = 0; y < years; ++y) {
            // Adults get a single pass with month 0, since that is the month index their birth
            // date comes back with.
            for (int m = 0; m < (adult ? 1 : 12); ++m) {
                const TNewHorseAge age{y, m};
                const TDateTime birth = NewHorseBirthDateOfAge(adult, age, today);
                EXPECT_EQ(NewHorseAgeOfBirthDate(birth, today, adult), age) << adult << ' ' << y << ' ' << m;
                // The picked age must also lie within the allowed dates. The tightest young case
                // is 2 years and 11 months at 1065 days against a limit of 1094, the tightest
                // adult case 3 years at 1096 against 1095.
                EXPECT_GE(birth, EarliestNewHorseBirthDate(adult, today));
                EXPECT_LE(birth, LatestNewHorseBirthDate(adult, today));
            }
        }
    }
}

TEST_F(NewHorseRules, TheBirthDateRangesKeepYoungHorsesAndAdultsApart)
{
    // The two ranges meet without gap or overlap: 1094 days is the oldest young horse and 1095 the
    // youngest adult.
    EXPECT_EQ(LatestNewHorseBirthDate(false, today), today);
    EXPECT_EQ(EarliestNewHorseBirthDate(false, today), today - 1094);
    EXPECT_EQ(LatestNewHorseBirthDate(true, today), today - 1095);
    EXPECT_EQ(EarliestNewHorseBirthDate(true, today), today - 14782);
}

TEST_F(NewHorseRules, ATypedAgeSelectsItsItemOrTheStartAge)
{
    const QStringList adult = NewHorseYearItems(true);
    // The index is the age minus 3, so 7 gives 4 and 40 gives 37. Blanks around the typed text do
    // not matter.
    EXPECT_EQ(TypedAgeItemIndex(adult, QStringLiteral("7"), FallbackYearsIndex(true)), 4);
    EXPECT_EQ(TypedAgeItemIndex(adult, QStringLiteral(" 40 "), FallbackYearsIndex(true)), 37);
    // The match is on text and not on the number, so 07 finds no item although 7 does. Whatever is
    // not in the list falls back to index 2, the five years of the start age.
    for (const char *typed : {"07", "2", "41", "seven", ""})
        EXPECT_EQ(TypedAgeItemIndex(adult, QLatin1String(typed), FallbackYearsIndex(true)), 2) << typed;
    // 3 years is an adult's age and missing from the young list, so the fallback 0 applies.
    EXPECT_EQ(TypedAgeItemIndex(NewHorseYearItems(false), QStringLiteral("3"), FallbackYearsIndex(false)), 0);
    EXPECT_EQ(TypedAgeItemIndex(NewHorseMonthItems(), QStringLiteral("11"), FallbackMonthsIndex()), 11);
    EXPECT_EQ(TypedAgeItemIndex(NewHorseMonthItems(), QStringLiteral("12"), FallbackMonthsIndex()), 6);
}

TEST_F(NewHorseRules, TheWeightProposalIsTheBreedsAdultWeightOrTodaysGrowthCurveWeight)
{
    using enum T3RequirementType;
    // An adult is proposed the breed's weight for its sex, 456 kg for a mare and 567 kg for a
    // male, with no growth curve involved.
    EXPECT_EQ(NewHorseWeightProposal(breed, TSex::seFemale, true, today - 2000, today, rtnrc2007), 456);
    EXPECT_EQ(NewHorseWeightProposal(breed, TSex::seMale, true, today - 2000, today, rtnordic), 567);
    // At birth the curves give 9.7 % (NRC2007) or 10 % (the other systems) of the adult weight.
    EXPECT_NEAR(NewHorseWeightProposal(breed, TSex::seFemale, false, today, today, rtnrc2007), 44.232, 1e-9);
    EXPECT_NEAR(NewHorseWeightProposal(breed, TSex::seFemale, false, today, today, rtinra), 45.6, 1e-9);
    // About 43 % of the adult weight of 456 kg at six months. The expected value is itself
    // rounded, hence the wider tolerance.
    EXPECT_NEAR(NewHorseWeightProposal(breed, TSex::seFemale, false, today - 182, today, rtnrc2007), 196.625, 1e-3);
    // The proposal is shown in whole kilograms, so 196.625 reads 197. This rounded text is what
    // the weight box is later compared with.
    EXPECT_EQ(NewHorseWeightText(456), QStringLiteral("456"));
    EXPECT_EQ(NewHorseWeightText(196.625), QStringLiteral("197"));
    EXPECT_EQ(NewHorseWeightText(44.232), QStringLiteral("44"));
}

TEST_F(NewHorseRules, TheWeightBoxFollowsTheProposalUnlessTheUserTypedAWeight)
{
    const struct
    {
        const char *shown;
        const char *shows; // after the proposal went from 197 to 215
    } cases[] = {
        {"197", "215"}, {" 197 ", "215"},   {"", "215"},        {"  ", "215"}, // the proposal or nothing
        {"450", "450"}, {"197.5", "197.5"}, {"heavy", "heavy"},                // typed by the user
    };
    // The old proposal is 197 and the new one 215. The box changes only if its trimmed text equals
    // the old proposal or is blank; 197.5 differs as text and therefore counts as typed.
    for (const auto &c : cases)
        EXPECT_EQ(NewHorseWeightBoxText(QLatin1String(c.shown), QStringLiteral("197"), QStringLiteral("215")),
                  QLatin1String(c.shows))
            << '"' << c.shown << '"';
    EXPECT_TRUE(IsNewHorseWeightProposal(QStringLiteral(" 197"), QStringLiteral("197 ")));
    // Only blanks at the ends are ignored; one inside makes it another text.
    EXPECT_FALSE(IsNewHorseWeightProposal(QStringLiteral("19 7"), QStringLiteral("197")));
}

TEST_F(NewHorseRules, WeightsFrom20To1200KgAreTaken)
{
    // Both limits belong to the range: 20 and 1200 pass, 19.9 and 1200.1 do not.
    const std::pair<double, bool> cases[] = {{19.9, false},   {20, true}, {500, true}, {1200, true},
                                             {1200.1, false}, {0, false}, {-50, false}};
    for (const auto &[kg, taken] : cases)
        EXPECT_EQ(IsNewHorseWeightInRange(kg), taken) << kg;
    EXPECT_EQ(InvalidNewHorseWeightText(), QStringLiteral("InvalidWeightTxt\r\nValidRangeTxt: 20 <-> 1200 kg"));
}

TEST_F(NewHorseRules, AnAdultIsAMaintenanceHorseUnlessAPregnantOrLactatingMareStaysSo)
{
    using enum TAnimalCategory;
    using enum TSex;
    struct Case
    {
        bool adult;
        TSex sex;
        // The category before the rule and the one it must leave. Only an adult female keeps
        // pregnant or lactating; other adults become maintenance, and a young horse becomes young
        // whatever it was before.
        TAnimalCategory current, left;
    };
    const Case cases[] = {
        {true, seFemale, acMaintenance, acMaintenance}, {false, seFemale, acMaintenance, acYoung},
        {true, seFemale, acPregnant, acPregnant},       {true, seFemale, acLactating, acLactating},
        {true, seMale, acPregnant, acMaintenance},      {false, seFemale, acLactating, acYoung},
        {true, seMale, acBreedingMale, acMaintenance},  {true, seFemale, acTraining, acMaintenance},
        {true, seFemale, acYoung, acMaintenance},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NewHorseCategory(c.adult, c.sex, c.current), c.left)
            << c.adult << ' ' << int(c.sex) << ' ' << int(c.current);
}

class NewHorseApply : public NewHorseRules
{
protected:
    // Gives the horse a name and two weights of its own, so the tests can show that applying a
    // choice replaces them and does not add to them.
    void SetUp() override
    {
        horse->HorseName = QStringLiteral("MyHorse1");
        horse->Data.AnimalCategory = TAnimalCategory::acMaintenance;
        horse->Data.Sex = TSex::seFemale;
        horse->BodyWeights.Add(TWeight::Registered, 500, today - 30);
        horse->BodyWeights.Add(TWeight::Estimated, 510, today - 3);
    }

    TNewHorseChoice choice(bool adult, const QString &weight, const QString &proposal)
    {
        TNewHorseChoice c;
        c.Name = QStringLiteral("Bella");
        // 1827 days are five years of 365.4 days, and 182 days are about six months.
        c.BirthDate = adult ? today - 1827 : today - 182;
        c.Sex = TSex::seFemale;
        c.Adult = adult;
        // Points at the fixture's breed, which outlives the choice.
        c.Breed = &breed;
        c.WeightText = weight;
        c.ProposalText = proposal;
        return c;
    }

    // Belongs to the derived fixture, so it is created after the clock and the test context of the
    // base and destroyed before them.
    std::unique_ptr<THorse> horse = THorse::Create();
};

TEST_F(NewHorseApply, AnAdultTakesTheChoiceAndOneRegisteredWeightOfToday)
{
    // A decimal comma is accepted: 480,5 is stored as 480.5.
    ApplyNewHorseChoice(choice(true, QStringLiteral("480,5"), QStringLiteral("456")), *horse, today);
    EXPECT_EQ(horse->HorseName, QStringLiteral("Bella"));
    EXPECT_EQ(horse->Data.BirthDate, today - 1827);
    EXPECT_EQ(horse->Data.Sex, TSex::seFemale);
    EXPECT_EQ(horse->Data.AnimalCategory, TAnimalCategory::acMaintenance);
    EXPECT_EQ(horse->Breed.GlobalName, QStringLiteral("TestBreed"));
    // The whole breed is taken over, including the male weight the mare does not use; her expected
    // adult weight is the mares' 456.
    EXPECT_EQ(horse->Breed.MaleWeight, 567);
    EXPECT_EQ(horse->Data.ExpectedAdultWeight, 456);
    // Both weights from SetUp are gone. The assertion stops the test here if the list is empty,
    // because the weight is dereferenced below.
    ASSERT_EQ(horse->BodyWeights.Count(), 1);
    const TWeight *weight = horse->BodyWeights.GetWeight(0);
    EXPECT_TRUE(weight->IsRegistered());
    EXPECT_EQ(weight->Weight, 480.5);
    EXPECT_EQ(weight->Date, today);
}

TEST_F(NewHorseApply, AYoungHorseKeepsItsGrowthEstimateWhenTheProposalStands)
{
    // Trimmed, the text equals the proposal, so it does not count as typed and today's weight
    // stays an estimate.
    ApplyNewHorseChoice(choice(false, QStringLiteral(" 209 "), QStringLiteral("209")), *horse, today);
    EXPECT_EQ(horse->Data.AnimalCategory, TAnimalCategory::acYoung);
    EXPECT_EQ(horse->Data.ExpectedAdultWeight, 456);
    // A young horse gets two entries in order of date: a registered birth weight of 10 % of 456
    // kg, then the weight of today.
    ASSERT_EQ(horse->BodyWeights.Count(), 2);
    const TWeight *birth = horse->BodyWeights.GetWeight(0);
    EXPECT_TRUE(birth->IsRegistered());
    EXPECT_EQ(birth->Date, today - 182);
    EXPECT_NEAR(birth->Weight, 45.6, 1e-9);
    const TWeight *estimate = horse->BodyWeights.GetWeight(1);
    EXPECT_FALSE(estimate->IsRegistered());
    EXPECT_EQ(estimate->Date, today);
}

TEST_F(NewHorseApply, AYoungHorsesTypedWeightReplacesTodaysEstimate)
{
    // 230 differs from the proposed 209, so today's entry becomes a registered weight. The birth
    // weight remains in front of it.
    ApplyNewHorseChoice(choice(false, QStringLiteral("230"), QStringLiteral("209")), *horse, today);
    ASSERT_EQ(horse->BodyWeights.Count(), 2);
    EXPECT_TRUE(horse->BodyWeights.GetWeight(0)->IsRegistered());
    const TWeight *typed = horse->BodyWeights.GetWeight(1);
    EXPECT_TRUE(typed->IsRegistered());
    EXPECT_EQ(typed->Weight, 230);
    EXPECT_EQ(typed->Date, today);
}

TEST_F(NewHorseApply, APregnantOrLactatingMareLeavesWithAPlausibleDate)
{
    struct Case
    {
        const char *name;
        TAnimalCategory category;
        TDateTime mating, foaling;
        TDateTime expectedMating, expectedFoaling;
    };
    // A missing date, or a mating 400 days back, is replaced by today, while 100 days since mating
    // and 40 since foaling are kept. The date that does not belong to the category stays unset.
    const Case cases[] = {
        {"pregnant without date", TAnimalCategory::acPregnant, NoDate, NoDate, today, NoDate},
        {"pregnant mated 100 days ago", TAnimalCategory::acPregnant, today - 100, NoDate, today - 100, NoDate},
        {"pregnant mated 400 days ago", TAnimalCategory::acPregnant, today - 400, NoDate, today, NoDate},
        {"lactating without date", TAnimalCategory::acLactating, NoDate, NoDate, NoDate, today},
        {"lactating foaled 40 days ago", TAnimalCategory::acLactating, NoDate, today - 40, NoDate, today - 40},
    };
    for (const Case &c : cases) {
        auto mare = THorse::Create();
        mare->Data.AnimalCategory = c.category;
        mare->Data.MatingDate = c.mating;
        mare->Data.PartusDate = c.foaling;
        ApplyNewHorseChoice(choice(true, QStringLiteral("456"), QStringLiteral("456")), *mare, today);
        EXPECT_EQ(mare->Data.AnimalCategory, c.category) << c.name;
        EXPECT_EQ(mare->Data.MatingDate, c.expectedMating) << c.name;
        EXPECT_EQ(mare->Data.PartusDate, c.expectedFoaling) << c.name;
        // Whichever date is left must be good enough for the horse to know its month of pregnancy
        // or lactation.
        EXPECT_TRUE(mare->ReproductionMonthKnown()) << c.name;
    }
}
