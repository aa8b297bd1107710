// The physiological quantities of a horse on a fixed day: month numbers, energy factors, milk,
// sweat, fetal demands and dry-matter intakes.
#include "support/test_context.h"

#include "horse_builders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using enum TAnimalCategory;

// Members are built in the order they are declared, so the context stands before the clock is
// fixed and outlives it at the end. Each test sets its dates relative to FixedToday with daysAgo,
// which keeps every expected number independent of the day the tests run.
class HorseQuantities : public ::testing::Test
{
protected:
    TestContext test;
    FixedClock clock{FixedToday};
};

// Months of 30.4375 days, cut toward zero, plus one: a date up to a month ahead is still month 1.
TEST_F(HorseQuantities, MonthNumbers)
{
    struct Case
    {
        // A negative count is a date in the future, such as -10 for ten days ahead.
        double daysAgo;
        int month;
    };
    // The pairs sit on both sides of a month's end: 30 / 30.4375 = 0.99 is cut to 0 and gives
    // month 1, 31 gives 1.02 and month 2, and 60.875 is exactly two months and so month 3. Ahead
    // of today, -30 is cut to 0 and stays month 1, while -40 gives -1.31, cut to -1, and month 0.
    const Case cases[] = {{0, 1},   {30, 1},  {31, 2},   {60.875, 3}, {60, 2},  {-10, 1},
                          {-30, 1}, {-40, 0}, {-61, -1}, {365, 12},   {366, 13}};
    auto horse = warmbloodMare();
    for (const Case &c : cases) {
        // One date goes into all three fields, because age, pregnancy and lactation are counted by
        // the same rule and must agree on each row.
        horse->Data.BirthDate = daysAgo(c.daysAgo);
        horse->Data.MatingDate = daysAgo(c.daysAgo);
        horse->Data.PartusDate = daysAgo(c.daysAgo);
        EXPECT_EQ(horse->YoungHorseAgeInMonths(), c.month) << c.daysAgo;
        EXPECT_EQ(horse->PregnancyMonth(), c.month) << c.daysAgo;
        EXPECT_EQ(horse->LactationMonth(), c.month) << c.daysAgo;
    }
}

TEST_F(HorseQuantities, AgeInDaysIsAtLeastOne)
{
    auto horse = warmbloodMare();
    horse->Data.BirthDate = daysAgo(200);
    EXPECT_EQ(horse->AgeInDays(), 200);
    // A birth today or in the future would count 0 or fewer days; the age stops at 1 instead.
    horse->Data.BirthDate = daysAgo(0);
    EXPECT_EQ(horse->AgeInDays(), 1);
    horse->Data.BirthDate = daysAgo(-20);
    EXPECT_EQ(horse->AgeInDays(), 1);
}

TEST(HorseAge, AdultAgeCountsCalendarYears)
{
    TestContext test;
    // Five past midnight on New Year's Day separates calendar years from elapsed time. A horse
    // born the day before is already 2023 - 2022 = 1, and one born on 2 January 2015 is 8 although
    // its eighth birthday is tomorrow. The test stands outside the fixture because it needs a day
    // of its own.
    FixedClock clock(QDateTime(QDate(2023, 1, 1), QTime(0, 5)));
    EXPECT_EQ(THorse::AdultAgeInYears(QDateToDateTime(QDate(2022, 12, 31))), 1);
    EXPECT_EQ(THorse::AdultAgeInYears(QDateToDateTime(QDate(2015, 1, 2))), 8);
}

TEST_F(HorseQuantities, Foaling)
{
    auto mare = warmbloodMare();
    mare->Data.MatingDate = daysAgo(100);
    // Gestation is taken as 340 days, so a mating 100 days ago leaves 340 - 100 = 240 days.
    EXPECT_EQ(mare->ExpectedPartusDate(), daysAgo(100) + 340);
    // The mating date alone is not enough: without the pregnant category there is no count, though
    // the expected date is still worked out.
    EXPECT_EQ(mare->DaysToFoaling(), std::nullopt);
    mare->Data.AnimalCategory = acPregnant;
    EXPECT_EQ(mare->DaysToFoaling(), 240);
    mare->Data.MatingDate = daysAgo(350);
    // An overdue mare gives a negative count, 340 - 350 = -10, and is not held at 0.
    EXPECT_EQ(mare->DaysToFoaling(), -10);
    // Half days round to the even number: 239.5 and 240.5 days both give 240.
    mare->Data.MatingDate = daysAgo(100.5);
    EXPECT_EQ(mare->DaysToFoaling(), 240);
    mare->Data.MatingDate = daysAgo(99.5);
    EXPECT_EQ(mare->DaysToFoaling(), 240);
    // A mating date not set gives no foaling: no day in 1900, no count of days from it.
    mare->Data.MatingDate = NoDate;
    EXPECT_EQ(mare->ExpectedPartusDate(), NoDate);
    EXPECT_EQ(mare->DaysToFoaling(), std::nullopt);
}

TEST_F(HorseQuantities, BreedAndSexFactors)
{
    struct Case
    {
        TBloodType blood;
        TSex sex;
        double factor;
        TMaintLevel_NRC2007 level;
    };
    using enum TBloodType;
    using enum TSex;
    using enum TMaintLevel_NRC2007;
    // The factor is a base for the blood type (0, 0.05 or 0.1) plus 0.1 for a male; a castrate
    // counts as a female. The level follows from the factor: 0 is mlMin, 0.05 is mlAverage, and
    // 0.1 or more is mlElevated.
    const Case cases[] = {
        {btColdBlood, seMale, 0.1, mlElevated},     {btColdBlood, seFemale, 0, mlMin},
        {btColdBlood, seCastrate, 0, mlMin},        {btWarmBlood, seMale, 0.15, mlElevated},
        {btWarmBlood, seFemale, 0.05, mlAverage},   {btWarmBlood, seCastrate, 0.05, mlAverage},
        {btFullBlood, seMale, 0.2, mlElevated},     {btFullBlood, seFemale, 0.1, mlElevated},
        {btFullBlood, seCastrate, 0.1, mlElevated},
    };
    auto horse = warmbloodMare();
    for (const Case &c : cases) {
        horse->Breed.BloodType = c.blood;
        horse->Data.Sex = c.sex;
        EXPECT_DOUBLE_EQ(horse->BreedSexEnergyFactor(), c.factor) << int(c.blood) << int(c.sex);
        EXPECT_EQ(horse->Maintenancelevel_NRC2007(), c.level) << int(c.blood) << int(c.sex);
    }
}

TEST_F(HorseQuantities, MetabolicWeight)
{
    // Metabolic weight is the body weight to the power 0.75, and 500 to that power is 105.7371.
    EXPECT_NEAR(warmbloodMare(500)->MetVekt(), 105.7371, 1e-4);
    auto horse = warmbloodMare();
    // With no weight in the log the result is 0, neither an error nor NaN.
    horse->BodyWeights.Clear();
    EXPECT_EQ(horse->MetVekt(), 0);
}

TEST_F(HorseQuantities, MilkFallsWithTheDaysSinceFoaling)
{
    struct Case
    {
        double daysSinceFoaling;
        double share;
    };
    // Milk is a share of the body weight that drops in steps, the last day of each step being 30,
    // 61, 92, 123 and 155. On day 31 a 500 kg mare gives 500 x 0.0324 = 16.2. A foaling date still
    // ahead, -3, gets the last and lowest share, not the first.
    const Case cases[] = {{0, 0.0326},
                          {30, 0.0326},
                          {30.4, 0.0326},
                          {31, 0.0324},
                          {61, 0.0324},
                          {62, 0.0299},
                          {92, 0.0299},
                          {93, 0.0271},
                          {123, 0.0271},
                          {124, 0.0244},
                          {155, 0.0244},
                          {156, 0.0218},
                          {400, 0.0218},
                          {-3, 0.0218},
                          // Half days round to the even number of days.
                          {30.5, 0.0326},
                          {61.5, 0.0299},
                          {92.5, 0.0299},
                          {123.5, 0.0244}};
    auto mare = warmbloodMare(500);
    // A mare in another category gives no milk, whatever her foaling date.
    EXPECT_EQ(mare->MilkProduction(), 0);
    mare->Data.AnimalCategory = acLactating;
    for (const Case &c : cases) {
        mare->Data.PartusDate = daysAgo(c.daysSinceFoaling);
        EXPECT_DOUBLE_EQ(mare->MilkProduction(), 500 * c.share) << c.daysSinceFoaling;
    }
}

TEST_F(HorseQuantities, SweatLossByWork)
{
    using enum TWorkIntensity;
    using enum TYoungHorseWorkIntensity;
    struct Case
    {
        TAnimalCategory category;
        TWorkIntensity work;
        TYoungHorseWorkIntensity youngWork;
        double share;
    };
    // Only the field that belongs to the category counts: WorkIntensity in training,
    // YoungHorseWorkIntensity for the young. The other field is often set to a contrasting value,
    // so that reading the wrong one shows. A breeding male has the fixed share 0.0025, which is 1
    // for 400 kg, and the last three categories lose nothing even at the hardest work.
    const Case cases[] = {
        {acTraining, wiLigth, wiYoungMaxTraining, 0.0025},
        {acTraining, wiModerate, wiYoungZeroTraining, 0.005},
        {acTraining, wiHard, wiYoungZeroTraining, 0.01},
        {acTraining, wiIntense, wiYoungZeroTraining, 0.02},
        {acYoung, wiIntense, wiYoungZeroTraining, 0},
        {acYoung, wiLigth, wiYoungLightTraining, 0.0025},
        {acYoung, wiLigth, wiYoungModerateTraining, 0.0075},
        {acYoung, wiLigth, wiYoungMaxTraining, 0.02},
        {acBreedingMale, wiIntense, wiYoungMaxTraining, 0.0025},
        {acMaintenance, wiIntense, wiYoungMaxTraining, 0},
        {acPregnant, wiIntense, wiYoungMaxTraining, 0},
        {acLactating, wiIntense, wiYoungMaxTraining, 0},
    };
    auto horse = warmbloodMare(400);
    for (const Case &c : cases) {
        horse->Data.AnimalCategory = c.category;
        horse->Data.WorkIntensity = c.work;
        horse->Data.YoungHorseWorkIntensity = c.youngWork;
        EXPECT_DOUBLE_EQ(horse->Sweatloss(), 400 * c.share) << int(c.category) << int(c.work) << int(c.youngWork);
    }
}

TEST_F(HorseQuantities, DryMatterIntakeOfNrc2007)
{
    using enum TWorkIntensity;
    struct Case
    {
        TAnimalCategory category;
        TWorkIntensity work;
        double share;
    };
    // Work counts in training alone, where the share rises from 0.02 to 0.025 and stays there from
    // hard to intense. For 500 kg that is 10, 11.25 and then 12.5.
    const Case cases[] = {
        {acYoung, wiIntense, 0.025},      {acLactating, wiLigth, 0.025},     {acMaintenance, wiIntense, 0.02},
        {acPregnant, wiIntense, 0.02},    {acBreedingMale, wiIntense, 0.02}, {acTraining, wiLigth, 0.02},
        {acTraining, wiModerate, 0.0225}, {acTraining, wiHard, 0.025},       {acTraining, wiIntense, 0.025}};
    auto horse = warmbloodMare(500);
    for (const Case &c : cases) {
        horse->Data.AnimalCategory = c.category;
        horse->Data.WorkIntensity = c.work;
        EXPECT_DOUBLE_EQ(horse->DMIntake_NRC2007(), 500 * c.share) << int(c.category) << int(c.work);
    }
}

// The fetal demand of a 500 kg mare: about 1.2 Mcal DE in month 7 and 4.7 Mcal in month 11, and
// 263 g crude protein in month 11 (891 g with the 630 g of maintenance, within the book's rounding).
TEST_F(HorseQuantities, FetalDemands)
{
    struct Case
    {
        double daysPregnant;
        double energy;
        double protein;
    };
    // One day past six and ten full months puts the mare just inside months 7 and 11, away from
    // the boundary where rounding could decide the month.
    const Case cases[] = {{6 * 30.4375 + 1, 1.2406, 98.585}, {10 * 30.4375 + 1, 4.7403, 262.921}};
    auto mare = warmbloodMare(500);
    mare->Data.AnimalCategory = acPregnant;
    for (const Case &c : cases) {
        mare->Data.MatingDate = daysAgo(c.daysPregnant);
        EXPECT_NEAR(mare->FetalDemands(QStringLiteral("Energy")), c.energy, 1e-4);
        // The demand can be asked for by name or by number: 0 is energy, while 1 and 3 both give
        // protein.
        EXPECT_NEAR(mare->FetalDemands(0), c.energy, 1e-4);
        EXPECT_NEAR(mare->FetalDemands(QStringLiteral("Protein")), c.protein, 1e-3);
        EXPECT_NEAR(mare->FetalDemands(3), c.protein, 1e-3);
    }
    // This uses the mating date left by the last row, in month 11: 630 + 262.9 = 892.9, within 2
    // of 891.
    EXPECT_NEAR(630 + mare->FetalDemands(1), 891, 2);
    // A nutrient without a fetal equation gives NaN and not 0, and names are matched with their
    // case, so "energy" is unknown too.
    EXPECT_TRUE(std::isnan(mare->FetalDemands(QStringLiteral("Calcium"))));
    EXPECT_TRUE(std::isnan(mare->FetalDemands(QStringLiteral("energy"))));
}

TEST_F(HorseQuantities, MaximumDryMatterIntake)
{
    struct Case
    {
        const char *name;
        TAnimalCategory category;
        // Read for the young rows alone, since the other rows use a grown mare whatever age stands
        // here.
        double ageInDays;
        int pastureHours;
        TWorkIntensity work;
        double percentage;
    };
    using enum TWorkIntensity;
    // Pasture works in both directions: it lowers the limit of a foal from 3.5 to 2.5 and of a
    // horse in intense work from 3 to 2.5, but raises a lactating mare's from 3 to 3.5. Intense
    // work lifts the limit only in training, as the maintenance row shows.
    const Case cases[] = {
        {"young 304 days", acYoung, 304, 0, wiLigth, 3.5},
        {"young 305 days", acYoung, 305, 0, wiLigth, 3},
        {"young 548 days", acYoung, 548, 0, wiLigth, 3},
        {"young 549 days", acYoung, 549, 0, wiLigth, 2.5},
        {"young on pasture", acYoung, 100, 10, wiLigth, 2.5},
        {"lactating", acLactating, 3000, 0, wiLigth, 3},
        {"lactating on pasture", acLactating, 3000, 24, wiLigth, 3.5},
        {"intense work", acTraining, 3000, 0, wiIntense, 3},
        {"intense work on pasture", acTraining, 3000, 5, wiIntense, 2.5},
        {"hard work", acTraining, 3000, 0, wiHard, 2.5},
        {"maintenance", acMaintenance, 3000, 0, wiIntense, 2.5},
    };
    for (const Case &c : cases) {
        auto horse = c.category == acYoung ? youngWarmblood(c.ageInDays) : warmbloodMare(500);
        horse->Data.AnimalCategory = c.category;
        horse->Data.HoursOnPasture = c.pastureHours;
        horse->Data.WorkIntensity = c.work;
        // The expected value is built on the horse's own current weight, so the weight the builder
        // gives a foal of that age does not matter here.
        EXPECT_NEAR(horse->MaxDMIntake(), horse->BodyWeightNow() * c.percentage / 100, 1e-9) << c.name;
    }
}

TEST_F(HorseQuantities, MinimumRoughageIntake)
{
    auto adult = warmbloodMare(500);
    // An adult needs 1 % of its weight, 5 for 500 kg.
    EXPECT_DOUBLE_EQ(adult->MinRoughageDMIntake(), 5);
    adult->BodyWeights.Clear();
    // A logged weight of 0 is not used as a weight: the expected adult weight takes its place, and
    // 1 % of 480 is 4.8.
    adult->BodyWeights.Add(TWeight::Registered, 0, daysAgo(1));
    adult->Data.ExpectedAdultWeight = 480;
    EXPECT_DOUBLE_EQ(adult->MinRoughageDMIntake(), 4.8);

    // The share changes after day 365, from 1.46 % to 1.2 %, and light training lowers it further
    // to 1.06 %.
    auto foal = youngWarmblood(365);
    EXPECT_DOUBLE_EQ(foal->MinRoughageDMIntake(), 0.0146 * foal->BodyWeightNow());
    auto yearling = youngWarmblood(366);
    EXPECT_DOUBLE_EQ(yearling->MinRoughageDMIntake(), 0.012 * yearling->BodyWeightNow());
    yearling->Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungLightTraining;
    EXPECT_DOUBLE_EQ(yearling->MinRoughageDMIntake(), 0.0106 * yearling->BodyWeightNow());
}

// Weighted hours: 1-3 count 1, 4-6 count 0.9, 7-9 count 0.8, 10-15 count 0.7; beyond 8 weighted
// hours each counts half. 10 hours at quality 1 for 500 kg: h = 8.8, 500 x (0.8 x 0.001 + 0.016).
TEST_F(HorseQuantities, PastureIntake)
{
    struct Case
    {
        TAnimalCategory category;
        int hours;
        double quality;
        double expected;
    };
    // Nine hours weigh 3 + 2.7 + 2.4 = 8.1, so only 0.1 is halved; eight hours weigh 7.3 and stay
    // below the limit, at 0.002 of the weight for each. The quality factor scales the whole
    // result. A lactating mare is not halved: her 8.8 weighted hours count in full and give 8.8
    // where the others get 8.4.
    const Case cases[] = {
        {acMaintenance, 10, 1, 8.4},
        {acMaintenance, 10, 0.5, 4.2},
        {acMaintenance, 9, 1, 500 * (0.1 * 0.001 + 0.016)},
        {acMaintenance, 8, 0.7, 500 * 0.002 * 0.7 * 7.3},
        {acLactating, 10, 1, 500 * 0.002 * 8.8},
        {acMaintenance, 0, 1, 0},
    };
    auto horse = warmbloodMare(500);
    for (const Case &c : cases) {
        horse->Data.AnimalCategory = c.category;
        horse->Data.HoursOnPasture = c.hours;
        horse->Data.UserDefPastureQualityFactor = c.quality;
        EXPECT_NEAR(horse->PastureDMIntake(), c.expected, 1e-9) << int(c.category) << " " << c.hours;
    }
}

} // namespace
