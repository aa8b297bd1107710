/*
 * Tests the ticking of feeds in a selection tree, where a click rule and not Qt's own check boxes
 * changes the ticks. The fixture installs four feeds, fills the tree from a list and then prepares
 * it for selection; a refill needs the preparation again. A click makes the node current and then
 * hands over the tree, so the rule works on the current item. The tests follow the ticks from the
 * feeds up to their brand, the brand's status from closed to all selected, and the same changes
 * made from the brand menu.
 */
#include "widget_test_support.h"

#include "support/widget_driver.h"
#include "widgets/feed_selection_tree.h"
#include "widgets/feed_tree_widget.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

namespace {
// Hay of one name in two brands, and two Nordfor concentrates: the Nordfor brand shows under the
// roughage and the concentrate class.
class FeedSelectionTree : public WidgetsTest
{
protected:
    FeedSelectionTree()
    {
        installFeeds({{11, "Hay", TFeedType::hay, 44},
                      {12, "Hay", TFeedType::hay, 20},
                      {21, "Pellets", TFeedType::concentrate, 20},
                      {22, "Muesli", TFeedType::concentrate, 20}});
        list = listOf(QStringLiteral("Stable list"), {11, 12, 21, 22});
        FillFeedListTree(*list, tree, NonMedicalFeeds);
        PrepareSelectionTree(tree);
    }

    // Goes from the root to a class and then to a brand: (0, 0) is the generic hay, (0, 1) the
    // Nordfor hay and (1, 0) the Nordfor concentrates. Fetch the node anew after the tree is
    // refilled, since the old items are replaced.
    QTreeWidgetItem *brandNode(int classIndex, int brandIndex) const
    {
        return tree.topLevelItem(0)->child(classIndex)->child(brandIndex);
    }
    // The result tells whether the click was acted on, not whether a tick changed: opening a
    // closed brand gives true and ticks nothing.
    bool click(QTreeWidgetItem *item)
    {
        tree.setCurrentItem(item);
        return FeedTreeClick(tree, test.prompter);
    }

    std::unique_ptr<TFeedList> list;
    QTreeWidget tree;
};

TEST_F(FeedSelectionTree, ClicksTickByTheFeedIDsTheNodesCarry)
{
    QTreeWidgetItem *genericHay = brandNode(0, 0);
    QTreeWidgetItem *nordforHay = brandNode(0, 1);
    QTreeWidgetItem *nordforConcentrates = brandNode(1, 0);
    EXPECT_EQ(nordforHay->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(nordforHay->flags() & Qt::ItemIsUserCheckable) << "only the click rule ticks";

    EXPECT_FALSE(click(tree.topLevelItem(0))) << "the root";
    EXPECT_FALSE(click(tree.topLevelItem(0)->child(0))) << "a class node";

    // The Nordfor hay: the feed of ID 12, not the generic hay of the same name.
    ASSERT_TRUE(click(nordforHay->child(0)));
    EXPECT_EQ(TickedTreeFeedIDs(tree), std::vector<int>{12});
    // This brand has a single feed, so one tick already makes it fully checked.
    EXPECT_EQ(nordforHay->checkState(0), Qt::Checked);
    EXPECT_EQ(genericHay->checkState(0), Qt::Unchecked);

    // A concentrate: its brand shows some ticked; the hay brand, which has ticks, collapses.
    nordforHay->setExpanded(true);
    ASSERT_TRUE(click(nordforConcentrates->child(0)));
    EXPECT_EQ(nordforConcentrates->checkState(0), Qt::PartiallyChecked);
    EXPECT_FALSE(nordforHay->isExpanded());
    const TSelectionCounts counts = CountSelectionTreeTicks(tree);
    // Feeds 12 and 22 are ticked. Only the hay brand is full, as the concentrates have one of two.
    EXPECT_EQ(counts.TickedFeeds, 2);
    EXPECT_EQ(counts.FullBrands, 1) << "the Nordfor text once";

    ASSERT_TRUE(click(nordforConcentrates->child(1)));
    EXPECT_EQ(nordforConcentrates->checkState(0), Qt::Checked);
    // Both Nordfor nodes are full now and come back as two, although they show the same text.
    EXPECT_EQ(FullyTickedTreeBrands(tree).size(), 2u);
    // A second click on a ticked feed takes its tick away, so the brand falls back to one of two.
    ASSERT_TRUE(click(nordforConcentrates->child(1)));
    EXPECT_EQ(nordforConcentrates->checkState(0), Qt::PartiallyChecked);
}

TEST_F(FeedSelectionTree, BrandClicksOpenAskAndRemember)
{
    QTreeWidgetItem *genericHay = brandNode(0, 0);
    // Closed on purpose, so that the expansion checked below comes from the click.
    genericHay->setExpanded(false);
    ASSERT_TRUE(click(genericHay));
    EXPECT_EQ(BrandNodeStatus(*genericHay), TBrandNodeStatus::bnOpened);
    EXPECT_TRUE(genericHay->isExpanded());
    EXPECT_TRUE(TickedTreeFeedIDs(tree).empty());

    // The first click only opened the brand; a click on the open brand asks. The expected answer
    // has to be set before that click. With yes, the brand's only feed, 11, is ticked.
    test.prompter.expectQuestion(QStringLiteral("SelectAllFeedsTxt ?"), mrYes);
    ASSERT_TRUE(click(genericHay));
    EXPECT_EQ(BrandNodeStatus(*genericHay), TBrandNodeStatus::bnOpenedAllSelected);
    EXPECT_EQ(genericHay->checkState(0), Qt::Checked);
    EXPECT_EQ(TickedTreeFeedIDs(tree), std::vector<int>{11});

    // A rebuilt tree starts again with nothing ticked and every brand closed.
    FillFeedListTree(*list, tree, NonMedicalFeeds);
    PrepareSelectionTree(tree);
    EXPECT_TRUE(TickedTreeFeedIDs(tree).empty());
    EXPECT_EQ(BrandNodeStatus(*brandNode(0, 0)), TBrandNodeStatus::bnClosed);
}

TEST_F(FeedSelectionTree, TheBrandMenuOpensOnBrandsOnly)
{
    int changes = 0;
    auto *menu = new TFeedTreeBrandMenu(tree, [&changes] { ++changes; });
    QAction *selectAll = menu->Menu().findChild<QAction *>(QStringLiteral("popSelectAllFeedsInBrand"));
    QAction *deselectAll = menu->Menu().findChild<QAction *>(QStringLiteral("popDeselectAllFeedsInBrand"));
    ASSERT_TRUE(selectAll && deselectAll);

    // No item at all is refused too, as when the menu is asked for beside the nodes.
    EXPECT_FALSE(menu->PrepareFor(nullptr));
    EXPECT_FALSE(menu->PrepareFor(brandNode(1, 0)->child(0))) << "a feed node";
    QTreeWidgetItem *concentrates = brandNode(1, 0);
    ASSERT_TRUE(menu->PrepareFor(concentrates));
    EXPECT_EQ(tree.currentItem(), concentrates) << "the node is selected";
    EXPECT_TRUE(selectAll->isEnabled());
    EXPECT_FALSE(deselectAll->isEnabled());
    EXPECT_EQ(selectAll->text(), QStringLiteral("Nordfor: SelectAllTxt feedsTxt"));

    selectAll->trigger();
    // Two feeds were ticked, but the change is reported once for the whole brand.
    EXPECT_EQ(changes, 1);
    // The IDs come in tree order, by name: Muesli (22) stands before Pellets (21).
    EXPECT_EQ(TickedTreeFeedIDs(tree), (std::vector<int>{22, 21}));
    EXPECT_EQ(BrandNodeStatus(*concentrates), TBrandNodeStatus::bnOpenedAllSelected);
    EXPECT_TRUE(concentrates->isExpanded());

    // Preparing again sets the two commands by the new ticks. Without it deselectAll would still
    // be disabled, and a disabled action ignores trigger().
    ASSERT_TRUE(menu->PrepareFor(concentrates));
    EXPECT_FALSE(selectAll->isEnabled());
    EXPECT_TRUE(deselectAll->isEnabled());
    deselectAll->trigger();
    EXPECT_TRUE(TickedTreeFeedIDs(tree).empty());
    EXPECT_EQ(BrandNodeStatus(*concentrates), TBrandNodeStatus::bnClosed);
    EXPECT_FALSE(concentrates->isExpanded());
}
} // namespace
