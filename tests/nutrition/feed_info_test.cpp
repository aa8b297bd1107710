#include "nutrition/feed_info.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(FeedInfo, MealSlotsComeFromTheFirstTenMealTexts)
{
    TFeedInfo line(1.0, 3.0);
    for (int meal = 1; meal <= 12; ++meal)
        line.Meals << QString::number(meal) + QStringLiteral(",5");
    EXPECT_EQ(line.MealAllocation(0), 0.0) << "slots are filled only by SetTempMealAllocation";
    line.SetTempMealAllocation();
    EXPECT_DOUBLE_EQ(line.MealAllocation(0), 1.5);
    EXPECT_DOUBLE_EQ(line.MealAllocation(9), 10.5);
    EXPECT_DOUBLE_EQ(line.TotalMealAllocation(), 55.0 + 5.0) << "meals 11 and 12 are ignored";
    EXPECT_EQ(line.MealAllocation(10), 0.0);
    EXPECT_EQ(line.MealAllocation(-1), 0.0);
    EXPECT_TRUE(line.HasAllocatedMeals());

    line.Meals = QStringList{QStringLiteral("2")};
    line.SetTempMealAllocation();
    EXPECT_DOUBLE_EQ(line.TotalMealAllocation(), 2.0) << "every slot is cleared first";
}

TEST(FeedInfo, HasAllocatedMealsNeedsMealTextsAndAPositiveSlot)
{
    TFeedInfo line;
    line.Meals = QStringList{QStringLiteral("0"), QStringLiteral("1")};
    line.SetTempMealAllocation();
    EXPECT_TRUE(line.HasAllocatedMeals());
    line.Meals.clear();
    EXPECT_FALSE(line.HasAllocatedMeals()) << "old slot values do not count without meal texts";
    line.Meals = QStringList{QStringLiteral("0"), QStringLiteral("-1")};
    line.SetTempMealAllocation();
    EXPECT_FALSE(line.HasAllocatedMeals());
}

TEST(FeedInfo, ResetMealsGivesOutNothingInThatManyMeals)
{
    TFeedInfo line(2.0, 4.5);
    line.Meals = QStringList{QStringLiteral("1"), QStringLiteral("2,5"), QStringLiteral("1")};
    line.SetTempMealAllocation();
    line.NotYetFed = 0.0;
    for (int meals : {4, 2, 0}) {
        line.ResetMeals(meals);
        EXPECT_EQ(line.Meals, QStringList(meals, QStringLiteral("0"))) << meals;
        EXPECT_EQ(line.NotYetFed, 4.5) << meals;
        EXPECT_EQ(line.TotalMealAllocation(), 0.0) << meals;
        EXPECT_FALSE(line.HasAllocatedMeals()) << meals;
    }
    EXPECT_EQ(line.Kilo(), 4.5);
    EXPECT_EQ(line.Price(), 2.0);
}

TEST(FeedInfo, ClearValuesKeepsTheMealSlots)
{
    TFeedInfo line(2.0, 4.0);
    line.SetSelected(true);
    line.NotYetFed = 1.0;
    line.Meals = QStringList{QStringLiteral("4")};
    line.SetTempMealAllocation();
    line.ClearValues();
    EXPECT_EQ(line.Kilo(), 0.0);
    EXPECT_EQ(line.Price(), 0.0);
    EXPECT_FALSE(line.Selected());
    EXPECT_TRUE(line.Meals.isEmpty());
    EXPECT_EQ(line.NotYetFed, 0.0);
    EXPECT_EQ(line.MealAllocation(0), 4.0);
}

TEST(FeedInfo, CheckSumAddsKiloPriceAndWeightedMeals)
{
    struct Case
    {
        double kilo, price;
        QStringList meals;
        int expected;
    };
    const std::vector<Case> cases = {
        {2.0, 1.5, {}, 3},
        {2.0, 1.5, {QStringLiteral("1"), QStringLiteral("2")}, 8}, // 3.5 + 1x1 + 2x2
        {0.2, 0.3, {}, 0},
        {-2.5, 0.0, {}, -2},              // toward zero
        {4294967296.0 + 7.0, 0.0, {}, 7}, // wraps at 32 bits
        {std::numeric_limits<double>::quiet_NaN(), 1.0, {}, 0},
    };
    for (const Case &c : cases) {
        TFeedInfo line(c.price, c.kilo);
        line.Meals = c.meals;
        line.SetTempMealAllocation();
        EXPECT_EQ(line.CheckSumNow(), c.expected) << c.kilo << " kg at " << c.price;
    }
    EXPECT_EQ(TruncToCheckSum(2147483648.0), std::numeric_limits<int>::min());
}
