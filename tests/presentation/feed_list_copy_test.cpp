/*
 * Copying feeds from a donor list into the window's list, and deleting lines from that list, are
 * tested here without a window. A copy runs in two steps: SelectDonorLines marks the chosen lines
 * in the donor, then CopySelectedDonorLines carries the marked ones over, with or without their
 * prices. Deleting takes what is ticked from a selection tree and puts a question to the fixture's
 * prompter before a line goes. The fixture gives two brands the same feed names, so a copy or
 * deletion that went by name instead of ID would fail.
 */
#include "support/feed_list_world.h"

#include "presentation/feed_list_copy.h"

#include <gtest/gtest.h>

namespace {
constexpr int NordforBrand = 20;
constexpr int GenericBrand = 44;

// A donor of six feeds, two pairs of one name in two brands: "Pellets" (201 Nordfor, 202 generic),
// "Hay" (203 Nordfor, 204 generic), a Nordfor mineral mix and a Nordfor digestive paste.
class FeedListCopy : public FeedListWorld
{
protected:
    // TFeedInfo takes the price first and the kilos second. The donor's prices follow the ID, 1.1
    // for 201 up to 1.6 for 206, so a copied price shows which line it came from. The list starts
    // with 201 at a price of 9.0 and 2.0 kilos, values no donor line has.
    FeedListCopy()
    {
        installFeeds({{201, "Pellets", TFeedType::concentrate, NordforBrand, TFeedSource::guaranty, 88},
                      {202, "Pellets", TFeedType::concentrate, GenericBrand, TFeedSource::guaranty, 88},
                      {203, "Hay", TFeedType::hay, NordforBrand, TFeedSource::guaranty, 85},
                      {204, "Hay", TFeedType::hay, GenericBrand, TFeedSource::guaranty, 85},
                      {205, "Mineral", TFeedType::vitminmix, NordforBrand, TFeedSource::guaranty, 95},
                      {206, "Gut paste", TFeedType::digestive, NordforBrand, TFeedSource::guaranty, 50}});
        donor.FeedListName = QStringLiteral("Guaranty");
        for (int id = 201; id <= 206; ++id)
            donor.Add(id, TFeedInfo(1.0 + (id - 200) / 10.0, 3.0));
        list.FeedListName = QStringLiteral("Stable & <list>");
        list.Add(201, TFeedInfo(9.0, 2.0));
    }

    // Runs both steps of a copy and returns the IDs of the whole list afterwards, so lines the
    // list already had are among them. The donor is shared by repeated calls within a test, and
    // its marks from one choice must not leak into the next.
    std::vector<int> copied(const TCopyChoice &choice, bool withPrices)
    {
        SelectDonorLines(donor, choice);
        CopySelectedDonorLines(donor, list, withPrices);
        std::vector<int> ids;
        for (const auto &[id, line] : list.Lines())
            ids.push_back(id);
        return ids;
    }

    // The tree of the window's list: brand Nordfor with 201, 203 and 205, brand GENERIC44 with 202.
    static TSelectionTree listTree(bool nordforTicked, bool genericTicked)
    {
        TSelectionTree tree;
        TSelectionBrand nordfor{.BrandID = NordforBrand,
                                .Text = QStringLiteral("Nordfor"),
                                .Status = TBrandNodeStatus::bnClosed,
                                .Feeds = {}};
        for (int id : {201, 203, 205})
            nordfor.Feeds.push_back({id, QString(), nordforTicked});
        // The brand's tick is set by hand to agree with its feeds, because filling Feeds does not
        // change it.
        nordfor.Tick = nordforTicked ? TTreeTick::All : TTreeTick::None;
        TSelectionBrand generic{.BrandID = GenericBrand,
                                .Text = QStringLiteral("GENERIC44"),
                                .Status = TBrandNodeStatus::bnClosed,
                                .Feeds = {}};
        generic.Feeds.push_back({202, QStringLiteral("Pellets"), genericTicked});
        generic.Tick = genericTicked ? TTreeTick::All : TTreeTick::None;
        tree.Brands = {nordfor, generic};
        return tree;
    }

    // Together with 201 from the constructor this makes four lines, the same IDs that listTree
    // shows. After a deletion it puts back only 202, 203 and 205; a deleted 201 stays away.
    void fillList()
    {
        for (int id : {202, 203, 205})
            list.Add(id, TFeedInfo(1.0, 1.0));
    }

    TFeedList donor;
    TFeedList list;
};

TEST_F(FeedListCopy, TheWholeListWithAndWithoutPrices)
{
    for (bool withPrices : {true, false}) {
        SCOPED_TRACE(withPrices);
        list.Clear();
        // Clear also drops the line from the constructor, so 201 is put back for the second round;
        // otherwise it would come in as a new line and its old price and amount could not be
        // checked.
        list.Add(201, TFeedInfo(9.0, 2.0));
        EXPECT_EQ(copied({.Mode = TCopyMode::FullList, .BrandIDs = {}, .TickedFeeds = {}}, withPrices),
                  (std::vector<int>{201, 202, 203, 204, 205, 206}));
        EXPECT_DOUBLE_EQ(list.GetPrice(201), withPrices ? 1.1 : 9.0) << "a line the list had";
        EXPECT_DOUBLE_EQ(list.GetKilo(201), 2.0) << "its amount stays";
        // The donor's 3.0 kilos are not copied to a new line, whose amount starts at zero. Without
        // prices its price starts at zero too.
        EXPECT_DOUBLE_EQ(list.GetPrice(206), withPrices ? 1.6 : 0.0) << "a new line";
        EXPECT_DOUBLE_EQ(list.GetKilo(206), 0.0);
    }
}

TEST_F(FeedListCopy, ClassBrandAndTickedFeedsTakeTheirOwnLines)
{
    struct Row
    {
        const char *what;
        TCopyChoice choice;
        // The whole list after the copy, not just the copied lines.
        std::vector<int> expected;
    };
    // 201 is in every expected result because the list holds it beforehand: roughage itself brings
    // only 203 and 204. ID 999 has no line in the donor and is passed over.
    const Row rows[] = {
        {"roughage",
         {.Mode = TCopyMode::FeedClass, .ClassIndex = 0, .BrandIDs = {}, .TickedFeeds = {}},
         {201, 203, 204}},
        {"concentrate", {.Mode = TCopyMode::FeedClass, .ClassIndex = 1, .BrandIDs = {}, .TickedFeeds = {}}, {201, 202}},
        {"supplement: never the digestive paste",
         {.Mode = TCopyMode::FeedClass, .ClassIndex = 2, .BrandIDs = {}, .TickedFeeds = {}},
         {201, 205}},
        {"a brand with its feeds of every class",
         {.Mode = TCopyMode::FullBrands, .BrandIDs = {NordforBrand}, .TickedFeeds = {}},
         {201, 203, 205, 206}},
        {"a ticked feed, not its namesake",
         {.Mode = TCopyMode::TickedFeeds, .BrandIDs = {}, .TickedFeeds = {202}},
         {201, 202}},
        {"ticked feeds by ID", {.Mode = TCopyMode::TickedFeeds, .BrandIDs = {}, .TickedFeeds = {204, 999}}, {201, 204}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        list.Clear();
        list.Add(201, TFeedInfo(9.0, 2.0));
        EXPECT_EQ(copied(row.choice, true), row.expected);
    }
    // The last row copied 204 with its price, 1.0 + 4 / 10.
    EXPECT_DOUBLE_EQ(list.GetPrice(204), 1.4);
}

TEST_F(FeedListCopy, SummaryRowsAndButtons)
{
    TSelectionTree donorTree;
    TSelectionBrand nordfor{.BrandID = NordforBrand, .Text = QStringLiteral("Nordfor"), .Feeds = {}};
    // IDs 201 to 205, with the first two ticked: two of five gives Some. None of the three brands
    // has its own Tick set here, so the expected Some and All have to come from the ticks of the
    // feeds. The brand without a ticked feed gets no row.
    for (int i = 0; i < 5; ++i)
        nordfor.Feeds.push_back({201 + i, QString(), i < 2});
    TSelectionBrand generic{.BrandID = GenericBrand, .Text = QStringLiteral("GENERIC44"), .Feeds = {}};
    generic.Feeds.push_back({202, QString(), true});
    TSelectionBrand untouched{.BrandID = 7, .Text = QStringLiteral("Other"), .Feeds = {}};
    untouched.Feeds.push_back({207, QString(), false});
    donorTree.Brands = {nordfor, generic, untouched};

    const std::vector<TCopySummaryRow> rows = CopySummaryRows(donorTree);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Text, QStringLiteral("Nordfor (2 feedsTxt)"));
    EXPECT_EQ(rows[0].Tick, TTreeTick::Some);
    EXPECT_EQ(rows[1].Text, QStringLiteral("GENERIC44 (1 feedTxt)"));
    EXPECT_EQ(rows[1].Tick, TTreeTick::All);

    struct Row
    {
        TSelectionCounts donor, list;
        bool deleteBrand, deleteSelected, copySelected, copyBrand;
    };
    // In each pair the first count drives the buttons for selected feeds and the second those for
    // a brand. In the last row one donor feed and no brand allow copying the selection only, while
    // two brands in the list switch off deleting a brand, which the row above allows for one.
    const Row states[] = {
        {{0, 0}, {0, 0}, false, false, false, false},
        {{3, 1}, {2, 1}, true, true, true, true},
        {{1, 0}, {4, 2}, false, true, true, false},
    };
    for (const Row &row : states) {
        const TCopyButtonStates got = CopyButtonStates(row.donor, row.list);
        EXPECT_EQ(got.DeleteBrand, row.deleteBrand);
        EXPECT_EQ(got.DeleteSelected, row.deleteSelected);
        EXPECT_EQ(got.CopySelected, row.copySelected);
        EXPECT_EQ(got.CopyFullBrand, row.copyBrand);
    }
}

TEST_F(FeedListCopy, DeleteAllAsksFirst)
{
    fillList();
    // The list's name has to reach the question unchanged, with its ampersand and angle brackets.
    // An expected text may be just a part of the question, as the shorter one for the second call
    // shows.
    test.prompter.expectQuestion(QStringLiteral("Stable & <list>: 4 feedsTxt?"), mrNo);
    EXPECT_FALSE(DeleteAllLines(list, test.prompter));
    EXPECT_EQ(list.Count(), 4);
    test.prompter.expectQuestion(QStringLiteral("4 feedsTxt?"), mrYes);
    EXPECT_TRUE(DeleteAllLines(list, test.prompter));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(DeleteAllLines(list, test.prompter)) << "an empty list asks nothing";
}

TEST_F(FeedListCopy, DeleteABrandRemovesItsLinesInOnePass)
{
    fillList();
    // With no brand ticked the user gets a notice instead of a question, and the result is 0, the
    // same as after a refusal.
    EXPECT_EQ(DeleteBrandLines(list, listTree(false, false), test.prompter), 0);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("BrandNotSelectedTxt")));

    test.prompter.expectQuestion(QStringLiteral("DeleteAllFeedsInBrandTxt Nordfor (3 FeedsTxt)?"), mrNo);
    EXPECT_EQ(DeleteBrandLines(list, listTree(true, false), test.prompter), 0);
    EXPECT_EQ(list.Count(), 4);

    test.prompter.expectQuestion(QStringLiteral("Nordfor (3 FeedsTxt)?"), mrYes);
    EXPECT_EQ(DeleteBrandLines(list, listTree(true, false), test.prompter), 3);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.HasFeed(202)) << "the other brand's Pellets stay";
    EXPECT_EQ(list.SelectedCount(), 0);
    // The notice about the missing brand does not count as a question, so index 1 is the one
    // answered with yes.
    ASSERT_EQ(test.prompter.questions().size(), 2u);
    EXPECT_EQ(test.prompter.questions()[1].title, list.FeedListName);

    // With two brands fully ticked the last one in tree order goes.
    fillList();
    // The list now holds 202, 203 and 205 and both brands are ticked. Only the generic brand is
    // named and deleted, so one call never removes two brands.
    test.prompter.expectQuestion(QStringLiteral("GENERIC44 (1 FeedsTxt)?"), mrYes);
    EXPECT_EQ(DeleteBrandLines(list, listTree(true, true), test.prompter), 1);
    EXPECT_FALSE(list.HasFeed(202));
}

TEST_F(FeedListCopy, DeleteTickedLinesByTheirIDs)
{
    fillList();
    EXPECT_EQ(DeleteTickedLines(list, listTree(false, false), test.prompter), 0);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("FeedNotSelectedTxt")));

    TSelectionTree tree = listTree(false, true); // the generic Pellets ticked
    test.prompter.expectQuestion(QStringLiteral("Stable & <list>, 1 FeedsSelectedTxt\rConfirmDeletionTxt"), mrNo);
    // A refusal gives -1, unlike the 0 for nothing ticked, so a caller can tell the two apart.
    EXPECT_EQ(DeleteTickedLines(list, tree, test.prompter), -1);
    EXPECT_EQ(list.Count(), 4);

    test.prompter.expectQuestion(QStringLiteral("1 FeedsSelectedTxt"), mrYes);
    EXPECT_EQ(DeleteTickedLines(list, tree, test.prompter), 1);
    EXPECT_FALSE(list.HasFeed(202));
    EXPECT_TRUE(list.HasFeed(201)) << "the Nordfor Pellets of the same name stay";

    tree = listTree(false, false);
    tree.Brands[0].Feeds[1].Ticked = true; // 203
    test.prompter.expectQuestion(QStringLiteral("1 FeedsSelectedTxt"), mrYes);
    EXPECT_EQ(DeleteTickedLines(list, tree, test.prompter), 1);
    EXPECT_EQ(list.Count(), 2);
}
} // namespace
