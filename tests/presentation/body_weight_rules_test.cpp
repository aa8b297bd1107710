// The body-weight page's rules without the page: girth range, calculator lists, graph axes and band,
// track-bar texts, added and accepted weights, and the weight grid's model.
#include "presentation/body_weight_rules.h"
#include "presentation/weights_model.h"

#include "support/scoped_locale.h"

#include "presentation_fixture.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <gtest/gtest.h>

namespace {

// The accepted girths form a closed range from 64 to 360: both ends pass, while their direct
// neighbours 63 and 361 are refused, as is 0. A change of either limit has to move the pair of
// cases on both sides of it.
TEST(BodyWeightRules, ChestGirthRange)
{
    const std::pair<int, bool> cases[] = {{63, false}, {64, true}, {200, true}, {360, true}, {361, false}, {0, false}};
    for (const auto &[girth, accepted] : cases)
        EXPECT_EQ(ChestGirthInRange(girth), accepted) << girth;
}

TEST(BodyWeightRules, CalculatorLists)
{
    // One log weight and age group with the weight list they must give. The range depends on both:
    // a young horse of 350 kg gets 30 to 400 by 10, one of 450 kg gets 40 to 500 by 20, and an
    // adult of 550 kg gets 300 to 700 by 10.
    struct Case
    {
        double weight;
        bool young;
        int start, end, step;
    };
    const Case cases[] = {
        {350, true, 30, 400, 10},   {450, true, 40, 500, 20},  {600, true, 60, 700, 20},
        {550, false, 300, 700, 10}, {250, false, 10, 400, 10}, // an adult under 300 kg starts at 10 kg, never at 0 or below
    };
    for (const Case &c : cases) {
        const TGirthCalculatorRange range = GirthCalculatorRange(c.weight, c.young);
        EXPECT_EQ(range.Start, c.start) << c.weight;
        EXPECT_EQ(range.End, c.end) << c.weight;
        EXPECT_EQ(range.Step, c.step) << c.weight;
        // The texts are built from the range alone. The first and last entries must hit Start and
        // End exactly, which works because the step divides the span in each of these cases.
        const QStringList weights = GirthCalculatorWeights(range);
        EXPECT_EQ(weights.first(), QString::number(c.start) + QStringLiteral(" kg"));
        EXPECT_EQ(weights.last(), QString::number(c.end) + QStringLiteral(" kg"));
        // Both ends are in the list, hence the added one: 300 to 700 by 10 gives 400 / 10 + 1 = 41
        // entries, and 40 to 500 by 20 gives 460 / 20 + 1 = 24.
        EXPECT_EQ(weights.size(), (c.end - c.start) / c.step + 1) << c.weight;
    }
}

TEST(BodyWeightRules, CalculatorSelectsTheLastWeightNotAboveTheLog)
{
    const TGirthCalculatorRange range = GirthCalculatorRange(550, false); // 300 .. 700 by 10
    // The result is an index into the list, rounded down: (512 - 300) / 10 = 21.2 selects entry
    // 21. A weight below the list falls back to entry 0 and one above it to the last, (700 - 300)
    // / 10 = 40, so the selection stays a valid index.
    EXPECT_EQ(GirthCalculatorSelection(range, 512), 21);                  // 510 kg
    EXPECT_EQ(GirthCalculatorSelection(range, 100), 0);
    EXPECT_EQ(GirthCalculatorSelection(range, 900), 40);
    EXPECT_DOUBLE_EQ(GirthCalculatorWeightOf(QStringLiteral("510 kg")), 510);
}

TEST(BodyWeightRules, TrackBarTexts)
{
    // The percentage is written without its sign: -20 ends in " 20%", and the reduction is told by
    // the red flag and the words before the number. Zero is not red.
    const TMaintenanceAdjustmentText slim = MaintenanceAdjustmentText(-20);
    EXPECT_TRUE(slim.Text.endsWith(QStringLiteral(" 20%"))) << slim.Text.toStdString();
    EXPECT_TRUE(slim.Red);
    const TMaintenanceAdjustmentText fat = MaintenanceAdjustmentText(7);
    EXPECT_TRUE(fat.Text.endsWith(QStringLiteral(" 7%")));
    EXPECT_NE(fat.Text, slim.Text);
    EXPECT_FALSE(MaintenanceAdjustmentText(0).Red);
    // The stored factor is a fraction and the track bar counts whole per cent, so -0.2 becomes
    // -20. A factor of 0.9 would be 90 and is held at 50.
    EXPECT_EQ(MaintenanceAdjustmentPosition(-0.2), -20);
    EXPECT_EQ(MaintenanceAdjustmentPosition(0.9), 50);
}

TEST(BodyWeightRules, TypedDates)
{
    const ScopedLocale c(QLocale::c());
    // The day comes first, so this is 5 March and not 3 May. Text with the right shape but no such
    // day, like 31 February, gives no date, just like plain words.
    EXPECT_EQ(TypedWeightDate(QStringLiteral("05/03/2023")), EncodeDate(2023, 3, 5));
    EXPECT_FALSE(TypedWeightDate(QStringLiteral("31/02/2023")));
    EXPECT_FALSE(TypedWeightDate(QStringLiteral("soon")));
}

TEST(BodyWeightRules, WeightAxisStepsAreRound)
{
    // The smallest 1, 2 or 5 times a power of ten that divides the axis into at most 8 steps.
    const struct
    {
        // Traced at the limit: 800 / 100 is exactly 8 steps and keeps 100, while 801 would need a
        // ninth and moves on to 200. For 150 a step of 10 would give 15 steps, so 20 is taken. An
        // axis of zero or negative length has the step 0, which callers must not divide by.
        double max;
        double step;
    } cases[] = {{625, 100}, {800, 100}, {801, 200}, {1000, 200}, {150, 20}, {40, 5}, {7, 1}, {0, 0}, {-3, 0}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(WeightAxisStep(c.max), c.step) << c.max;
}

class BodyWeightHorse : public HorseRulesTest
{
};

TEST_F(BodyWeightHorse, GraphShownAndAxesOfAnAdult)
{
    // The default entry is only written into an empty log, so the log is emptied first. The second
    // call below finds that entry, adds nothing and returns false.
    horse->BodyWeights.Clear();
    EXPECT_TRUE(LogDefaultWeightWhenEmpty(*horse));
    ASSERT_EQ(horse->BodyWeights.Count(), 1);
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetWeight(0)->Weight, 500);
    EXPECT_EQ(horse->BodyWeights.GetWeight(0)->WeightRegistration, TWeight::Estimated);
    EXPECT_FALSE(LogDefaultWeightWhenEmpty(*horse));
    EXPECT_TRUE(WeightGraphShown(*horse));

    horse->BodyWeights.Add(TWeight::Registered, 560, daysAgo(10));
    const TWeightGraphAxes axes = WeightGraphAxes(*horse, Today());
    EXPECT_DOUBLE_EQ(axes.WeightMax, 700);
    // The axis ends 15 days after the start of today; DateOf drops the time of day.
    EXPECT_DOUBLE_EQ(axes.TimeEnd, DateOf(Today()) + 15);
}

TEST_F(BodyWeightHorse, YoungGraphEndsAt16Or36Months)
{
    struct Case
    {
        double ageInDays;
        int months;
    };
    // 10 and 15 months of age.
    for (const Case &c : {Case{10 * THorse::DaysPerMonth - 20, 16}, Case{15 * THorse::DaysPerMonth - 20, 36}}) {
        // Each age lies 20 days short of a full month count, which keeps it clear of the month
        // boundary where the axis end could change.
        auto young = youngWarmblood(c.ageInDays, 560);
        const TWeightGraphAxes axes = WeightGraphAxes(*young, Today());
        // The end is counted in calendar months from birth, so it is compared as a date and not as
        // a number of days.
        EXPECT_EQ(DateTimeToQDate(axes.TimeEnd), DateTimeToQDate(young->Data.BirthDate).addMonths(c.months))
            << young->YoungHorseAgeInMonths();
        EXPECT_DOUBLE_EQ(axes.WeightMax, 640); // 560 x 4 / 35 = 64
        const auto band = WeightGraphBand(*young, axes.TimeEnd);
        // The band holds one element for each day from birth up to, but not including, the end of
        // the axis. The days since birth are therefore the index, as used for today below.
        ASSERT_EQ(int(band.size()), int(axes.TimeEnd - DateOf(young->Data.BirthDate)));
        const auto &today = band[size_t(DateOf(Today()) - DateOf(young->Data.BirthDate))];
        // The band lies 5% to either side of the growth curve: a theoretical 200 kg would give 190
        // to 210 kg.
        EXPECT_NEAR(today.Lower, young->TheoreticalBodyWeight(Today()) * 0.95, 1e-9);
        EXPECT_NEAR(today.Upper, young->TheoreticalBodyWeight(Today()) * 1.05, 1e-9);
    }
}

TEST_F(BodyWeightHorse, YoungHorseNeedsTwoEntriesForTheGraph)
{
    auto young = youngWarmblood(200);
    young->BodyWeights.Clear();
    young->BodyWeights.Add(TWeight::Registered, 55, young->Data.BirthDate);
    // One entry is too few for a young horse, although the adult above had its graph with a single
    // one.
    EXPECT_FALSE(WeightGraphShown(*young));
    AddWeightEntry(*young);
    EXPECT_TRUE(WeightGraphShown(*young));
    EXPECT_NEAR(young->BodyWeights.GetLast()->Weight, young->TheoreticalBodyWeight(Today()), 1e-9)
        << "a young horse's added entry is its growth-curve weight of today";
}

TEST_F(BodyWeightHorse, AddedAndAcceptedWeights)
{
    horse->Data.ExpectedAdultWeight = 580;
    horse->BodyWeights.Clear();
    horse->BodyWeights.Add(TWeight::Registered, 510, daysAgo(3));
    // Added after the newer entry on purpose: the log orders itself by date, so this one becomes
    // entry 0 and the 510 kg entry becomes entry 1.
    horse->BodyWeights.Add(TWeight::Registered, 505, daysAgo(30));
    AddWeightEntry(*horse);
    ASSERT_EQ(horse->BodyWeights.Count(), 3);
    // An adult's added entry takes the expected adult weight, not the last logged weight of 510
    // kg.
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetLast()->Weight, 580);
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetWeight(0)->Weight, 505) << "sorted by date";

    // The estimate goes into the chosen entry as an estimate; an entry the log lacks stays untouched.
    EXPECT_TRUE(AcceptWeightEstimate(*horse, 1, 523));
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetWeight(1)->Weight, 523);
    EXPECT_EQ(horse->BodyWeights.GetWeight(1)->WeightRegistration, TWeight::Estimated);
    // With three entries the valid indices are 0 to 2, so -1 and 3 are the nearest ones outside.
    // Both are refused without adding an entry.
    EXPECT_FALSE(AcceptWeightEstimate(*horse, -1, 400));
    EXPECT_FALSE(AcceptWeightEstimate(*horse, 3, 400));
    EXPECT_EQ(horse->BodyWeights.Count(), 3);
}

TEST_F(BodyWeightHorse, GridEditsGoIntoTheLog)
{
    const ScopedLocale c(QLocale::c());
    horse->BodyWeights.Clear();
    horse->BodyWeights.Add(TWeight::Estimated, 500, daysAgo(5));
    TWeightsModel model;
    // The tester is attached before the horse is set, so it also watches the model fill; in fatal
    // mode a broken model contract aborts the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.SetHorse(horse.get());
    ASSERT_EQ(model.rowCount(), 1);
    // The indexes are fetched after SetHorse because a plain QModelIndex does not outlive a model
    // reset. With a single entry, a new date cannot move the row either.
    const QModelIndex date = model.index(0, TWeightsModel::DateColumn);
    const QModelIndex weight = model.index(0, TWeightsModel::WeightColumn);
    const QModelIndex check = model.index(0, TWeightsModel::RegisteredColumn);

    EXPECT_TRUE(model.setData(weight, 512.0));
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetWeight(0)->Weight, 512);
    // A refused weight returns false and leaves the 512 of the previous edit in the log.
    EXPECT_FALSE(model.setData(weight, 1501.0));
    EXPECT_FALSE(model.setData(weight, -1.0));
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetWeight(0)->Weight, 512);

    EXPECT_TRUE(model.setData(date, QDate(2023, 2, 20)));
    EXPECT_EQ(horse->BodyWeights.GetWeight(0)->Date, EncodeDate(2023, 2, 20));
    EXPECT_FALSE(model.setData(date, QStringLiteral("30/02/2023"))) << "a typed date that is none is refused";
    EXPECT_TRUE(model.setData(date, QStringLiteral("21/02/2023")));
    EXPECT_EQ(horse->BodyWeights.GetWeight(0)->Date, EncodeDate(2023, 2, 21));

    // The box is edited through the check-state role, not the edit role, and turns the entry from
    // estimated into registered.
    EXPECT_TRUE(model.setData(check, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(horse->BodyWeights.GetWeight(0)->IsRegistered());
    EXPECT_EQ(model.data(check, Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
}

} // namespace
