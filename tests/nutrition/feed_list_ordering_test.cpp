#include "nutrition/feed_list_ordering.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

using IDs = std::vector<int>;

TEST(FeedListOrdering, SortValuesWithIDsIsStableAndReversesEqualValues)
{
    std::vector<double> values{3, 1, 3};
    IDs ids{10, 20, 30};
    SortValuesWithIDs(values, 2, ids, true, 2);
    EXPECT_EQ(values, (std::vector<double>{3, 3, 1}));
    EXPECT_EQ(ids, (IDs{30, 10, 20}));

    values = {3, 1, 3};
    ids = {10, 20, 30};
    SortValuesWithIDs(values, 2, ids, false, 2);
    EXPECT_EQ(ids, (IDs{20, 10, 30}));

    values = {5, 4, 3, 2};
    ids = {1, 2, 3, 4};
    SortValuesWithIDs(values, 1, ids, false, 9);
    EXPECT_EQ(ids, (IDs{2, 1, 3, 4})) << "only the range given takes part";

    std::vector<double> none;
    IDs noIDs;
    SortValuesWithIDs(none, -1, noIDs, true, -1);
    EXPECT_TRUE(noIDs.empty());
}

TEST(FeedListOrdering, ByTypeThenNameKeepsFeedsOfTheSameNameApart)
{
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const std::vector<TFeedListEntry> entries = {
        {40, QStringLiteral("Oats"), TFeedType::grain},      {12, QStringLiteral("Timothy hay"), TFeedType::hay},
        {-3, QStringLiteral("timothy hay"), TFeedType::hay}, {7, QStringLiteral("Timothy hay"), TFeedType::hay},
        {5, QStringLiteral("Alfalfa"), TFeedType::hay},      {9, QStringLiteral("Spring pasture"), TFeedType::pasture},
        {2, QStringLiteral("Barley"), TFeedType::grain},     {8, QStringLiteral("Mineral"), TFeedType::vitminmix},
    };
    EXPECT_EQ(TypeSortedIDs(entries), (IDs{9, 5, -3, 7, 12, 2, 40, 8}));
    EXPECT_EQ(NameSortedIDs(entries), (IDs{5, 2, 8, 40, 9, -3, 7, 12}));
}

TEST(FeedListOrdering, ByPriceHighestFirst)
{
    const std::vector<TFeedListEntry> entries = {
        {1, QStringLiteral("a"), TFeedType::hay, 0, 2.0},
        {2, QStringLiteral("b"), TFeedType::hay, 0, 5.0},
        {3, QStringLiteral("c"), TFeedType::hay, 0, 2.0},
    };
    EXPECT_EQ(PriceSortedIDs(entries), (IDs{2, 3, 1}));
    EXPECT_TRUE(PriceSortedIDs({}).empty());
}

TEST(FeedListOrdering, GroupedByBrandInTheGivenOrder)
{
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const std::vector<TFeedListEntry> entries = {
        {1, QStringLiteral("Muesli"), TFeedType::concentrate, 20},
        {2, QStringLiteral("Hay"), TFeedType::hay, 147},
        {3, QStringLiteral("Cubes"), TFeedType::concentrate, 20},
        {4, QStringLiteral("Oats"), TFeedType::grain, 6},
        {5, QStringLiteral("Cubes"), TFeedType::concentrate, 20},
        {6, QStringLiteral("Salt"), TFeedType::vitminmix, 99},
        {7, QStringLiteral("Apples"), TFeedType::roots, 21},
    };
    EXPECT_EQ(BrandGroupedIDs(entries, {{147, 0}, {6, 1}, {20, 2}, {21, 2}}), (IDs{2, 4, 7, 3, 5, 1}))
        << "brands 20 and 21 share a group; brand 99 has none";
}
