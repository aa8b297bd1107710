// The meal sheet's rules on single feed lines, and the sheet with its two grids over a horse.
#include "presentation/meal_allocation.h"
#include "presentation/meal_sheet_model.h"
#include "presentation/starch_per_meal.h"

#include "foundation/number_text.h"
#include "nutrition/feed_info.h"
#include "support/golden_file.h"
#include "support/scoped_locale.h"

#include "presentation_fixture.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

// Tests how a feed line's daily kilos are shared out over its meals, first on single lines and
// then through a meal sheet with two grid models. Opening a line for a meal count lays out one
// text per meal and works out what is not yet fed. Splitting, typing, spinning and giving the rest
// then change a meal's number, its stored text and that rest together. The sheet tests fill the
// horse and its stable before they open the sheet, because opening takes over the stable's meal
// count.
TFeedInfo MealTestLine(double kilo, int meals)
{
    TFeedInfo line(1.0, kilo);
    OpenMealLine(line, meals);
    return line;
}

// Adds up the stored texts and not TempMealAllocations, so that an amount lost by rounding in the
// text shows up. It has to run under the locale the texts were written in.
double MealTestSum(const TFeedInfo &line)
{
    double sum = 0;
    for (const QString &text : line.Meals)
        sum += TextToFloat(text);
    return sum;
}

TEST(MealAllocation, EvenSplitOfTwoKilosOverFourMeals)
{
    const ScopedLocale c(QLocale::c());
    TFeedInfo line = MealTestLine(2.0, 4);
    EXPECT_TRUE(EvenSplitOffered(line));
    SplitMealsEvenly(line, 4, TFeedType::hay);
    EXPECT_EQ(line.Meals, QStringList({"0.50", "0.50", "0.50", "0.50"}));
    EXPECT_DOUBLE_EQ(line.NotYetFed, 0.0);
    EXPECT_FALSE(RestOffered(line));
    EXPECT_EQ(NotYetFedText(line, TFeedType::hay), QStringLiteral("  0.000"));
}

TEST(MealAllocation, StoredTextsFollowTheLocaleSeparator)
{
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    // The texts are written and read again while the German locale is in force. A reader bound to
    // the decimal point would not get 0.5 back from "0,50", and the total would miss 2.0.
    TFeedInfo line = MealTestLine(2.0, 4);
    SplitMealsEvenly(line, 4, TFeedType::hay);
    EXPECT_EQ(line.Meals.first(), QStringLiteral("0,50"));
    // The texts read back as the amounts they were written from.
    OpenMealLine(line, 4);
    EXPECT_DOUBLE_EQ(line.TotalMealAllocation(), 2.0);
}

TEST(MealAllocation, EvenSplitGivesTheLastMealTheRemainder)
{
    const ScopedLocale c(QLocale::c());
    TFeedInfo line = MealTestLine(1.0, 3);
    // A third of 1.0 is written as 0.33. Two such meals make 0.66, so the last one gets 0.34; a
    // third 0.33 would lose 0.01 kg a day.
    SplitMealsEvenly(line, 3, TFeedType::hay);
    EXPECT_EQ(line.Meals, QStringList({"0.33", "0.33", "0.34"}));
    EXPECT_NEAR(MealTestSum(line), 1.0, 1e-9) << "the stored meals add up to the daily amount";

    TFeedInfo mix = MealTestLine(0.1, 3);
    // A mix is split to four decimals: 0.0333 twice leaves 0.0334 of the 0.1 kg.
    SplitMealsEvenly(mix, 3, TFeedType::vitminmix);
    EXPECT_EQ(mix.Meals, QStringList({"0.0333", "0.0333", "0.0334"}));
}

TEST(MealAllocation, TypedMealIsCutToTheRemainderAndRestFillsAnother)
{
    const ScopedLocale c(QLocale::c());
    TFeedInfo line = MealTestLine(2.0, 4);
    // Of 2.0 kg, 1.5 go to the first meal and 0.5 remain. One filled meal is enough to withdraw
    // the even split, while the rest can still be given.
    EditMeal(line, 0, 1.5, TFeedType::hay);
    EXPECT_DOUBLE_EQ(line.NotYetFed, 0.5);
    EXPECT_FALSE(EvenSplitOffered(line)) << "something is given already";
    EXPECT_TRUE(RestOffered(line));

    // The copy takes the entry that is too large, so the line itself still has 0.5 left for
    // GiveRestToMeal below.
    TFeedInfo typed = line;
    EditMeal(typed, 1, 3.0, TFeedType::hay);
    EXPECT_DOUBLE_EQ(typed.TempMealAllocations[1], 0.5);
    EXPECT_EQ(typed.Meals[1], QStringLiteral(" 0.50"));
    EXPECT_DOUBLE_EQ(typed.NotYetFed, 0.0);

    GiveRestToMeal(line, 2, TFeedType::hay);
    // A typed meal's text has a leading space, but the rest and the untouched meals have none, so
    // equal amounts can have different texts.
    EXPECT_EQ(line.Meals, QStringList({" 1.50", "0", "0.50", "0"}));
    EXPECT_DOUBLE_EQ(line.NotYetFed, 0.0);
}

TEST(MealAllocation, ResetTakesEveryMealBack)
{
    TFeedInfo line = MealTestLine(2.0, 4);
    SplitMealsEvenly(line, 4, TFeedType::hay);
    ResetLineMeals(line, 4);
    EXPECT_EQ(line.Meals, QStringList({"0", "0", "0", "0"}));
    EXPECT_DOUBLE_EQ(line.NotYetFed, 2.0);
    EXPECT_DOUBLE_EQ(line.TotalMealAllocation(), 0.0);
}

TEST(MealAllocation, SpinnerStepsByFeedClass)
{
    const ScopedLocale c(QLocale::c());
    // 100 g of mix: three clicks up give 15 g.
    TFeedInfo mix = MealTestLine(0.1, 2);
    EXPECT_EQ(NotYetFedText(mix, TFeedType::vitminmix), QStringLiteral("  100"));
    EXPECT_EQ(NotYetFedUnit(TFeedType::vitminmix), QStringLiteral("    g"));
    // A click is worth 0.005 kg, so three make 0.015 kg. The cell shows this as 15 because a mix
    // is shown in grams, while the stored text stays in kilos; 100 - 15 leaves 85.
    for (int click = 0; click < 3; ++click)
        SpinMeal(mix, 0, true, TFeedType::vitminmix);
    EXPECT_NEAR(MealCellValue(mix.TempMealAllocations[0], TFeedType::vitminmix), 15.0, 1e-9);
    EXPECT_EQ(mix.Meals[0], QStringLiteral(" 0.015"));
    EXPECT_EQ(NotYetFedText(mix, TFeedType::vitminmix), QStringLiteral("   85"));

    struct Step
    {
        TFeedType type;
        double step;
        const char *mask;
    };
    // The steps are in kilos for every class, also for the mix whose cells show grams.
    const Step steps[] = {
        {TFeedType::hay, 0.25, "####.#"},        {TFeedType::pasture, 0.25, "####.#"},
        {TFeedType::concentrate, 0.1, "###.##"}, {TFeedType::grain, 0.1, "####.#"},
        {TFeedType::vitminmix, 0.005, "###"},    {TFeedType::digestive, 0.25, "####.#"},
    };
    for (const Step &s : steps) {
        EXPECT_DOUBLE_EQ(MealSpinnerStep(s.type), s.step) << FeedTypeToString(s.type).toStdString();
        EXPECT_EQ(MealCellMask(s.type), QLatin1String(s.mask)) << FeedTypeToString(s.type).toStdString();
    }
}

TEST(MealAllocation, SpinnerNeverPassesTheDailyAmountNorZero)
{
    TFeedInfo line = MealTestLine(0.3, 2);
    // The first click gives a full 0.25, the second only the 0.05 left of 0.3, and the third
    // nothing.
    SpinMeal(line, 1, true, TFeedType::hay);
    EXPECT_DOUBLE_EQ(line.TempMealAllocations[1], 0.25);
    SpinMeal(line, 1, true, TFeedType::hay);
    EXPECT_NEAR(line.TempMealAllocations[1], 0.3, 1e-12) << "only what was left";
    EXPECT_DOUBLE_EQ(line.NotYetFed, 0.0);
    SpinMeal(line, 1, true, TFeedType::hay);
    EXPECT_NEAR(line.TempMealAllocations[1], 0.3, 1e-12);
    // Going down, 0.3 - 0.25 leaves 0.05, and the next click stops at 0 instead of -0.20. What is
    // taken away goes back to NotYetFed.
    SpinMeal(line, 1, false, TFeedType::hay);
    SpinMeal(line, 1, false, TFeedType::hay);
    EXPECT_DOUBLE_EQ(line.TempMealAllocations[1], 0.0);
    EXPECT_NEAR(line.NotYetFed, 0.3, 1e-12);
}

TEST(MealAllocation, OpeningPadsAndCutsTheMealTexts)
{
    TFeedInfo line(1.0, 2.0);
    line.Meals = {"0.5", "0.5", "0.5", "0.5"};
    OpenMealLine(line, 2);
    EXPECT_EQ(line.Meals, QStringList({"0.5", "0.5"})) << "meals above the count are no longer given";
    // The amounts of the dropped meals are cleared along with their texts. Only the two kept meals
    // count, so 2.0 - 0.5 - 0.5 = 1.0 is left.
    EXPECT_DOUBLE_EQ(line.TempMealAllocations[2], 0.0);
    EXPECT_DOUBLE_EQ(line.NotYetFed, 1.0);

    OpenMealLine(line, 3);
    EXPECT_EQ(line.Meals, QStringList({"0.5", "0.5", "0"}));

    // A daily amount cut below what the meals hold leaves nothing to give, never a negative rest.
    line.SetKilo(0.6);
    OpenMealLine(line, 3);
    // The meals hold 1.0 kg against a daily 0.6, which without the lower limit would give -0.4.
    EXPECT_DOUBLE_EQ(line.NotYetFed, 0.0);
}

class MealSheetTest : public HorseRulesTest
{
};

TEST_F(MealSheetTest, GridsShowTheLinesInTypeOrderAndFollowTheRules)
{
    const ScopedLocale c(QLocale::c());
    // The lines go in as mineral, hay, oats, so the row order checked below can only come from
    // sorting by type.
    feed(Mineral, 0.1);
    feed(Hay, 2.0);
    feed(Oats, 1.0);
    ownerStable.meals = 4;
    // Meal hours are seconds since midnight, held as text: 25200 / 3600 = 7, shown as 0700.
    ownerStable.mealHours = {"25200", "43200", "61200", "75600"};
    // The sheet is declared before the models built on it, so it is destroyed after them. The
    // testers are attached before Open, so they also watch how the models react when the rows
    // arrive.
    TMealSheet sheet;
    TMealFeedsModel feeds(sheet);
    TMealAmountsModel meals(sheet);
    QAbstractItemModelTester feedsTester(&feeds, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester mealsTester(&meals, QAbstractItemModelTester::FailureReportingMode::Fatal);

    ASSERT_TRUE(sheet.Open(*horse));
    EXPECT_EQ(horse->NumberOfMeals, 4);
    EXPECT_EQ(MealTimesText(*horse), QStringLiteral("0700\n1200\n1700\n2100"));
    ASSERT_EQ(feeds.rowCount(), 3);
    EXPECT_EQ(meals.columnCount(), 4);
    EXPECT_EQ(sheet.FeedID(0), Hay);
    EXPECT_EQ(sheet.FeedID(1), Oats);
    EXPECT_EQ(sheet.FeedID(2), Mineral);
    EXPECT_EQ(feeds.index(0, 1).data().toString(), QStringLiteral("  2.000"));
    EXPECT_EQ(feeds.index(2, 1).data().toString(), QStringLiteral("  100"));
    EXPECT_EQ(feeds.index(2, 2).data().toString(), QStringLiteral("    g"));

    // A typed value in grams for the mix, cut to what is left.
    ASSERT_TRUE(meals.setData(meals.index(2, 0), QStringLiteral("150")));
    // 150 g is 0.15 kg, more than the 0.1 kg for the day, so the meal gets 0.1. The list holds
    // kilos, not the typed grams.
    EXPECT_NEAR(list().GetInfo(Mineral)->TempMealAllocations[0], 0.1, 1e-12);
    EXPECT_EQ(feeds.index(2, 1).data().toString(), QStringLiteral("    0"));
    sheet.SplitEvenly(0);
    EXPECT_EQ(list().GetInfo(Hay)->Meals, QStringList({"0.50", "0.50", "0.50", "0.50"}));
    EXPECT_EQ(meals.index(0, 3).data().toString(), QStringLiteral("   0.50"));
    EXPECT_EQ(sheet.RowOfFeed(Oats), 1);
}

TEST_F(MealSheetTest, MealCountFollowsTheStableAtMostTen)
{
    feed(Hay, 2.0);
    ownerStable.meals = 12;
    for (int meal = 0; meal < 12; ++meal)
        ownerStable.mealHours << QString::number(3600 * (meal + 6));
    TMealSheet sheet;
    ASSERT_TRUE(sheet.Open(*horse));
    // The limit is written back to the horse as well, so that horse, sheet and stored texts agree
    // on ten meals.
    EXPECT_EQ(horse->NumberOfMeals, 10);
    EXPECT_EQ(sheet.MealCount(), 10);
    EXPECT_EQ(list().GetInfo(Hay)->Meals.size(), 10);
    sheet.SplitEvenly(0);
    EXPECT_NEAR(MealTestSum(*list().GetInfo(Hay)), 2.0, 1e-9);
}

TEST_F(MealSheetTest, StableWithoutMealsLeavesTheSheetAlone)
{
    feed(Hay, 2.0);
    list().GetInfo(Hay)->Meals = {"1", "1"};
    horse->NumberOfMeals = 2;
    ownerStable.meals = 0;
    TMealSheet sheet;
    EXPECT_FALSE(sheet.Open(*horse));
    EXPECT_EQ(sheet.RowCount(), 0);
    // A refused Open must not have written anything: the horse keeps its two meals and their texts
    // although the stable has none.
    EXPECT_EQ(horse->NumberOfMeals, 2);
    EXPECT_EQ(list().GetInfo(Hay)->Meals, QStringList({"1", "1"}));
}

TEST_F(MealSheetTest, StarchPerMealOfAHorseOnFourMeals)
{
    const ScopedLocale c(QLocale::c());
    feed(Hay, 8.0);
    feed(Oats, 2.0);
    feed(Mineral, 0.1);
    ownerStable.meals = 4;
    ownerStable.mealHours = {"25200", "43200", "61200", "75600"};
    TMealSheet sheet;
    ASSERT_TRUE(sheet.Open(*horse));
    for (int row = 0; row < sheet.RowCount(); ++row)
        sheet.SplitEvenly(row);
    // The oats go to the first two meals only: a meal without them has less starch.
    sheet.Reset(1);
    // Row 1 is the oats. After the even split nothing was left, so 1.2 would have been cut; the
    // reset frees all 2.0 kg, the first meal takes 1.2 and the second the remaining 0.8.
    sheet.Edit(1, 0, 1.2);
    sheet.GiveRest(1, 1);
    ExpectMatchesGoldenFile(StarchPerMealHtml(*horse).toUtf8(), QStringLiteral("reports/starch_per_meal.html"));
}

} // namespace
