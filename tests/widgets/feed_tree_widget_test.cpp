/*
 * Tests how a feed list becomes a tree of four levels, list, feed class, brand and feed, and how
 * the items are read afterwards. The fixture installs five feeds and an empty tree; the tests then
 * fill the tree from a list with a filter for the kinds of feed. Items carry numbers instead of
 * pointers, so a feed is looked up by its ID in the current collection, even after that was
 * rebuilt. Further tests cover the state counts, the combo box of feed types and a large generated
 * list.
 */
#include "widget_test_support.h"

#include "bench/generated_feed_list.h"
#include "foundation/feed_type_name_organizer.h"
#include "widgets/feed_tree_widget.h"

#include <QComboBox>
#include <QDir>

namespace {
class FeedTreeWidget : public WidgetsTest
{
protected:
    FeedTreeWidget()
    {
        // Each row gives the ID, name, type and brand ID; brand 20 is Nordfor and 44 a generic
        // brand.
        installFeeds({{11, "Meadow hay", TFeedType::hay, 44},
                      {12, "Nord hay", TFeedType::hay, 20},
                      {21, "Pellets", TFeedType::concentrate, 20},
                      {22, "Muesli", TFeedType::concentrate, 20},
                      {31, "Gut paste", TFeedType::digestive, 20}});
    }

    QTreeWidget tree;
};

// The feed items of the tree, in tree order.
std::vector<QTreeWidgetItem *> FeedItems(QTreeWidget &tree)
{
    // The iterator visits parents before their children and goes into collapsed nodes as well, so
    // closed brands do not hide their feeds. The pointers hold only until the tree is filled again
    // or cleared.
    std::vector<QTreeWidgetItem *> items;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        if (FeedTreeLevel(**it) == TFeedTreeLevel::Feed)
            items.push_back(*it);
    }
    return items;
}
} // namespace

TEST_F(FeedTreeWidget, FillsFourLevelsWithIDsAsItemData)
{
    auto list = listOf(QStringLiteral("Stable list"), {11, 12, 21, 22, 31});
    FillFeedListTree(*list, tree, NonMedicalFeeds);
    // The generic brand's name is looked up by its ID, so the expected outline follows the brand
    // data.
    const QString generic = Nutrition().GBrands.GetNationalGenericName(44);
    // Two spaces stand for one level. Nordfor appears once under each class in which it has feeds,
    // and Muesli comes before Pellets although its ID is higher: the names set the order.
    EXPECT_EQ(outline(tree),
              (QStringList{
                  QStringLiteral("Stable list"), QStringLiteral("  RoughageTxt"), QStringLiteral("    ") + generic,
                  QStringLiteral("      Meadow hay"), QStringLiteral("    Nordfor"), QStringLiteral("      Nord hay"),
                  QStringLiteral("  ConcentrateTxt"), QStringLiteral("    Nordfor"), QStringLiteral("      Muesli"),
                  QStringLiteral("      Pellets"), QStringLiteral("  DigestiveMedicalFeedsTxt"),
                  QStringLiteral("    Nordfor"), QStringLiteral("      Gut paste")}));

    QTreeWidgetItem *root = tree.topLevelItem(0);
    EXPECT_EQ(FeedTreeLevel(*root), TFeedTreeLevel::List);
    EXPECT_TRUE(root->isExpanded());
    QTreeWidgetItem *concentrates = root->child(1);
    EXPECT_EQ(FeedTreeLevel(*concentrates), TFeedTreeLevel::FeedClass);
    // What the number means depends on the level: here 1 is the class, below it 20 is the brand
    // and 22 the feed.
    EXPECT_EQ(FeedTreeID(*concentrates), 1);
    EXPECT_TRUE(concentrates->isExpanded());
    QTreeWidgetItem *brand = concentrates->child(0);
    EXPECT_EQ(FeedTreeLevel(*brand), TFeedTreeLevel::Brand);
    EXPECT_EQ(FeedTreeID(*brand), 20);
    EXPECT_EQ(BrandNodeStatus(*brand), TBrandNodeStatus::bnClosed);
    SetBrandNodeStatus(*brand, TBrandNodeStatus::bnOpenedAllSelected);
    EXPECT_EQ(BrandNodeStatus(*brand), TBrandNodeStatus::bnOpenedAllSelected);
    EXPECT_EQ(FeedTreeFeedID(brand->child(0)), 22);
    // Zero stands for no feed, so the brand's own ID 20 cannot be taken for a feed ID.
    EXPECT_EQ(FeedTreeFeedID(brand), 0) << "a brand is no feed";
    EXPECT_EQ(brand->child(0)->data(0, FeedTreeRoles::ID).typeId(), QMetaType::Int) << "an ID, not a pointer";
    EXPECT_FALSE(brand->child(0)->icon(0).isNull());
    EXPECT_FALSE(root->icon(0).isNull());
    // Filling leaves nothing selected and no current item, so a choice has to come from a later
    // step.
    EXPECT_TRUE(tree.selectedItems().isEmpty());
    EXPECT_EQ(tree.currentItem(), nullptr);
}

TEST_F(FeedTreeWidget, ItemsStillFindTheirFeedsAfterTheCollectionIsRebuilt)
{
    auto list = listOf(QStringLiteral("Stable list"), {11, 21});
    FillFeedListTree(*list, tree, NonMedicalFeeds);
    // Taken before the rebuild, to be compared with the new stamp.
    const quint64 before = TFeedList::MergedFeedCollection()->ChangeStamp();
    Nutrition().FeedSystem.BuildMergedFeedCollection();
    // The new feeds may lie where the old ones lay: the collection's stamp tells the rebuild.
    ASSERT_NE(TFeedList::MergedFeedCollection()->ChangeStamp(), before) << "the rebuild makes a new collection";
    QTreeWidgetItem *item = FindFeedNodeByID(tree, 21);
    ASSERT_NE(item, nullptr);
    // The item's text dates from before the rebuild, while the feed is found in the new collection
    // by its ID.
    EXPECT_EQ(TFeedList::GetFeed(FeedTreeFeedID(item))->FeedName, item->text(0));
    EXPECT_EQ(FindFeedNodeByID(tree, 99), nullptr);
    // Zero is what items without a feed give as their feed ID, so a search for it must not stop at
    // the root, a class or a brand.
    EXPECT_EQ(FindFeedNodeByID(tree, 0), nullptr);
}

TEST_F(FeedTreeWidget, RefillingReplacesTheTree)
{
    auto list = listOf(QStringLiteral("Stable list"), {11, 12, 21});
    FillFeedListTree(*list, tree, NonMedicalFeeds);
    // The second fill uses a narrower filter on the same list: the roughage goes, and the list
    // node stands there once, not twice.
    FillFeedListTree(*list, tree, ConcentrateFeeds);
    EXPECT_EQ(outline(tree),
              (QStringList{QStringLiteral("Stable list"), QStringLiteral("  ConcentrateTxt"),
                           QStringLiteral("    Nordfor"), QStringLiteral("      Pellets")}));
    ClearFeedTree(tree);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_F(FeedTreeWidget, CountsOfStatesAndChildren)
{
    auto list = listOf(QStringLiteral("Stable list"), {11, 12, 21, 22});
    FillFeedListTree(*list, tree, NonMedicalFeeds);
    const std::vector<QTreeWidgetItem *> feeds = FeedItems(tree);
    ASSERT_EQ(feeds.size(), 4u);
    // All feeds start unchecked, so that the counts rest only on the states set here.
    for (QTreeWidgetItem *item : feeds)
        SetStateIndex(*item, UncheckedStateIndex);
    // In tree order the feeds are Meadow hay, Nord hay, Muesli and Pellets, so indexes 0 and 2
    // check Meadow hay and Muesli.
    SetStateIndex(*feeds[0], CheckedStateIndex);
    SetStateIndex(*feeds[2], CheckedStateIndex);
    QTreeWidgetItem *concentrateBrand = tree.topLevelItem(0)->child(1)->child(0);
    SetStateIndex(*concentrateBrand, CheckedStateIndex);
    concentrateBrand->setText(0, QStringLiteral(" Muesli  ")); // the same trimmed text as a feed checked

    const TCheckedTreeFeeds counts = CountCheckedTreeFeeds(tree);
    // Three nodes are checked, but the brand's text trims to "Muesli" and counts together with the
    // feed of that name, which leaves two. Nord hay and Pellets are the two unchecked.
    EXPECT_EQ(counts.Checked, 2) << "distinct trimmed texts";
    EXPECT_EQ(counts.Unchecked, 2);
    EXPECT_EQ(TreeNodeChildCount(*concentrateBrand), 2);
    // A child counts when it has a state, checked or not: Muesli is checked and Pellets is not.
    // Taking the state from Muesli then leaves one.
    EXPECT_EQ(CountStateChildren(*concentrateBrand), 2);
    SetStateIndex(*concentrateBrand->child(0), NoStateIndex);
    EXPECT_EQ(CountStateChildren(*concentrateBrand), 1);
    EXPECT_EQ(StateIndex(*concentrateBrand->child(0)), NoStateIndex);
    SetStateIndex(*concentrateBrand->child(1), MarkedStateIndex);
    EXPECT_EQ(StateIndex(*concentrateBrand->child(1)), MarkedStateIndex);
    // The marked state shows as bold text and without a check box, which is why the check role
    // holds no value.
    EXPECT_TRUE(concentrateBrand->child(1)->font(0).bold());
    EXPECT_FALSE(concentrateBrand->child(1)->data(0, Qt::CheckStateRole).isValid());
}

TEST_F(FeedTreeWidget, FeedTypeComboBox)
{
    QComboBox combo;
    TFeed feed;
    feed.FeedType = TFeedType::digestive;
    FillFeedTypeComboBox(combo, &feed);
    EXPECT_EQ(combo.count(), 8);
    // The digestive type is not among the eight entries, so nothing is chosen.
    EXPECT_EQ(combo.currentIndex(), -1);
    FillFeedTypeComboBox(combo, nullptr);
    EXPECT_EQ(combo.count(), 8) << "filled anew, not added to";
    // Without a feed the box falls back to hay.
    EXPECT_EQ(combo.currentText(), FeedTypeNames().GetDisplayName(TFeedType::hay));
    feed.FeedType = TFeedType::feedmix_tmr;
    FillFeedTypeComboBox(combo, &feed);
    // The last of the eight entries.
    EXPECT_EQ(combo.currentIndex(), 7);
}

TEST_F(FeedTreeWidget, TheTreeOfANationalListOf3000Feeds)
{
    const std::unique_ptr<TFeedList> list = bench::GenerateGuarantyFeedList();
    tree.resize(400, 600);
    // Shown before it is filled, so the large list goes into a visible tree.
    tree.show();
    FillFeedListTree(*list, tree, NonMedicalFeeds);

    const std::vector<QTreeWidgetItem *> feeds = FeedItems(tree);
    EXPECT_EQ(int(feeds.size()), bench::TreeFeedCount) << "every feed placed once";
    QTreeWidgetItem *root = tree.topLevelItem(0);
    EXPECT_EQ(root->childCount(), 4) << "roughage, concentrate, supplement, digestive/medical";
    EXPECT_EQ(root->icon(0).isNull(), false);
    // Within a company brand the feeds come by ordinal name order.
    for (int c = 0; c < root->childCount(); ++c) {
        QTreeWidgetItem *feedClass = root->child(c);
        for (int b = 0; b < feedClass->childCount(); ++b) {
            QTreeWidgetItem *brand = feedClass->child(b);
            EXPECT_GT(brand->childCount(), 0);
            // Brands with lower IDs are left out of the order check.
            if (FeedTreeID(*brand) < bench::FirstCompanyBrandID)
                continue;
            // Compares each feed with the one before it, so a brand with one feed has nothing to
            // compare. The comparison goes by character code, with capitals before small letters,
            // and equal names may stand side by side.
            for (int f = 1; f < brand->childCount(); ++f)
                EXPECT_LE(QString::compare(brand->child(f - 1)->text(0), brand->child(f)->text(0)), 0);
        }
    }
    EXPECT_NE(FindFeedNodeByID(tree, 2999), nullptr);
    // VANDREL_KEEP_PRINTS names a folder that keeps a picture of the tree for a look at it.
    if (!qEnvironmentVariableIsEmpty("VANDREL_KEEP_PRINTS"))
        tree.grab().save(
            QDir(qEnvironmentVariable("VANDREL_KEEP_PRINTS")).filePath(QStringLiteral("feed_tree_3000.png")));
}
