/*
 * Covers the rules behind the feed list window: which kind a list is, which tabs it shows, and
 * what happens to its changes on closing. A change is found by comparing StartChecksum with the
 * list's present checksum. The mirror, saved before the edits, is what a No restores, so the
 * closing tests save it first and edit afterwards. ApplyFeedListCloseAnswer returns whether the
 * window may close, and FeedListMayClose joins the check, the question and the answer into one
 * call.
 */
#include "presentation/feed_list_window_rules.h"
#include "support/feed_list_world.h"

#include <QDir>
#include <QFileInfo>

namespace {
using enum TFeedListKind;
using enum TFeedListPage;

struct KindCase
{
    const char *what;
    bool guaranty, user, stable, quick, mix;
    TFeedListKind kind;
    int picture; // of the node, the window's icon and the summary page
};

// Some rows set several flags to pin the order of the checks: guaranty wins over stable, stable
// over quick and mix, and quick over mix.
const KindCase KindCases[] = {
    {"guaranty", true, false, true, false, false, Guaranty, 32},
    {"own feeds", false, true, false, false, false, OwnFeeds, 91},
    {"stable", false, false, true, true, true, Stable, 33},
    {"quick", false, false, false, true, true, Quick, 85},
    {"mix", false, false, false, false, true, Mix, 34},
    {"other", false, false, false, false, false, Other, 30},
};

TEST(FeedListWindowRules, TheFirstKindThatAppliesGivesItsPicture)
{
    for (const KindCase &c : KindCases) {
        TFeedList list(QStringLiteral("L"));
        list.IsGuarantyFeedList = c.guaranty;
        list.IsUserFeedList = c.user;
        list.IsStableFeedList = c.stable;
        list.IsQuickFeedList = c.quick;
        list.IsMixFeedList = c.mix;
        EXPECT_EQ(FeedListKindOf(list), c.kind) << c.what;
        EXPECT_EQ(FeedListKindPicture(c.kind), c.picture) << c.what;
    }
}

struct TabCase
{
    // The tabs array below is indexed by the page's enum value, so its order must match
    // TFeedListPage.
    TFeedListKind kind;
    TFeedListPage active;
    bool feedShown;
    // summary, copy, feed, new feed, prices, compare, export
    bool tabs[FeedListPageCount];
};

// The feed tab needs both a shown feed and a fitting active page: it is there on Feed and Prices,
// but gone on Summary and Compare even with a feed shown. Copy and export are missing for guaranty
// and own-feeds lists, and a guaranty list also lacks new feed and prices.
const TabCase TabCases[] = {
    {Guaranty, Summary, false, {true, false, false, false, false, true, false}},
    {Guaranty, Feed, true, {true, false, true, false, false, true, false}},
    {Guaranty, Compare, true, {true, false, false, false, false, true, false}},
    {OwnFeeds, Summary, true, {true, false, false, true, true, true, false}},
    {OwnFeeds, Feed, true, {true, false, true, true, true, true, false}},
    {OwnFeeds, Prices, true, {true, false, true, true, true, true, false}},
    {Stable, NewFeed, false, {true, true, false, true, true, true, true}},
    {Quick, Copy, false, {true, true, false, true, true, true, true}},
    {Mix, Feed, true, {true, true, true, true, true, true, true}},
    {Other, Compare, true, {true, true, false, true, true, true, true}},
};

TEST(FeedListWindowRules, TabsFollowTheListKindAndTheActivePage)
{
    for (const TabCase &c : TabCases) {
        const TFeedListTabs tabs = FeedListTabVisibility(c.kind, c.active, c.feedShown);
        for (int page = 0; page < FeedListPageCount; ++page)
            EXPECT_EQ(tabs.Visible[page], c.tabs[page])
                << "kind " << int(c.kind) << " active " << int(c.active) << " page " << page;
    }
    // This is a separate matter from the prices tab: own feeds have the tab but show no prices
    // here, and guaranty lists are the other way round.
    EXPECT_FALSE(FeedListShowsPrices(OwnFeeds));
    EXPECT_TRUE(FeedListShowsPrices(Guaranty));
    EXPECT_TRUE(FeedListShowsPrices(Stable));
}

class FeedListClosing : public FeedListWorld
{
};

TEST_F(FeedListClosing, OnlyChangedListsOfTheirOwnAsk)
{
    installStandardFeeds();
    struct Case
    {
        const char *what;
        void (*mark)(TFeedList &);
        bool asksWhenChanged;
    } cases[] = {
        {"global", [](TFeedList &) {}, true},
        {"own feeds", [](TFeedList &l) { l.IsUserFeedList = true; }, true},
        {"mix", [](TFeedList &l) { l.IsMixFeedList = true; }, true},
        {"quick", [](TFeedList &l) { l.IsQuickFeedList = true; }, false},
        {"stable", [](TFeedList &l) { l.IsStableFeedList = true; }, false},
        {"guaranty", [](TFeedList &l) { l.IsGuarantyFeedList = true; }, false},
    };
    for (const Case &c : cases) {
        auto list = listOf(QStringLiteral("List"), {101, 102});
        c.mark(*list);
        // Taken after the kind is marked, so that the line added below is the only change between
        // the two checks.
        list->StartChecksum = list->CheckSumNow();
        EXPECT_FALSE(FeedListCloseAsks(*list)) << c.what << " unchanged";
        list->Add(103, TFeedInfo(1.0, 2.0));
        EXPECT_EQ(FeedListCloseAsks(*list), c.asksWhenChanged) << c.what << " changed";
    }
}

// Both values of each pair have the same whole part, for example 12 for 12.30 and 12.80. A
// checksum that cut off the decimals would see no change, and the window would close without
// asking.
TEST_F(FeedListClosing, ChangesWithinOneWholeNumberAsk)
{
    installStandardFeeds();
    struct Case
    {
        const char *what;
        double priceBefore, priceAfter, kiloBefore, kiloAfter;
    } cases[] = {
        {"price 12.30 to 12.80", 12.30, 12.80, 1.0, 1.0},
        {"price 0.40 to 0.90", 0.40, 0.90, 1.0, 1.0},
        {"price 3.00 to 3.99", 3.00, 3.99, 1.0, 1.0},
        {"amount 2.3 to 2.8", 1.0, 1.0, 2.3, 2.8},
    };
    for (const Case &c : cases) {
        auto list = listOf(QStringLiteral("List"), {101, 102});
        list->GetInfo(101)->SetPrice(c.priceBefore);
        list->GetInfo(101)->SetKilo(c.kiloBefore);
        list->StartChecksum = list->CheckSumNow();
        list->GetInfo(101)->SetPrice(c.priceAfter);
        list->GetInfo(101)->SetKilo(c.kiloAfter);
        EXPECT_TRUE(FeedListCloseAsks(*list)) << c.what;
    }
}

TEST_F(FeedListClosing, YesWritesTheListWithTheClosingTime)
{
    installStandardFeeds();
    auto list = listOf(QStringLiteral("Winter"), {101});
    list->SetLastUpdated(EncodeDate(2020, 1, 1));
    ASSERT_TRUE(list->SaveMirrorXML());
    // Kept before the answer is applied, because closing can empty the list's mirror name, and the
    // check that the file is gone needs the old path.
    const QString mirror = list->MirrorFileName();
    list->Add(102, TFeedInfo(1.0, 1.0));
    EXPECT_TRUE(ApplyFeedListCloseAnswer(*list, TFeedListCloseAnswer::Yes, EncodeDate(2026, 3, 14)));

    TFeedList saved;
    ASSERT_TRUE(saved.LoadFromFile(list->FeedListFileName()));
    EXPECT_EQ(saved.Count(), 2);
    EXPECT_DOUBLE_EQ(DateOf(saved.LastUpdated()), EncodeDate(2026, 3, 14));
    EXPECT_FALSE(QFileInfo::exists(mirror));
}

TEST_F(FeedListClosing, YesThatCannotWriteKeepsTheWindowAndTheMirror)
{
    installStandardFeeds();
    auto list = listOf(QStringLiteral("Frost"), {101});
    ASSERT_TRUE(list->SaveMirrorXML());
    list->Add(102, TFeedInfo(1.0, 1.0));
    // A folder where the list's file belongs: the list cannot be written.
    ASSERT_TRUE(QDir().mkpath(list->FeedListFileName()));
    // A failed write must not lose anything: the window stays open, the list still counts as
    // changed and the mirror remains, so that No can still undo the edits.
    EXPECT_FALSE(ApplyFeedListCloseAnswer(*list, TFeedListCloseAnswer::Yes, Now()));
    EXPECT_TRUE(QFileInfo::exists(list->MirrorFileName()));
    EXPECT_TRUE(FeedListCloseAsks(*list));
    // Going back to the state before the window's edits still works.
    EXPECT_TRUE(ApplyFeedListCloseAnswer(*list, TFeedListCloseAnswer::No, Now()));
    EXPECT_EQ(list->Count(), 1);
    QDir(list->FeedListFileName()).removeRecursively();
}

// For the user's own list a Yes does not keep the lines as they stand. They are rebuilt from the
// user's feeds: 101 drops out because it is not one of them, -2 comes in although the list lacked
// it, and kilos and prices are zero.
TEST_F(FeedListClosing, YesRefillsTheOwnFeedsListFromTheUsersFeeds)
{
    installStandardFeeds();
    auto list = listOf(QStringLiteral("My feeds"), {-1, 101});
    list->IsUserFeedList = true;
    EXPECT_TRUE(ApplyFeedListCloseAnswer(*list, TFeedListCloseAnswer::Yes, Now()));
    ASSERT_EQ(list->Count(), 2);
    EXPECT_TRUE(list->HasFeed(-1));
    EXPECT_TRUE(list->HasFeed(-2));
    for (const auto &[ID, line] : list->Lines()) {
        EXPECT_DOUBLE_EQ(line.Kilo(), 0.0);
        EXPECT_DOUBLE_EQ(line.Price(), 0.0);
    }
}

TEST_F(FeedListClosing, NoRestoresTheMirrorAndDropsOwnFeedsMadeMeanwhile)
{
    installStandardFeeds();
    auto list = listOf(QStringLiteral("Summer"), {101, -1});
    // The mirror has to hold -1 and not yet -3, since that is the difference between an own feed
    // from before, which stays, and one made meanwhile, which goes.
    ASSERT_TRUE(list->SaveMirrorXML());
    const QString mirror = list->MirrorFileName();
    // Meanwhile: a line removed, a line added and a new own feed made for the
    // list.
    list->RemoveInfo(101);
    list->Add(102, TFeedInfo(1.0, 1.0));
    TFeedSystem &system = Nutrition().FeedSystem;
    system.GUserFeedCollection->AddFeed(
        -3, feedOf({-3, "Made meanwhile", TFeedType::hay, 6, TFeedSource::ownersource, 80}));
    list->Add(-3, TFeedInfo(0.0, 0.0));
    // Saves the new feed with the user's feeds, so that No has to take back more than the list's
    // own lines.
    ASSERT_TRUE(system.SaveUserFeedsAndRefresh());

    EXPECT_TRUE(ApplyFeedListCloseAnswer(*list, TFeedListCloseAnswer::No, Now()));
    std::vector<int> IDs;
    for (const auto &[ID, line] : list->Lines())
        IDs.push_back(ID);
    EXPECT_EQ(IDs, (std::vector<int>{-1, 101}));
    // After the restore the list counts as unchanged, so a further attempt to close would not ask
    // again.
    EXPECT_EQ(list->StartChecksum, list->CheckSumNow());
    // The feed must leave both the user's collection and the joint one, or it could still be found
    // after the undo.
    EXPECT_FALSE(system.GUserFeedCollection->HasFeed(-3));
    EXPECT_FALSE(system.GFeedCollection->HasFeed(-3));
    EXPECT_TRUE(system.GUserFeedCollection->HasFeed(-1)); // an own feed from before stays
    EXPECT_FALSE(QFileInfo::exists(mirror));
}

TEST_F(FeedListClosing, CancelKeepsTheWindowAndTheMirror)
{
    installStandardFeeds();
    auto list = listOf(QStringLiteral("Spring"), {101});
    ASSERT_TRUE(list->SaveMirrorXML());
    list->Add(102, TFeedInfo(1.0, 1.0));
    // Cancel returns false like a failed Yes, but leaves the edits unsaved and does not touch the
    // mirror.
    EXPECT_FALSE(ApplyFeedListCloseAnswer(*list, TFeedListCloseAnswer::Cancel, Now()));
    EXPECT_EQ(list->Count(), 2);
    EXPECT_TRUE(QFileInfo::exists(list->MirrorFileName()));
    // A later "No" still restores.
    EXPECT_TRUE(ApplyFeedListCloseAnswer(*list, TFeedListCloseAnswer::No, Now()));
    EXPECT_EQ(list->Count(), 1);
}

TEST_F(FeedListClosing, TheQuestionNamesTheListAndItsAnswerIsCarriedOut)
{
    installStandardFeeds();
    auto list = listOf(QStringLiteral("Autumn"), {101});
    list->StartChecksum = list->CheckSumNow();
    ASSERT_TRUE(list->SaveMirrorXML());
    EXPECT_TRUE(FeedListMayClose(*list)); // unchanged: no question, the mirror goes
    EXPECT_TRUE(list->MirrorFileName().isEmpty());

    // The close without changes removed the mirror, so a new one is saved before the edit; without
    // it there would be nothing to restore.
    ASSERT_TRUE(list->SaveMirrorXML());
    list->Add(102, TFeedInfo(1.0, 1.0));
    // FeedListMayClose is given no prompter, yet its question arrives at the fixture's. Answer 2
    // keeps the window open and leaves the mirror in place for the next attempt.
    test.prompter.expectQuestion(QStringLiteral("Autumn"), 2);
    EXPECT_FALSE(FeedListMayClose(*list));
    // Answer 7 lets the window close and restores the mirror: 102 goes and one line is left.
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt?"), 7);
    EXPECT_TRUE(FeedListMayClose(*list));
    EXPECT_EQ(list->Count(), 1);
}
} // namespace
