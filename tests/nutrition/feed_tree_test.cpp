#include "report_test_support.h"

#include "foundation/feed_type_name_organizer.h"
#include "nutrition/feed_tree.h"

namespace {
const FeedEntry GenericHay{11, "Meadow hay", TFeedType::hay, 44, 85.0, {{"Calcium", 4.0}}, 44, "GENERIC44"};
const FeedEntry GenericHaylage{12, "Early haylage", TFeedType::haylage, 44, 60.0, {{"Calcium", 4.0}}, 44, "GENERIC44"};
const FeedEntry GenericHay2{13, "Alfalfa hay", TFeedType::hay, 44, 86.0, {{"Calcium", 12.0}}, 44, "GENERIC44"};
const FeedEntry GenericPasture{14, "Spring pasture", TFeedType::pasture, 44, 20.0, {{"Calcium", 5.0}}, 44, "GENERIC44"};
const FeedEntry GenericOats{15, "Oats", TFeedType::grain, 44, 87.0, {{"Calcium", 1.0}}, 44, "GENERIC44"};
const FeedEntry TreePellets{21, "Pellets", TFeedType::concentrate, 44, 88.0, {{"Calcium", 10.0}}, 20, "Oats & <Co>"};
const FeedEntry Zeta{22, "Zeta", TFeedType::concentrate, 44, 88.0, {{"Calcium", 9.0}}, 20, "Oats & <Co>"};
const FeedEntry Alpha{23, "alpha", TFeedType::concentrate, 44, 88.0, {{"Calcium", 9.0}}, 20, "Oats & <Co>"};
const FeedEntry NordHay{31, "Nord hay", TFeedType::hay, 44, 85.0, {{"Calcium", 4.0}}, 21, "Nordfor"};
const FeedEntry Paste{32, "Gut paste", TFeedType::digestive, 44, 50.0, {{"Calcium", 1.0}}, 21, "Nordfor"};
const FeedEntry Stray{33, "Stray feed", TFeedType::hay, 44, 85.0, {{"Calcium", 1.0}}, 99, "Unknown"};

class FeedTree : public ReportsTest
{
protected:
    FeedTree()
    {
        installFeeds({GenericHay, GenericHaylage, GenericHay2, GenericPasture, GenericOats, TreePellets, Zeta, Alpha,
                      NordHay, Paste, Stray},
                     {});
    }

    static TFeedList listWith(std::initializer_list<int> IDs)
    {
        TFeedList list(QStringLiteral("Stable list"));
        for (int ID : IDs)
            list.Add(ID, TFeedInfo(0.0, 1.0));
        return list;
    }

    // The tree as indented text lines: "<level><text> [<ID>] #<picture>".
    static QStringList outline(const TFeedTreeNode &node, int depth = 0)
    {
        QStringList lines{QString(depth * 2, QLatin1Char(' ')) + node.Text + QStringLiteral(" [")
                          + QString::number(node.ID) + QStringLiteral("] #") + QString::number(node.ImageIndex)};
        for (const TFeedTreeNode &child : node.Children)
            lines << outline(child, depth + 1);
        return lines;
    }
};
} // namespace

TEST_F(FeedTree, OneClassNodePerClassWithItsBrandsAndFeeds)
{
    TFeedList list = listWith({21, 11});
    list.IsStableFeedList = true;
    const QStringList expected{
        QStringLiteral("Stable list [0] #33"),
        QStringLiteral("  Roughage [0] #60"),
        QStringLiteral("    ") + Nutrition().GBrands.GetNationalGenericName(44) + QStringLiteral(" [44] #37"),
        QStringLiteral("      Meadow hay [11] #37"),
        QStringLiteral("  Concentrate [1] #62"),
        QStringLiteral("    Oats & <Co> [20] #43"),
        QStringLiteral("      Pellets [21] #43"),
    };
    EXPECT_EQ(outline(BuildFeedListTree(list, NonMedicalFeeds)), expected);
}

TEST_F(FeedTree, FeedsOfABrandInOrdinalOrder)
{
    TFeedList list = listWith({21, 22, 23});
    const TFeedTreeNode tree = BuildFeedListTree(list, NonMedicalFeeds);
    ASSERT_EQ(tree.Children.size(), 1u);
    ASSERT_EQ(tree.Children[0].Children.size(), 1u);
    QStringList names;
    for (const TFeedTreeNode &feed : tree.Children[0].Children[0].Children)
        names << feed.Text;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Pellets"), QStringLiteral("Zeta"), QStringLiteral("alpha")}));
}

TEST_F(FeedTree, GenericRoughagesByTypeThenName)
{
    TFeedList list = listWith({11, 12, 13, 14});
    list.SelectFeed(12);
    const TFeedTreeNode tree = BuildFeedListTree(list, NonMedicalFeeds);
    QStringList names;
    for (const TFeedTreeNode &feed : tree.Children.at(0).Children.at(0).Children)
        names << feed.Text;
    // Hay, haylage, pasture; within a type by name.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Alfalfa hay"), QStringLiteral("Meadow hay"), QStringLiteral("Early haylage"),
                           QStringLiteral("Spring pasture")}));
    EXPECT_EQ(list.SelectedCount(), 1) << "building a tree leaves the selections as they were";
    EXPECT_TRUE(list.GetInfo(12)->Selected());
}

TEST_F(FeedTree, AFilterLeavesOutOtherTypesAndEmptyBrands)
{
    TFeedList list = listWith({14, 11, 31, 21});
    const QStringList expected{
        QStringLiteral("Stable list [0] #30"),
        QStringLiteral("  Roughage [0] #60"),
        QStringLiteral("    ") + Nutrition().GBrands.GetNationalGenericName(44) + QStringLiteral(" [44] #37"),
        QStringLiteral("      Spring pasture [14] #37"),
    };
    EXPECT_EQ(outline(BuildFeedListTree(list, PastureFeeds)), expected) << "no Nordfor node without a pasture";
}

TEST_F(FeedTree, EveryTypeButDigestiveStandsForAllFeeds)
{
    TFeedList list = listWith({32, 21});
    const TFeedTreeNode all = BuildFeedListTree(list, NonMedicalFeeds);
    ASSERT_EQ(all.Children.size(), 2u);
    EXPECT_EQ(all.Children[1].ID, 3);
    EXPECT_EQ(all.Children[1].ImageIndex, 59);
    EXPECT_EQ(all.Children[1].Children.at(0).Children.at(0).ID, 32);

    const TFeedTreeNode concentrates = BuildFeedListTree(list, ConcentrateFeeds);
    EXPECT_EQ(concentrates.Children.size(), 1u);
}

TEST_F(FeedTree, FeedsMissingFromTheCollectionOrCatalogueAreLeftOut)
{
    TFeedList list = listWith({21, 33, 777});
    const QStringList lines = outline(BuildFeedListTree(list, NonMedicalFeeds));
    EXPECT_EQ(lines.size(), 4) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("Stray")));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("Roughage"))) << "no empty class node";
}

TEST_F(FeedTree, RatioLines)
{
    TFeed feed;
    feed.DryMatter = 100.0;
    feed.Origin = 44;
    for (const auto &[name, value] : {std::pair{"Calcium", 6.0},
                                      {"Phosphorus", 4.0},
                                      {"Sodium", 2.0},
                                      {"Potassium", 20.0},
                                      {"Chlor", 5.0},
                                      {"Sulphur", 2.0}})
        feed.AddNutrient(TNutrient(QLatin1String(name), TNutrientSource::nsAnalysed, value));
    QStringList lines{QStringLiteral("old")};
    FillFeedRatioLines(lines, feed);
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("Calcium/Phosphorus = 1.5 "),
                           TranslateText(QStringLiteral("DCABInFeedTxt")) + QStringLiteral(" +332.6 mEq/Kg")}));

    feed.GetNutrient(QStringLiteral("Sulphur"))->Value = 0.0;
    FillFeedRatioLines(lines, feed);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Calcium/Phosphorus = 1.5 ")});
}

TEST_F(FeedTree, FeedTypeChoices)
{
    EXPECT_EQ(FeedTypeChoices().size(), 8u);
    EXPECT_EQ(FeedTypeChoiceIndex(nullptr), 2) << "hay without a feed";
    TFeed feed;
    const std::pair<TFeedType, int> cases[] = {{TFeedType::pasture, 0},
                                               {TFeedType::grain, 5},
                                               {TFeedType::feedmix_tmr, 7},
                                               {TFeedType::digestive, -1},
                                               {TFeedType::medical, -1}};
    for (const auto &[type, index] : cases) {
        feed.FeedType = type;
        EXPECT_EQ(FeedTypeChoiceIndex(&feed), index) << FeedTypeName(type).toStdString();
    }
}
