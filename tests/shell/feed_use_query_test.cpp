/*
 * Checks which feed lists make a feed count as in use. The query gets the navigation tree, which
 * holds the stables and the global lists, and beside it a collection of quick lists that may be
 * null. Since the fixture gives each place a different feed ID, a wrong answer points to the one
 * place that was missed or wrongly counted.
 */
#include "horses/horse.h"
#include "horses/horse_groups.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "shell/feed_use_query.h"
#include "shell/navigation_tree.h"
#include "support/test_context.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TFeedList> ListWith(const QString &name, int feedID)
{
    auto list = std::make_unique<TFeedList>(name);
    list->Add(feedID, TFeedInfo(1, 2));
    return list;
}

// Every place a feed can be held, each with a feed of its own: the feed's ID names its place.
class FeedUseTest : public ::testing::Test
{
protected:
    // Unscoped, so that the values convert to the int IDs that Add and the query take. Nowhere is
    // put in no list and must come out unused.
    enum Feed {
        StableList = 11,
        ActiveHorse = 12,
        ArchivedHorse = 13,
        StableQuickList = 14,
        LastDiet = 15,
        GroupActivity = 16,
        OrdinaryList = 21,
        MixList = 22,
        QuickList = 23,
        GuarantyOnly = 31,
        OwnFeedsOnly = 32,
        OpenListOnly = 33,
        Nowhere = 99,
    };

    void SetUp() override
    {
        auto stable = std::make_unique<TStable>(QStringLiteral("Hilltop"));
        stable->StableFeedList->Add(StableList, TFeedInfo(1, 0));
        THorse *bella = stable->AddHorse(THorse::Create(QStringLiteral("Bella")));
        bella->FeedList()->Add(ActiveHorse, TFeedInfo(1, 3));
        THorse *old = stable->AddHorse(THorse::Create(QStringLiteral("Old")));
        old->FeedList()->Add(ArchivedHorse, TFeedInfo(1, 3));
        // Archiving does not free a horse's feeds: 13 still counts as used.
        old->FArchived = true;
        stable->SetQuickFeedList(std::shared_ptr<TFeedList>(ListWith(QStringLiteral("Quick"), StableQuickList)));
        // The temporary list is destroyed at the end of this statement, so feed 15 can later be
        // found only in what the stable keeps itself.
        stable->SetLastSelectedDiet(*ListWith(QStringLiteral("Diet"), LastDiet));
        auto group = std::make_unique<THorseGroup>(QStringLiteral("Foals"));
        auto activity = std::make_unique<THorseGroupActivity>();
        activity->ActivityName = QStringLiteral("Winter");
        // This horse is never passed to AddHorse, so its feed 16 is reached through the group's
        // activity alone.
        activity->ActivityHorse = THorse::Create(QStringLiteral("Group horse"));
        activity->ActivityHorse->FeedList()->Add(GroupActivity, TFeedInfo(1, 3));
        group->AddActivity(std::move(activity));
        stable->HorseGroups.AddGroup(std::move(group));
        tree.AddStableToTVAll(std::move(stable));

        auto guaranty = ListWith(QStringLiteral("Guaranty"), GuarantyOnly);
        // The flag is what sets a catalogue apart, and it has to be set before the move leaves the
        // pointer empty.
        guaranty->IsGuarantyFeedList = true;
        tree.AddGlobalFeedlist(std::move(guaranty));
        auto own = ListWith(QStringLiteral("My feeds"), OwnFeedsOnly);
        own->IsUserFeedList = true;
        tree.AddGlobalFeedlist(std::move(own));
        auto open = ListWith(QStringLiteral("OpenSource44"), OpenListOnly);
        open->IsOpenSourceFeedList = true;
        tree.AddGlobalFeedlist(std::move(open));
        tree.AddGlobalFeedlist(ListWith(QStringLiteral("Winter hay"), OrdinaryList));
        auto mix = ListWith(QStringLiteral("Mix1"), MixList);
        // Unlike the three catalogue flags above, this one does not exclude the list: feed 22
        // counts as used.
        mix->IsMixFeedList = true;
        tree.AddGlobalFeedlist(std::move(mix));
        quickLists.AddFeedList(std::shared_ptr<TFeedList>(ListWith(QStringLiteral("Oats"), QuickList)));
    }

    TestContext test;
    QTreeWidget widget;
    // Declared after the widget it is built on, so it is also destroyed before it.
    TNavigationTree tree{widget};
    TFeedListCollection quickLists;
};

TEST_F(FeedUseTest, EveryListThatHoldsAFeedCountsButTheCatalogues)
{
    const std::pair<int, bool> cases[] = {
        {StableList, true}, {ActiveHorse, true},   {ArchivedHorse, true}, {StableQuickList, true},
        {LastDiet, true},   {GroupActivity, true}, {OrdinaryList, true},  {MixList, true},
        {QuickList, true},  {GuarantyOnly, false}, {OwnFeedsOnly, false}, {OpenListOnly, false},
        {Nowhere, false},
    };
    for (const auto &[feed, used] : cases)
        EXPECT_EQ(IsfeedInUse(tree, &quickLists, feed), used) << feed;
    // Feed 23 is only in quickLists, so the answer that was true in the table turns false here.
    EXPECT_FALSE(IsfeedInUse(tree, nullptr, QuickList)) << "without quick lists none is asked";
}

TEST(FeedUse, OnlyTheCataloguesAndNoStableUseNothing)
{
    TestContext test;
    QTreeWidget widget;
    TNavigationTree tree(widget);
    auto guaranty = ListWith(QStringLiteral("Guaranty"), 5);
    guaranty->IsGuarantyFeedList = true;
    tree.AddGlobalFeedlist(std::move(guaranty));
    auto own = ListWith(QStringLiteral("My feeds"), -1);
    own->IsUserFeedList = true;
    tree.AddGlobalFeedlist(std::move(own));
    TFeedListCollection none;
    // 5 and -1 are each in a catalogue, 7 is in no list.
    for (int feed : {5, -1, 7})
        EXPECT_FALSE(IsfeedInUse(tree, &none, feed)) << feed;
}

} // namespace
