/*
 * Checks the tree built from a feed list: a root for the list, then feed classes, brands and
 * feeds. The fixture installs a small feed collection, each test lists some of its IDs, and
 * outline turns the resulting nodes into text lines so that order, IDs and pictures are compared
 * at once. A last, larger collection is compared with a golden file for several filters. Both the
 * collection and the brand catalogue must be filled before a tree is built, because the list
 * itself holds only IDs and amounts. Two further tests cover the ratio lines and the feed type
 * choices.
 */
#include "report_test_support.h"

#include "foundation/feed_type_name_organizer.h"
#include "nutrition/brand.h"
#include "nutrition/feed_tree.h"

namespace {
// The last two fields are the brand's ID and name. Brand 44 is the generic brand here; 20 and 21
// are companies.
const FeedEntry GenericHay{11, "Meadow hay", TFeedType::hay, 44, 85.0, {{"Calcium", 4.0}}, 44, "GENERIC44"};
const FeedEntry GenericHaylage{12, "Early haylage", TFeedType::haylage, 44, 60.0, {{"Calcium", 4.0}}, 44, "GENERIC44"};
const FeedEntry GenericHay2{13, "Alfalfa hay", TFeedType::hay, 44, 86.0, {{"Calcium", 12.0}}, 44, "GENERIC44"};
const FeedEntry GenericPasture{14, "Spring pasture", TFeedType::pasture, 44, 20.0, {{"Calcium", 5.0}}, 44, "GENERIC44"};
const FeedEntry GenericOats{15, "Oats", TFeedType::grain, 44, 87.0, {{"Calcium", 1.0}}, 44, "GENERIC44"};
const FeedEntry TreePellets{21, "Pellets", TFeedType::concentrate, 44, 88.0, {{"Calcium", 10.0}}, 20, "Oats & <Co>"};
// Zeta and alpha differ in the case of their first letter, which is what decides their order in
// the ordinal test.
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

    // IDs are not checked against the collection, so a test can also list a feed that does not
    // exist.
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
        // Each level indents by two spaces, so a feed, at depth 3, starts after six. The picture
        // is part of the line, which lets one string comparison catch a wrong icon too.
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
    // The flag changes the root's picture: 33 here, against 30 for the plain lists in the tests
    // below.
    list.IsStableFeedList = true;
    // Pellets is listed first, yet Roughage comes first: classes have a fixed order. A class node
    // carries its class number as ID, so 0 and 1 here are not feed or brand IDs. The generic brand
    // shows its national name and not the GENERIC44 stored in the feeds.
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
    // Ordinal order compares character codes, and "Z" (90) comes before "a" (97). An order that
    // ignores case would put alpha first.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Pellets"), QStringLiteral("Zeta"), QStringLiteral("alpha")}));
}

TEST_F(FeedTree, GenericRoughagesByTypeThenName)
{
    TFeedList list = listWith({11, 12, 13, 14});
    // One feed is selected before the build, so that the checks at the end can show a change in
    // either direction.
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
    // Of the four feeds only Spring pasture passes. Its generic brand stays although Meadow hay is
    // dropped from it, while a brand or class left with no feeds gets no node.
    const QStringList expected{
        QStringLiteral("Stable list [0] #30"),
        QStringLiteral("  Roughage [0] #60"),
        QStringLiteral("    ") + Nutrition().GBrands.GetNationalGenericName(44) + QStringLiteral(" [44] #37"),
        QStringLiteral("      Spring pasture [14] #37"),
    };
    EXPECT_EQ(outline(BuildFeedListTree(list, PastureFeeds)), expected) << "no Nordfor node without a pasture";
}

TEST_F(FeedTree, TwoBrandsOfOneNameEachKeepTheirNodeAndFeeds)
{
    // A second company called Nordfor: the catalogue holds it under an ID of its own.
    addBrand(25, "Nordfor");
    const FeedEntry nordMuesli{34, "Nord muesli", TFeedType::concentrate, 44, 88.0, {{"Calcium", 9.0}}, 21, "Nordfor"};
    const FeedEntry otherHay{35, "Nord hay", TFeedType::hay, 44, 85.0, {{"Calcium", 4.0}}, 25, "Nordfor"};
    const FeedEntry otherMuesli{36, "Fjord muesli", TFeedType::concentrate, 44, 88.0, {{"Calcium", 9.0}},
                                25, "Nordfor"};
    installFeeds({NordHay, TreePellets, nordMuesli, otherHay, otherMuesli}, {});
    // Nordfor 21 and Nordfor 25 each have a hay and a concentrate, so a tree that told brands
    // apart by name would merge them in both classes.
    TFeedList list = listWith({36, 35, 34, 31, 21});

    // Brands are ordered by name first, which puts Oats (20) after both Nordfor nodes despite its
    // lower ID. The two equal names follow by ID, 21 before 25.
    const QStringList expected{
        QStringLiteral("Stable list [0] #30"),
        QStringLiteral("  Roughage [0] #60"),
        QStringLiteral("    Nordfor [21] #41"),
        QStringLiteral("      Nord hay [31] #41"),
        QStringLiteral("    Nordfor [25] #41"),
        QStringLiteral("      Nord hay [35] #41"),
        QStringLiteral("  Concentrate [1] #62"),
        QStringLiteral("    Nordfor [21] #43"),
        QStringLiteral("      Nord muesli [34] #43"),
        QStringLiteral("    Nordfor [25] #43"),
        QStringLiteral("      Fjord muesli [36] #43"),
        QStringLiteral("    Oats & <Co> [20] #43"),
        QStringLiteral("      Pellets [21] #43"),
    };
    EXPECT_EQ(outline(BuildFeedListTree(list, NonMedicalFeeds)), expected);

    // The brand list of the price page offers both, so each brand's feeds can be priced.
    TBrandList brands;
    // Each brand is listed once, although both Nordfor brands have feeds in two classes, and in
    // the same order as in the tree.
    list.GetBrandObjectsInStringList(brands);
    std::vector<int> brandIDs;
    for (const TBrandListEntry &entry : brands)
        brandIDs.push_back(entry.Brand->BrandID);
    EXPECT_EQ(brandIDs, (std::vector<int>{21, 25, 20}));
}

TEST_F(FeedTree, EveryTypeButDigestiveStandsForAllFeeds)
{
    TFeedList list = listWith({32, 21});
    // Despite its name this filter lets the digestive paste through, in a class node of its own
    // with ID 3, placed after Concentrate.
    const TFeedTreeNode all = BuildFeedListTree(list, NonMedicalFeeds);
    ASSERT_EQ(all.Children.size(), 2u);
    EXPECT_EQ(all.Children[1].ID, 3);
    EXPECT_EQ(all.Children[1].ImageIndex, 59);
    EXPECT_EQ(all.Children[1].Children.at(0).Children.at(0).ID, 32);

    // A narrower filter does leave the paste out: only the class of the pellets remains.
    const TFeedTreeNode concentrates = BuildFeedListTree(list, ConcentrateFeeds);
    EXPECT_EQ(concentrates.Children.size(), 1u);
}

TEST_F(FeedTree, FeedsMissingFromTheCollectionOrCatalogueAreLeftOut)
{
    // Feed 33 exists but its brand 99 is not in the catalogue, and 777 is in no collection. Both
    // are skipped without an error.
    TFeedList list = listWith({21, 33, 777});
    const QStringList lines = outline(BuildFeedListTree(list, NonMedicalFeeds));
    // The four lines are the root, one class, one brand and Pellets.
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
    // The old line must vanish: filling replaces the contents and does not append.
    QStringList lines{QStringLiteral("old")};
    FillFeedRatioLines(lines, feed);
    // Calcium to phosphorus is 6 / 4 = 1.5. The second figure agrees with sodium plus potassium
    // less chlorine and sulphur, in milliequivalents: 2 / 23 gives 87.0, 20 / 39.1 gives 511.5, 5
    // / 35.5 gives 140.8 and, sulphur counting twice, 2 * 2 / 32 gives 125.0, so 598.5 - 265.8 is
    // about 332.6.
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("Calcium/Phosphorus = 1.5 "),
                           TranslateText(QStringLiteral("DCABInFeedTxt")) + QStringLiteral(" +332.6 mEq/Kg")}));

    // With no sulphur value the whole balance line is left out, where a sum without it would look
    // valid but be too high.
    feed.GetNutrient(QStringLiteral("Sulphur"))->Value = 0.0;
    FillFeedRatioLines(lines, feed);
    EXPECT_EQ(lines, QStringList{QStringLiteral("Calcium/Phosphorus = 1.5 ")});
}

TEST_F(FeedTree, FeedTypeChoices)
{
    EXPECT_EQ(FeedTypeChoices().size(), 8u);
    EXPECT_EQ(FeedTypeChoiceIndex(nullptr), 2) << "hay without a feed";
    TFeed feed;
    // Digestive and medical are not among the eight choices, so they give -1. A caller must expect
    // that and not use the result as an index unchecked.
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

namespace {
// A mixed collection of 260 feeds for the whole-tree comparison: generic feeds whose names repeat
// across types and in letter case, many companies (two of them with one name), the user's own feeds from both
// collections, a brand the catalogue lacks, names that differ in letter case, every feed type, and
// lines whose feed the collection lacks. Some feeds' brand names disagree with their brands: feeds
// of the generic brand without the generic mark in their brand name (named like other generic
// feeds, or with names of their own), and company feeds with a generic brand name. Every eleventh
// line is selected.
TFeedList MixedFeedTreeList()
{
    constexpr int companies = 12;
    for (int company = 0; company < companies; ++company) {
        // Companies 10 and 11 share the name "Mill 10" under the IDs 210 and 211.
        const QString name = company == 11 ? QStringLiteral("Mill 10") : QStringLiteral("Mill %1").arg(company);
        Nutrition().GBrands.AddBrand(200 + company, std::make_unique<TBrand>(200 + company, name));
    }
    TFeedSystem &system = Nutrition().FeedSystem;
    // New collections replace the ones in place, so feeds from an earlier setup cannot get into
    // the golden file.
    system.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
    system.GUserFeedCollection = std::make_unique<TFeedCollection>();
    TFeedList list(QStringLiteral("Mixed list"));
    list.IsGuarantyFeedList = true;
    for (int i = 0; i < 260; ++i) {
        const bool own = i % 23 == 0;
        // IDs must be unique, or a feed would take the place of another. 37 and 260 have no common
        // factor, so (i * 37) % 260 never repeats, and it scatters the IDs: i = 1 gives 1037, i =
        // 8 gives 1036. Own feeds run downwards from -1 and cannot meet these.
        const int ID = own ? -1 - i : 1000 + (i * 37) % 260;
        auto feed = std::make_unique<TFeed>();
        feed->VarnokID = ID;
        // 7 and 10 have no common factor either, so ten feeds in a row take all ten types: 0, 7,
        // 4, 1 and so on.
        feed->FeedType = TFeedType((i * 7) % 10);
        feed->Origin = 44;
        feed->DryMatter = 80.0;
        feed->FeedSource = own ? TFeedSource::ownersource
            : i % 5 == 0       ? TFeedSource::publicsource
                               : TFeedSource::guaranty;
        // The order of these branches matters, as a number may fit several: 39 divides by 13 and
        // by 3 and becomes a "my feed". Multiples of 13 that are not own feeds carry this brand
        // too but go into the global collection.
        if (own || i % 13 == 0) {
            feed->BrandID = TBrand::MyFeedsBrandID;
            feed->BrandName = QStringLiteral("MYFEED");
            feed->FeedName = QStringLiteral("my feed %1").arg(i % 6);
        } else if (i % 3 == 0) {
            feed->BrandID = 44;
            // This hits 51, 102, 153, 204 and 255. Of these 102 and 204 get an "Unmarked" name of
            // their own, while the other three are named like marked generic feeds, such as
            // "GENERIC 3" for 51.
            feed->BrandName = i % 17 == 0 ? QStringLiteral("Farm supplies") : QStringLiteral("GENERIC44");
            feed->FeedName = i % 34 == 0 ? QStringLiteral("Unmarked %1").arg(i)
                : i % 5 == 1             ? QStringLiteral("GENERIC %1").arg(i % 8)
                                         : QStringLiteral("Generic %1").arg(i % 8);
        } else if (i % 19 == 0) {
            // The brand ID names a company while the brand name says generic: feed 19 has brand
            // 207 and the name "Generic 4".
            feed->BrandID = 200 + i % companies;
            feed->BrandName = QStringLiteral("GENERIC44");
            feed->FeedName = QStringLiteral("Generic %1").arg(i % 5);
        } else if (i % 31 == 0) {
            feed->BrandID = 999;
            feed->BrandName = QStringLiteral("Unknown");
            feed->FeedName = QStringLiteral("Stray %1").arg(i);
        } else {
            feed->BrandID = 200 + i % companies;
            // For company 11 this gives "Mill 11", while the catalogue calls brand 211 "Mill 10",
            // so text taken from the feed and not from the catalogue would show up.
            feed->BrandName = QStringLiteral("Mill %1").arg(i % companies);
            // Odd and even numbers differ only in case: 5 gives "Sport 5" and 14 gives "sport 5".
            feed->FeedName = (i % 2 ? QStringLiteral("Sport %1") : QStringLiteral("sport %1")).arg(i % 9);
        }
        (own ? system.GUserFeedCollection : system.GGlobalFeedCollection)->AddFeed(ID, std::move(feed));
        list.Add(ID, TFeedInfo(0.0, 1.0));
    }
    // Both collections must be complete by now, since the merged one is built from them.
    system.BuildMergedFeedCollection();
    // These IDs lie outside both ranges used above, so the lines have no feed.
    list.Add(7001, TFeedInfo(0.0, 1.0));
    list.Add(7002, TFeedInfo(0.0, 1.0));
    int line = 0;
    for (const auto &[ID, info] : list.Lines()) {
        if (line++ % 11 == 0)
            list.SelectFeed(ID);
    }
    return list;
}

// Gives the selected IDs in the order of the list's lines, so two results compare equal only if
// the same feeds are selected in the same order.
std::vector<int> SelectedFeedIDs(const TFeedList &list)
{
    std::vector<int> IDs;
    for (const auto &[ID, line] : list.Lines()) {
        if (line.Selected())
            IDs.push_back(ID);
    }
    return IDs;
}
} // namespace

TEST_F(FeedTree, TheWholeTreeOfAMixedCollectionForEachFilter)
{
    TFeedList list = MixedFeedTreeList();
    // Taken before the first build; all five trees come from this one list, so a selection changed
    // by one would carry over to the next.
    const std::vector<int> selected = SelectedFeedIDs(list);
    const std::pair<const char *, TFeedClass> filters[] = {{"every feed", NonMedicalFeeds},
                                                           {"roughage", RoughageFeeds},
                                                           {"concentrate", ConcentrateFeeds},
                                                           {"supplement", SupplementFeeds},
                                                           {"digestive and medical", DigestiveMedicalFeeds}};
    QStringList lines;
    for (const auto &[name, filter] : filters) {
        lines << QStringLiteral("== ") + QString::fromLatin1(name);
        lines << outline(BuildFeedListTree(list, filter));
    }
    // The comparison is on UTF-8 bytes. A change to the generator above or to a picture number
    // alters the text and needs a matching golden file.
    ExpectMatchesGoldenFile((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                            QStringLiteral("nutrition/feed_tree_mixed.txt"));
    EXPECT_EQ(SelectedFeedIDs(list), selected) << "building the trees leaves the selections as they were";
}
