// Body weights and growth of a horse: the weight answers, growth curves, birth and breed weights,
// the first weights of a young horse and the girth estimate.
#include "horses/body_weight_estimate.h"
#include "nutrition/nutrition_context.h"
#include "support/test_context.h"

#include "horse_builders.h"
#include "support/qt_test_printers.h"
#include "support/shipped_translation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using enum TAnimalCategory;
using enum TBloodType;

// The clock stands at FixedToday for the whole test, so ages, daysAgo and Today() agree and the
// expected weights hold on whatever day the tests run.
class HorseWeights : public ::testing::Test
{
protected:
    // Birth weight and growth curves depend on this setting, so tests choose it before they build
    // a horse whose first weights they check.
    void useRequirementSystem(T3RequirementType type) { Nutrition().UserRequirementSetup.SetRequirementType(type); }

    TestContext test;
    FixedClock clock{FixedToday};
};

TEST_F(HorseWeights, LastWeightIsTheLastEntryOfTheLog)
{
    auto horse = warmbloodMare(480);
    // The zero estimate is a day newer than the 505 added after it, yet 505 is the answer. The
    // registered weight is looked up separately and passes over both estimates back to 480.
    horse->BodyWeights.Add(TWeight::Estimated, 0, daysAgo(1));
    horse->BodyWeights.Add(TWeight::Estimated, 505, daysAgo(2));
    EXPECT_EQ(horse->GetLastBW(), 505);
    ASSERT_NE(horse->LastRegisteredBodyWeight(), nullptr);
    EXPECT_EQ(horse->LastRegisteredBodyWeight()->Weight, 480);

    horse->BodyWeights.Clear();
    EXPECT_EQ(horse->GetLastBW(), 0);
    EXPECT_EQ(horse->LastRegisteredBodyWeight(), nullptr);
}

// Asking for weights, gains and estimates never writes to the log, not even for an adult whose log
// is empty.
TEST_F(HorseWeights, QueriesLeaveTheLogUnchanged)
{
    // The lambdas give queries of different return types one signature, so the same before and
    // after check runs on each of them.
    const std::function<double(const THorse &)> queries[] = {
        [](const THorse &h) { return h.BodyWeightNow(); },
        [](const THorse &h) { return h.GetLastBW(); },
        [](const THorse &h) { return h.TheoreticalBodyWeight(Today()); },
        [](const THorse &h) { return h.TheoreticalGain(Today()); },
        [](const THorse &h) { return h.BirthWeight(); },
        [](const THorse &h) { return h.HorseBreedAdultBodyWeight(); },
        [](const THorse &h) { return h.CalculateBodyWeight(); },
        [](const THorse &h) { return double(h.CalculateChestGirth(500)); },
    };
    auto adultWithoutWeights = warmbloodMare();
    adultWithoutWeights->BodyWeights.Clear();
    auto young = youngWarmblood(200);
    for (THorse *horse : {adultWithoutWeights.get(), young.get()}) {
        // Set before the checksum is taken, so it belongs to the state compared and gives
        // CalculateBodyWeight a girth to work from. CalculateChestGirth(500) comes to 185 for the
        // mare; storing that answer would show as a changed 180.
        horse->Data.ChestGirth = 180;
        const int count = horse->BodyWeights.Count();
        const qint64 checksum = horse->CheckSumNow();
        for (const auto &query : queries)
            query(*horse);
        EXPECT_EQ(horse->BodyWeights.Count(), count);
        EXPECT_EQ(horse->CheckSumNow(), checksum);
        EXPECT_EQ(horse->Data.ChestGirth, 180);
    }
}

TEST_F(HorseWeights, WeightNowOfAdultsAndYoungHorses)
{
    auto mare = warmbloodMare(512);
    EXPECT_EQ(mare->BodyWeightNow(), 512);
    // With an empty log BodyWeightNow falls back to 550, while GetLastBW and TheoreticalBodyWeight
    // answer 0 for the same adult.
    mare->BodyWeights.Clear();
    EXPECT_EQ(mare->BodyWeightNow(), 550);

    auto young = youngWarmblood(365);
    // A young horse is weighed by its growth curve: even a weight registered today does not change
    // the answer.
    young->BodyWeights.Add(TWeight::Registered, 999, daysAgo(0));
    EXPECT_DOUBLE_EQ(young->BodyWeightNow(), young->TheoreticalBodyWeight(Today()));
    EXPECT_NE(young->BodyWeightNow(), 999);
}

TEST_F(HorseWeights, BreedWeightsBySex)
{
    struct Case
    {
        TSex sex;
        double adult;
        double birth;
    };
    // Castrates share the male weight, and each birth weight here is a tenth of the adult one,
    // such as 55 for 550.
    for (const Case &c :
         {Case{TSex::seFemale, 550, 55}, Case{TSex::seMale, 600, 60}, Case{TSex::seCastrate, 600, 60}}) {
        auto horse = warmbloodMare();
        horse->Data.Sex = c.sex;
        EXPECT_EQ(horse->HorseBreedAdultBodyWeight(), c.adult) << int(c.sex);
        EXPECT_EQ(horse->BreedAdultWeight(), c.adult) << int(c.sex);
        EXPECT_EQ(horse->BreedBirthWeight(), c.birth) << int(c.sex);
    }
    auto horse = warmbloodMare();
    EXPECT_EQ(horse->HorseBreedAdultBodyWeightText(), "550");
    // Four digits show that the text has no thousands separator.
    horse->Breed.FemaleWeight = 1075;
    EXPECT_EQ(horse->HorseBreedAdultBodyWeightText(), "1075");
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(HorseWeights, WithoutABreedFiveHundredKilograms)
{
    // The message below is compared by its wording, so the test stops here if the translation
    // cannot be loaded.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    auto horse = warmbloodMare();
    horse->Breed = TBreed();
    // This query falls back to 500 silently, whereas BreedAdultWeight also tells the user. It runs
    // first so that the empty message list can be checked before the other call fills it.
    EXPECT_EQ(horse->HorseBreedAdultBodyWeight(), 500);
    EXPECT_TRUE(test.prompter.messages().empty());

    EXPECT_EQ(horse->BreedAdultWeight(), 500);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.toldUser("Error: Breed undefined. Expected adult weight arbitrarily set to 500 kg"));
}

TEST_F(HorseWeights, BirthWeightFollowsTheRequirementSystem)
{
    auto horse = youngWarmblood(10);
    useRequirementSystem(T3RequirementType::rtnrc2007);
    // NRC 2007 takes 9.7 per cent of the expected adult weight, 53.35 kg, where GfE 2014 takes 10
    // per cent, 55 kg.
    EXPECT_DOUBLE_EQ(horse->BirthWeight(), 550 * 0.097);
    useRequirementSystem(T3RequirementType::rtgfe2014);
    EXPECT_DOUBLE_EQ(horse->BirthWeight(), 55);
    // Without an expected weight the answer is a tenth of 500 kg, not of the 550 the horse was
    // built with.
    horse->Data.ExpectedAdultWeight = 0;
    EXPECT_EQ(horse->BirthWeight(), 50);
}

TEST_F(HorseWeights, GrowthCurvesOfYoungHorses)
{
    auto horse = youngWarmblood(0);
    useRequirementSystem(T3RequirementType::rtnrc2007);
    EXPECT_DOUBLE_EQ(horse->TheoreticalBodyWeight(Today()), 550 * 0.097);
    // The gain is the slope of the weight curve at birth: 90.3 per cent x 0.0772 / 30.4 days,
    // about 1.26 kg a day for 550 kg.
    EXPECT_DOUBLE_EQ(horse->TheoreticalGain(Today()), 550 * 6.971 / 3040);
    // A year later: 9.7 + 90.3 x (1 - e^(-0.0772 x 365 / 30.4)) per cent of the adult weight.
    EXPECT_NEAR(horse->TheoreticalBodyWeight(Today() + 365), 353.438, 0.0005);

    useRequirementSystem(T3RequirementType::rtnordic);
    EXPECT_DOUBLE_EQ(horse->TheoreticalBodyWeight(Today()), 55);
    // The Nordic curve starts at 10 per cent and adds up to 92 per cent, so it tends to 561 kg
    // rather than 550. Its slope at birth is 506 x 0.0027, about 1.37 kg a day.
    EXPECT_DOUBLE_EQ(horse->TheoreticalGain(Today()), 0.92 * 550 * 0.0027);
    // The exponent is 0.0027 x 365 = 0.9855, which gives about 372 kg at one year.
    EXPECT_NEAR(horse->TheoreticalBodyWeight(Today() + 365), 55 + 506 * (1 - std::exp(-0.9855)), 1e-9);
    EXPECT_DOUBLE_EQ(horse->WeightAtDate(Today() + 100), horse->TheoreticalBodyWeight(Today() + 100));
    EXPECT_DOUBLE_EQ(horse->YoungHorseDailyGainAt(Today() + 100), horse->TheoreticalGain(Today() + 100));
}

TEST_F(HorseWeights, AdultsHaveTheirLastWeightAndNoGain)
{
    auto horse = warmbloodMare(505);
    // An adult has no curve: a date 100 days ahead still gets the last logged weight.
    EXPECT_EQ(horse->TheoreticalBodyWeight(Today() + 100), 505);
    EXPECT_EQ(horse->TheoreticalGain(Today()), 0);
    horse->BodyWeights.Clear();
    EXPECT_EQ(horse->TheoreticalBodyWeight(Today()), 0);
}

TEST_F(HorseWeights, FirstWeightsOfAYoungHorse)
{
    // Must come before the horse is built, because the builder already fills the log with weights
    // from the system in force.
    useRequirementSystem(T3RequirementType::rtnordic);
    auto horse = youngWarmblood(100);
    ASSERT_EQ(horse->BodyWeights.Count(), 2);
    const TWeight *birth = horse->BodyWeights.GetWeight(0);
    EXPECT_EQ(birth->Date, daysAgo(100));
    EXPECT_EQ(birth->Weight, 55);
    EXPECT_TRUE(birth->IsRegistered());
    const TWeight *today = horse->BodyWeights.GetWeight(1);
    EXPECT_EQ(today->Date, Today());
    // 0.0027 x 100 days = 0.27, so about 174.7 kg. This entry is an estimate, unlike the
    // registered birth weight, which lets FitBodyWeightsToGrowthCurve move it later.
    EXPECT_DOUBLE_EQ(today->Weight, 55 + 0.92 * 550 * (1 - std::exp(-0.27)));
    EXPECT_FALSE(today->IsRegistered());
}

// The first weights start the log anew, for a new horse or a new birth date: two entries, whatever
// the log held.
TEST_F(HorseWeights, FirstWeightsReplaceTheLog)
{
    auto horse = youngWarmblood(365);
    // Even a registered weighing is dropped by the restart, whereas FitBodyWeightsToGrowthCurve
    // keeps it.
    horse->BodyWeights.Add(TWeight::Registered, 300, daysAgo(10));
    horse->InitializeYoungHorseBodyWeights();
    ASSERT_EQ(horse->BodyWeights.Count(), 2);
    EXPECT_EQ(horse->BodyWeights.GetWeight(0)->Date, daysAgo(365));
    EXPECT_EQ(horse->BodyWeights.GetLast()->Date, Today());
}

// A yearling's log put on the curve of a new expected adult weight (550 -> 600 kg, NRC 2007): the
// birth entry takes 600 x 0.097 kg, the last estimated entry today's weight on the new curve; no
// entry is added or removed, and the weights the user registered stay.
TEST_F(HorseWeights, ANewAdultWeightPutsTheBirthAndTheLastEstimateOnItsCurve)
{
    useRequirementSystem(T3RequirementType::rtnrc2007);
    const TWeight weighed(TWeight::Registered, 212, daysAgo(20));
    const TWeight oldEstimate(TWeight::Estimated, 190, daysAgo(40));
    // The horse is 365 days old, so this weighing lies 65 days after birth. It can stand first in
    // the log without being the birth entry.
    const TWeight laterWeighing(TWeight::Registered, 90, daysAgo(300));
    struct Case
    {
        const char *log;
        std::vector<TWeight> after; // entries added after the first weights (birth, today)
        bool dropFirstWeights;      // the log holds only the entries after
        bool dropTodaysEstimate;
        int count;
    };
    const Case cases[] = {
        {"birth and today", {}, false, false, 2},
        {"a weighing last", {weighed}, false, false, 3},
        {"an estimate last", {oldEstimate}, false, true, 2},
        {"the birth entry alone", {}, false, true, 1},
        {"no birth entry", {laterWeighing, oldEstimate}, true, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.log);
        auto horse = youngWarmblood(365);
        // The first weights are birth at index 0 and today at index 1, so this leaves the birth
        // entry alone.
        if (c.dropTodaysEstimate)
            horse->BodyWeights.Delete(1);
        if (c.dropFirstWeights)
            horse->BodyWeights.Clear();
        for (const TWeight &entry : c.after)
            horse->BodyWeights.Add(entry);
        // A copy of the log from before the refit, against which untouched entries are compared.
        const TWeights before = horse->BodyWeights;
        // The new weight has to be in Data before the call, which takes no argument and reads it
        // from there.
        horse->Data.ExpectedAdultWeight = 600;
        horse->FitBodyWeightsToGrowthCurve();

        ASSERT_EQ(horse->BodyWeights.Count(), c.count);
        const TWeight &first = *horse->BodyWeights.GetWeight(0);
        const TWeight &last = *horse->BodyWeights.GetLast();
        if (!c.dropFirstWeights)
            EXPECT_NEAR(first.Weight, 58.2, 1e-9) << "the birth weight of 600 kg";
        else
            EXPECT_EQ(first.Weight, laterWeighing.Weight) << "a later weighing is no birth entry";
        // Tested first because a lone birth entry is also the last one and is registered: the next
        // branch would expect its old weight, although it has just moved from 53.35 to 58.2 kg.
        if (c.count == 1) {
            EXPECT_EQ(first.Date, before.GetWeight(0)->Date) << "the birth entry is no estimate of today";
        } else if (last.IsRegistered()) {
            EXPECT_EQ(last.Weight, before.GetLast()->Weight);
            EXPECT_EQ(last.Date, before.GetLast()->Date);
        } else {
            // The refitted estimate is also redated, for example from 40 days ago to today.
            EXPECT_EQ(last.Date, Today());
            EXPECT_DOUBLE_EQ(last.Weight, horse->TheoreticalBodyWeight(Today()));
            // Weights scale with the adult weight: 353.4 x 600 / 550 is about 385.6 kg. The old
            // curve's 353.4 would fail this bound, which the comparison above could miss if both
            // sides ignored the new weight.
            EXPECT_GT(last.Weight, 353.438 * 600 / 550 - 1) << "on the curve of 600 kg";
        }
        // Entries between first and last stay, including today's estimate when a weighing follows
        // it. The loop runs just for the log of three.
        for (int i = 1; i + 1 < c.count; ++i) {
            EXPECT_EQ(horse->BodyWeights.GetWeight(i)->Weight, before.GetWeight(i)->Weight) << i;
            EXPECT_EQ(horse->BodyWeights.GetWeight(i)->Date, before.GetWeight(i)->Date) << i;
        }
    }
}

// An expected adult weight outside 0 < weight <= 1600 kg gives way to the breed's weight first.
TEST_F(HorseWeights, ImplausibleExpectedAdultWeightTakesTheBreedWeight)
{
    struct Case
    {
        double expected;
        double taken;
    };
    // The upper limit is inclusive: 1600 is kept, while 1700 takes the mare's breed weight of 550.
    for (const Case &c : {Case{1700, 550}, Case{0, 550}, Case{-5, 550}, Case{1600, 1600}, Case{420, 420}}) {
        auto horse = warmbloodMare();
        horse->BodyWeights.Clear();
        horse->Data.AnimalCategory = acYoung;
        horse->Data.ExpectedAdultWeight = c.expected;
        horse->InitializeYoungHorseBodyWeights();
        // The replacement is stored in the horse, so later curve calculations use it too.
        EXPECT_EQ(horse->Data.ExpectedAdultWeight, c.taken) << c.expected;
    }
}

TEST_F(HorseWeights, InitialWeightsOfANewHorse)
{
    auto horse = warmbloodMare(480);
    const TBreed breed = warmbloodBreed();
    // The sex passed in decides, not the horse's own: the mare gets the male 600 kg. The earlier
    // 480 is replaced by a single estimate.
    horse->SetInitialBodyweights(&breed, TSex::seMale, acMaintenance);
    ASSERT_EQ(horse->BodyWeights.Count(), 1);
    EXPECT_EQ(horse->GetLastBW(), 600);
    EXPECT_FALSE(horse->BodyWeights.GetLast()->IsRegistered());

    // A null breed is accepted and gives 500 kg without a message to the user.
    horse->SetInitialBodyweights(nullptr, TSex::seMale, acMaintenance);
    EXPECT_EQ(horse->GetLastBW(), 500);

    horse->Data.AnimalCategory = acYoung;
    horse->Data.ExpectedAdultWeight = 550;
    // A young horse gets two entries, birth and today, instead of one estimate.
    horse->SetInitialBodyweights(&breed, TSex::seFemale, acYoung);
    EXPECT_EQ(horse->BodyWeights.Count(), 2);
    EXPECT_TRUE(test.prompter.messages().empty());
}

// Girth estimates by age and type: the adult formula, the young formulas below 15 months, their
// mean with the adult one from 15 to 18 months (only warmbloods of the warmblood type).
TEST_F(HorseWeights, BodyWeightForAgeTable)
{
    // The adult formula is the mean of two lines: at 180 cm they give 440 and 500, hence 470 kg.
    const double adult180 = (4.5 * 180 - 370 + 6.25 * 180 - 625) / 2;
    // Both young formulas take the age in months and have the girth fixed at 150 cm, so the cases
    // below must use that girth.
    auto warm = [](double m) { return 16.47 * m - 122.4 - 0.321 * m * m + 1.848 * 150; };
    auto cold = [](double m) { return 20.85 * m + 38.4 - 0.378 * m * m + 0.598 * 150; };
    const double adult150 = (4.5 * 150 - 370 + 6.25 * 150 - 625) / 2;
    struct Case
    {
        const char *name;
        bool adult;
        TBloodType blood;
        int girth;
        double months;
        double expected;
    };
    // The adult flag outweighs the age of 3 months. Fullbloods change formula at 15 months:
    // warm(14) gives 322.5 kg, but at 16 months the adult 308.75 is averaged with cold(16), 364.9,
    // to 336.8 kg. The last two rows stand on either side of the 18 month limit.
    const Case cases[] = {
        {"adult", true, btWarmBlood, 180, 3, adult180},
        {"fullblood 14 months", false, btFullBlood, 150, 14, warm(14)},
        {"coldblood 14 months", false, btColdBlood, 150, 14, cold(14)},
        {"warmblood 16 months", false, btWarmBlood, 150, 16, (adult150 + warm(16)) / 2},
        {"fullblood 16 months", false, btFullBlood, 150, 16, (adult150 + cold(16)) / 2},
        {"coldblood 17.9 months", false, btColdBlood, 150, 17.9, (adult150 + cold(17.9)) / 2},
        {"young 18 months", false, btWarmBlood, 150, 18, adult150},
    };
    EXPECT_DOUBLE_EQ(adult180, 470);
    for (const Case &c : cases)
        EXPECT_NEAR(BodyWeightForAge(c.adult, c.blood, c.girth, c.months), c.expected, 1e-9) << c.name;
}

TEST_F(HorseWeights, EstimateFromTheChestGirth)
{
    auto horse = warmbloodMare();
    // The girth is rounded to whole centimetres before the formula, so 179.6 counts as 180.
    horse->Data.ChestGirth = 179.6;
    EXPECT_DOUBLE_EQ(horse->CalculateBodyWeight(), 470);
    horse->Data.ChestGirth = 180.5; // halves go to the even centimetre
    EXPECT_DOUBLE_EQ(horse->CalculateBodyWeight(), 470);
    // The condition factor multiplies the finished estimate: 470 x 1.05 = 493.5 kg.
    horse->Data.BodyConditionFactor = 1.05;
    EXPECT_DOUBLE_EQ(horse->CalculateBodyWeight(), 470 * 1.05);

    // A young horse of 420 days (14 months of 30 days) counts its age exactly.
    auto young = youngWarmblood(420);
    // Months have 30 days here but 30.4 in the NRC growth curve; with the latter the age would be
    // 13.8 months and the result would differ.
    young->Data.ChestGirth = 150;
    young->Breed.BloodType = btFullBlood;
    EXPECT_NEAR(young->CalculateBodyWeight(), 16.47 * 14 - 122.4 - 0.321 * 196 + 1.848 * 150, 1e-9);
}

TEST_F(HorseWeights, ChestGirthOfAWeight)
{
    auto horse = warmbloodMare();
    // The inverse of the estimate, rounded down to the largest whole girth whose weight does not
    // exceed the one asked for: 179 cm gives 464.6 kg, so 469.9 stays at 179.
    EXPECT_EQ(horse->CalculateChestGirth(470), 180);
    EXPECT_EQ(horse->CalculateChestGirth(470.1), 180);
    EXPECT_EQ(horse->CalculateChestGirth(469.9), 179);
    // Answers are held between 64 and 358 cm, however far the weight lies outside.
    EXPECT_EQ(horse->CalculateChestGirth(-200), 64);
    EXPECT_EQ(horse->CalculateChestGirth(5000), 358);
    // A foal of three months weighs 44 kg by the estimate at 65 cm.
    auto foal = youngWarmblood(90);
    // The foal's own formula is used; the adult one would give 100 cm for 40 kg. At 64 cm the
    // estimate is still 42.4 kg, so 64 is the lower limit here and not a match.
    EXPECT_EQ(foal->CalculateChestGirth(40), 64);
}

} // namespace
