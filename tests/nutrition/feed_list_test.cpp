/*
 * Checks a feed list held in memory, without files or XML. Lines are stored by ID and built as
 * TFeedInfo(price, kilo), price first. One test follows a single list through adding, lookup,
 * removal and clearing, so its later expectations depend on the earlier calls; the others cover
 * the meal slots of the lines and the checksum that tells whether a list has changed.
 */
#include "nutrition/feed_list.h"

#include <gtest/gtest.h>

TEST(FeedList, AddKeepsTheLinePresentUnderTheID)
{
    TFeedList list;
    EXPECT_TRUE(list.Add(7, TFeedInfo(1.5, 2.0)));
    // A second Add under an ID is refused, not merged: 1.5 and 2.0 stay, 9.0 is dropped.
    EXPECT_FALSE(list.Add(7, TFeedInfo(9.0, 9.0)));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetKilo(7), 2.0);
    EXPECT_EQ(list.GetPrice(7), 1.5);
    EXPECT_EQ(list.GetKilo(8), 0.0);
    EXPECT_EQ(list.GetPrice(8), 0.0);
    EXPECT_EQ(list.GetInfo(8), nullptr);
}

TEST(FeedList, LineOperations)
{
    TFeedList list;
    list.Add(0, TFeedInfo(1.0, 1.0));
    list.Add(12, TFeedInfo(2.0, 3.0));
    list.Add(-4, TFeedInfo(0.5, 1.0));
    // Lines are ordered by ID, not by insertion, so -4 comes first although it was added last.
    EXPECT_EQ(list.GetFirstFeedID(), -4);

    TFeedInfo *line = list.GetInfo(12);
    line->Meals = QStringList{QStringLiteral("3")};
    line->SetSelected(true);
    // The copy carries price and kilo only; the meals and the selection set through the pointer
    // stay behind.
    const std::optional<TFeedInfo> copy = list.GetInfoCopy(12);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->Kilo(), 3.0);
    EXPECT_EQ(copy->Price(), 2.0);
    EXPECT_TRUE(copy->Meals.isEmpty());
    EXPECT_FALSE(copy->Selected());
    EXPECT_FALSE(list.GetInfoCopy(13).has_value());

    list.SetPrice(12, 4.0);
    // Setting the price of an absent ID does nothing; it must not create a line.
    list.SetPrice(13, 4.0);
    EXPECT_EQ(list.GetPrice(12), 4.0);
    EXPECT_FALSE(list.HasFeed(13));

    list.CleanoutZeroFeedIds();
    EXPECT_FALSE(list.HasFeed(0));
    list.ClearKilos();
    EXPECT_EQ(list.GetKilo(12), 0.0);
    EXPECT_EQ(list.GetPrice(12), 4.0);
    list.ClearValues();
    EXPECT_EQ(list.GetPrice(12), 0.0);
    EXPECT_TRUE(list.GetInfo(12)->Meals.isEmpty());
    list.RemoveInfo(12);
    EXPECT_EQ(list.Count(), 1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetFirstFeedID(), 0);
}

TEST(FeedList, MealsOfAllLines)
{
    TFeedList list;
    TFeedInfo line(1.0, 2.0);
    line.Meals = QStringList{QStringLiteral("0"), QStringLiteral("2")};
    list.Add(3, line);
    list.Add(4, TFeedInfo(1.0, 1.0));
    EXPECT_FALSE(list.HasAllocatedMeals()) << "the slots are empty until SetTempMealAllocations";
    list.SetTempMealAllocations();
    EXPECT_TRUE(list.HasAllocatedMeals());
    EXPECT_EQ(list.GetInfo(3)->MealAllocation(1), 2.0);

    list.ResetMeals(3);
    EXPECT_FALSE(list.HasAllocatedMeals());
    for (const auto &[ID, reset] : list.Lines()) {
        EXPECT_EQ(reset.Meals, QStringList(3, QStringLiteral("0"))) << ID;
        EXPECT_EQ(reset.NotYetFed, reset.Kilo()) << ID;
    }
}

TEST(FeedList, CheckSumOfTheLines)
{
    TFeedList list(QStringLiteral("Winter"));
    // A name alone adds nothing to the sum.
    EXPECT_EQ(list.CheckSumNow(), 0);
    list.Add(7, TFeedInfo(12.30, 2.0));
    list.Add(-2, TFeedInfo(0.0, 2.0));
    const int start = list.CheckSumNow();
    EXPECT_NE(start, 0);

    // 12.30 and 12.80 both truncate to 12, so a sum over whole numbers would miss this change.
    list.SetPrice(7, 12.80);
    EXPECT_NE(list.CheckSumNow(), start) << "a price changed within one whole number";
    list.SetPrice(7, 12.30);
    EXPECT_EQ(list.CheckSumNow(), start) << "the old price back: unchanged";

    // The same prices on the other lines: the values moved, the sum of them did not.
    TFeedList traded(QStringLiteral("Winter"));
    traded.Add(7, TFeedInfo(0.0, 2.0));
    traded.Add(-2, TFeedInfo(12.30, 2.0));
    EXPECT_NE(traded.CheckSumNow(), start);

    list.StartChecksum = 5;
    EXPECT_EQ(list.CheckSumsText(),
              QStringLiteral("Winter\r\nStartCheckSum = 5\r\nCheckSumNow = ") + QString::number(start));
}
