/*
 * Checks the ticks of a feed selection tree, where each brand has a status, a tick and feeds that
 * can be ticked. The rule tests call the brand status functions directly, from question to
 * transition to what the status shows. The fixture tests send clicks through ClickSelectionTree,
 * which joins those steps and puts its questions to the test prompter, so an expected question
 * must be queued before the click that asks it. State builds up within a test: each click starts
 * from the tree the last one left.
 */
#include "support/test_context.h"

#include "nutrition/feed_tree_ticks.h"

#include <gtest/gtest.h>

namespace {
using S = TBrandNodeStatus;

// Two brands of three feeds; "Nordfor" is shown under two feed classes, so it comes twice.
TSelectionTree TicksTreeOf(std::initializer_list<std::initializer_list<bool>> ticks)
{
    // There is one text per brand, so a tree may have three brands at most; a fourth would read
    // past the array.
    static const char *const texts[] = {"GENERIC44", "Nordfor", "Nordfor"};
    TSelectionTree tree;
    int brandIndex = 0;
    // Feed IDs count on across the brands: with three feeds in the first brand, the second starts
    // at 4. Clicks use positions in the tree and not these IDs.
    int feedID = 1;
    for (const auto &brandTicks : ticks) {
        TSelectionBrand brand;
        // Must come before the increment below. The two Nordfor brands get the IDs 21 and 22, so
        // only their text is equal.
        brand.BrandID = 20 + brandIndex;
        brand.Text = QString::fromLatin1(texts[brandIndex++]);
        for (bool ticked : brandTicks)
            brand.Feeds.push_back({feedID++, QStringLiteral("Hay"), ticked}); // one name in every brand
        // Worked out once the feeds are in, so a new tree starts with a brand tick that matches
        // them. Status and Expanded keep their defaults.
        brand.Tick = BrandTickOfFeeds(brand.TickedCount(), int(brand.Feeds.size()));
        tree.Brands.push_back(brand);
    }
    return tree;
}

class FeedTreeTicks : public ::testing::Test
{
protected:
    TestContext test;
};

TEST(FeedTreeTickRules, BrandTickFromItsFeeds)
{
    EXPECT_EQ(BrandTickOfFeeds(0, 3), TTreeTick::None);
    EXPECT_EQ(BrandTickOfFeeds(1, 3), TTreeTick::Some);
    EXPECT_EQ(BrandTickOfFeeds(2, 3), TTreeTick::Some);
    EXPECT_EQ(BrandTickOfFeeds(3, 3), TTreeTick::All);
}

// The brand status machine: status before, feeds ticked, question asked, answer, status after,
// ticks cleared.
TEST(FeedTreeTickRules, TheNineBrandTransitions)
{
    struct Row
    {
        S before;
        bool anyTicked;
        const char *question; // nullptr: none asked
        bool yes;
        S after;
        bool cleared;
    };
    // Selecting all is offered only for an opened brand with nothing ticked. An all-selected brand
    // that is open and still has ticks is not asked about and keeps its status. Ticks are cleared
    // only on a yes to the deselect question; a no to it moves between open and closed and keeps
    // the all-selected state.
    const Row rows[] = {
        {S::bnClosed, false, nullptr, false, S::bnOpened, false},
        {S::bnOpened, false, "SelectAllFeedsTxt", true, S::bnOpenedAllSelected, false},
        {S::bnOpened, false, "SelectAllFeedsTxt", false, S::bnClosed, false},
        {S::bnOpened, true, nullptr, false, S::bnClosed, false},
        {S::bnOpenedAllSelected, false, "DeselectAllFeedsTxt", true, S::bnClosed, true},
        {S::bnOpenedAllSelected, false, "DeselectAllFeedsTxt", false, S::bnClosedAllSelected, false},
        {S::bnOpenedAllSelected, true, nullptr, false, S::bnOpenedAllSelected, false},
        {S::bnClosedAllSelected, true, "DeselectAllFeedsTxt", true, S::bnClosed, true},
        {S::bnClosedAllSelected, true, "DeselectAllFeedsTxt", false, S::bnOpenedAllSelected, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.before) << " ticked " << row.anyTicked << " yes " << row.yes);
        const std::optional<QString> question = BrandClickQuestionKey(row.before, row.anyTicked);
        // Question and transition come from separate functions given the same status and ticks, so
        // both are checked against one row to keep them in step.
        EXPECT_EQ(question.has_value(), row.question != nullptr);
        if (row.question) {
            EXPECT_EQ(question.value_or(QString()), QString::fromLatin1(row.question));
        }
        const TBrandTransition move = BrandStatusAfterClick(row.before, row.anyTicked, row.yes);
        EXPECT_EQ(move.After, row.after);
        EXPECT_EQ(move.ClearTicks, row.cleared);
    }
    // A closed brand opens whatever its feeds show.
    EXPECT_EQ(BrandStatusAfterClick(S::bnClosed, true, true).After, S::bnOpened);
    EXPECT_FALSE(BrandClickQuestionKey(S::bnClosed, true).has_value());
}

// What each status shows: ticks, the brand's tick and whether the node is open.
TEST(FeedTreeTickRules, TheStatusShown)
{
    struct Row
    {
        S status;
        TTreeTick tick;
        bool allTicked;
        bool expanded;
    };
    const Row rows[] = {
        {S::bnClosed, TTreeTick::Some, false, false},
        {S::bnOpened, TTreeTick::Some, false, true},
        {S::bnOpenedAllSelected, TTreeTick::All, true, true},
        {S::bnClosedAllSelected, TTreeTick::All, true, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(int(row.status));
        // One feed of three is ticked, a mix that neither "all" nor "none" would leave unchanged.
        TSelectionBrand brand = TicksTreeOf({{true, false, false}}).Brands[0];
        brand.Status = row.status;
        // Starts from the opposite of the expected state, so the check passes only if
        // ApplyBrandStatus really sets it.
        brand.Expanded = !row.expanded;
        ApplyBrandStatus(brand);
        EXPECT_EQ(brand.Tick, row.tick);
        EXPECT_EQ(brand.AllTicked(), row.allTicked);
        // Only the all-selected statuses write to the feeds, making it 3; the other two leave the
        // single tick.
        EXPECT_EQ(brand.TickedCount(), row.allTicked ? 3 : 1) << "the closed states keep the feeds' ticks";
        EXPECT_EQ(brand.Expanded, row.expanded);
    }
}

TEST_F(FeedTreeTicks, OpeningThenSelectingAllOfABrand)
{
    TSelectionTree tree = TicksTreeOf({{false, false, false}, {false, false}});
    // The numbers are the brand's position and the feed's position; -1 stands for no feed.
    const TSelectionTarget brand{TSelectionTarget::Kind::Brand, 0, -1};
    ASSERT_TRUE(ClickSelectionTree(tree, brand, test.prompter));
    EXPECT_EQ(tree.Brands[0].Status, S::bnOpened);
    EXPECT_TRUE(tree.Brands[0].Expanded);
    EXPECT_EQ(tree.Brands[0].TickedCount(), 0) << "the first click only opens";

    // The brand is open with no feed ticked, the one state in which selecting all is offered.
    test.prompter.expectQuestion(QStringLiteral("SelectAllFeedsTxt ?"), mrYes);
    ASSERT_TRUE(ClickSelectionTree(tree, brand, test.prompter));
    ASSERT_EQ(test.prompter.questions().size(), 1u);
    EXPECT_EQ(test.prompter.questions()[0].caption, QString()) << "no caption";
    EXPECT_EQ(test.prompter.questions()[0].title, QStringLiteral("GENERIC44"));
    EXPECT_EQ(tree.Brands[0].Status, S::bnOpenedAllSelected);
    EXPECT_EQ(tree.Brands[0].Tick, TTreeTick::All);
    EXPECT_EQ(tree.Brands[0].TickedCount(), 3);
    EXPECT_EQ(tree.Brands[1].TickedCount(), 0) << "the other brand is untouched";

    // This answer is queued early and stays unused through the next two clicks; the click on the
    // closed brand further down takes it.
    test.prompter.expectQuestion(QStringLiteral("DeselectAllFeedsTxt ?"), mrYes);
    // Unticking one feed first: the deselect question is not asked then (some are ticked).
    ASSERT_TRUE(ClickSelectionTree(tree, {TSelectionTarget::Kind::Feed, 0, 1}, test.prompter));
    EXPECT_EQ(tree.Brands[0].Tick, TTreeTick::Some);
    // Two feeds are still ticked, so the all-selected status holds without a question and is
    // applied again, which undoes the single untick.
    ASSERT_TRUE(ClickSelectionTree(tree, brand, test.prompter));
    EXPECT_EQ(tree.Brands[0].Status, S::bnOpenedAllSelected);
    EXPECT_EQ(tree.Brands[0].Tick, TTreeTick::All) << "the status ticks every feed again";
    // The status is set by hand to reach the closed all-selected state directly; the click on it
    // asks the queued question, and the yes clears the ticks.
    tree.Brands[0].Status = S::bnClosedAllSelected;
    ASSERT_TRUE(ClickSelectionTree(tree, brand, test.prompter));
    EXPECT_EQ(tree.Brands[0].Status, S::bnClosed);
    EXPECT_EQ(tree.Brands[0].TickedCount(), 0);
    EXPECT_EQ(tree.Brands[0].Tick, TTreeTick::None);
    EXPECT_FALSE(tree.Brands[0].Expanded);
}

TEST_F(FeedTreeTicks, FeedClicksSetTheirBrandsTickAndCollapseOtherTickedBrands)
{
    TSelectionTree tree = TicksTreeOf({{true, true, false}, {true, false}, {false}});
    // All brands start open, so any that is closed afterwards was closed by the click.
    for (TSelectionBrand &brand : tree.Brands)
        brand.Expanded = true;
    tree.Brands[1].Tick = TTreeTick::None; // shown stale: the renewal corrects it

    ASSERT_TRUE(ClickSelectionTree(tree, {TSelectionTarget::Kind::Feed, 0, 2}, test.prompter));
    EXPECT_EQ(tree.Brands[0].Tick, TTreeTick::All) << "the last unticked feed ticked";
    EXPECT_TRUE(tree.Brands[0].Expanded) << "the clicked feed's brand stays open";
    EXPECT_EQ(tree.Brands[1].Tick, TTreeTick::Some);
    EXPECT_FALSE(tree.Brands[1].Expanded) << "another brand with ticked feeds collapses";
    EXPECT_TRUE(tree.Brands[2].Expanded) << "a brand without ticks stays as it was";

    ASSERT_TRUE(ClickSelectionTree(tree, {TSelectionTarget::Kind::Feed, 0, 0}, test.prompter));
    EXPECT_EQ(tree.Brands[0].Tick, TTreeTick::Some);
    // Feed 0 was unticked just above; these two clicks untick the rest, taking the brand from Some
    // to None.
    ClickSelectionTree(tree, {TSelectionTarget::Kind::Feed, 0, 1}, test.prompter);
    ClickSelectionTree(tree, {TSelectionTarget::Kind::Feed, 0, 2}, test.prompter);
    EXPECT_EQ(tree.Brands[0].Tick, TTreeTick::None) << "the last ticked feed unticked";

    // A target that is no brand or feed, or a feed position beyond the brand's feeds, is refused
    // with false.
    EXPECT_FALSE(ClickSelectionTree(tree, {}, test.prompter)) << "root or class node";
    EXPECT_FALSE(ClickSelectionTree(tree, {TSelectionTarget::Kind::Feed, 0, 9}, test.prompter));
}

TEST_F(FeedTreeTicks, BrandMenuAndCounts)
{
    TSelectionTree tree = TicksTreeOf({{true, false, false}, {true, true}, {true}});
    struct Row
    {
        int brand;
        bool selectEnabled;
        bool deselectEnabled;
    };
    // Selecting all is offered while a feed is unticked, deselecting while one is ticked. The
    // partly ticked brand 0 offers both, the full brand 1 only deselecting.
    for (const Row &row : {Row{0, true, true}, Row{1, false, true}}) {
        const TBrandMenuItems items = BrandMenuItemsFor(tree.Brands[size_t(row.brand)]);
        EXPECT_EQ(items.SelectAllEnabled, row.selectEnabled);
        EXPECT_EQ(items.DeselectAllEnabled, row.deselectEnabled);
    }
    TSelectionTree untouched = TicksTreeOf({{false, false}});
    EXPECT_TRUE(BrandMenuItemsFor(untouched.Brands[0]).SelectAllEnabled);
    EXPECT_FALSE(BrandMenuItemsFor(untouched.Brands[0]).DeselectAllEnabled);
    const TBrandMenuItems captions = BrandMenuItemsFor(tree.Brands[0]);
    // The text keys appear untranslated here, which shows how the caption is put together: brand
    // text, colon, then the words in order.
    EXPECT_EQ(captions.SelectAllCaption, QStringLiteral("GENERIC44: SelectAllTxt feedsTxt"));
    EXPECT_EQ(captions.DeselectAllCaption, QStringLiteral("GENERIC44: DeSelectTxt allTxt feedsTxt"));

    EXPECT_FALSE(PopupShowsBrandItems(false, true)) << "no selection tree focused";
    EXPECT_FALSE(PopupShowsBrandItems(true, false));
    EXPECT_TRUE(PopupShowsBrandItems(true, true));

    const TSelectionCounts counts = CountSelectionTicks(tree);
    // 1 + 2 + 1 feeds. Brands 1 and 2 are both full, but share the text Nordfor.
    EXPECT_EQ(counts.TickedFeeds, 4);
    EXPECT_EQ(counts.FullBrands, 1) << "one brand text under two classes counts once";

    SelectAllFeedsInBrand(tree.Brands[0]);
    EXPECT_EQ(tree.Brands[0].Status, S::bnOpenedAllSelected);
    EXPECT_TRUE(tree.Brands[0].Expanded);
    // GENERIC44 is now full as well and joins Nordfor.
    EXPECT_EQ(CountSelectionTicks(tree).FullBrands, 2);
    DeselectAllFeedsInBrand(tree.Brands[1]);
    EXPECT_EQ(tree.Brands[1].Status, S::bnClosed);
    EXPECT_EQ(tree.Brands[1].Tick, TTreeTick::None);
    EXPECT_FALSE(tree.Brands[1].Expanded);
    // Brand 0 went from 1 to 3 and brand 1 from 2 to 0, so the total is again 3 + 0 + 1.
    EXPECT_EQ(CountSelectionTicks(tree).TickedFeeds, 4);
}
} // namespace
