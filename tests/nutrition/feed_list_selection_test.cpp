#include "nutrition/feed_list.h"

#include <gtest/gtest.h>

namespace {
TFeedList ListOf(std::initializer_list<std::pair<int, TFeedInfo>> lines)
{
    TFeedList list;
    for (const auto &[ID, line] : lines)
        list.Add(ID, line);
    return list;
}
} // namespace

TEST(FeedListSelection, SelectAndRemoveByFlag)
{
    TFeedList list = ListOf({{1, {}}, {2, {}}, {3, {}}, {-4, {}}});
    list.SelectFeed(2);
    list.SelectFeed(99);
    EXPECT_EQ(list.SelectedCount(), 1);
    list.SelectFeedsPresentInFeedList(ListOf({{3, {}}, {7, {}}}));
    EXPECT_EQ(list.SelectedCount(), 2) << "other flags stay";
    QStringList ids{QStringLiteral("x")};
    list.GetIDsOfSelectedFeedsAsStringList(ids);
    EXPECT_EQ(ids, (QStringList{QStringLiteral("x"), QStringLiteral("2"), QStringLiteral("3")}));
    QStringList raw;
    list.GetFeedInfoIDsRawAsStringList(raw);
    EXPECT_EQ(raw, (QStringList{QStringLiteral("-4"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    TFeedList other = list;
    list.RemoveSelectedFeeds();
    EXPECT_FALSE(list.HasFeed(2));
    EXPECT_TRUE(list.HasFeed(1));
    other.RemoveNonSelectedFeedInfos();
    EXPECT_EQ(other.Count(), 2);
    other.SelectAllFeeds();
    EXPECT_EQ(other.SelectedCount(), 2);
    other.ClearFeedSelections();
    EXPECT_EQ(other.SelectedCount(), 0);
}

TEST(FeedListSelection, PriceTransfers)
{
    TFeedList list = ListOf({{1, TFeedInfo(1.0, 5.0)}, {2, TFeedInfo(2.0, 5.0)}, {3, TFeedInfo(3.0, 5.0)}});
    const TFeedList donor = ListOf({{1, TFeedInfo(0.0, 9.0)}, {2, TFeedInfo(7.0, 9.0)}, {8, TFeedInfo(8.0, 9.0)}});
    TFeedList omitting = list;
    list.TransferFeedPricesFrom(donor);
    EXPECT_EQ(list.GetPrice(1), 0.0);
    EXPECT_EQ(list.GetPrice(2), 7.0);
    EXPECT_EQ(list.GetPrice(3), 3.0);
    EXPECT_FALSE(list.HasFeed(8));
    EXPECT_EQ(list.GetKilo(2), 5.0);
    omitting.TransferFeedPricesFrom(donor, true);
    EXPECT_EQ(omitting.GetPrice(1), 1.0);
    EXPECT_EQ(omitting.GetPrice(2), 7.0);
}

TEST(FeedListSelection, TransferSelectedLinesNeverChangesPresentAmounts)
{
    TFeedList list = ListOf({{1, TFeedInfo(1.0, 5.0)}});
    list.GetInfo(1)->Meals = QStringList{QStringLiteral("5")};
    TFeedList source = ListOf({{1, TFeedInfo(4.0, 9.0)}, {2, TFeedInfo(6.0, 3.0)}, {3, TFeedInfo(2.0, 2.0)}});
    source.GetInfo(2)->Meals = QStringList{QStringLiteral("3")};
    source.SelectFeed(1);
    source.SelectFeed(2);
    list.TransferSelectedFeedInfos(source);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetPrice(1), 4.0);
    EXPECT_EQ(list.GetKilo(1), 5.0);
    EXPECT_EQ(list.GetInfo(1)->Meals, QStringList{QStringLiteral("5")});
    EXPECT_EQ(list.GetPrice(2), 6.0);
    EXPECT_EQ(list.GetKilo(2), 3.0);
    EXPECT_TRUE(list.GetInfo(2)->Meals.isEmpty()) << "an added line carries price and kilograms only";
    EXPECT_FALSE(list.GetInfo(2)->Selected());
}
