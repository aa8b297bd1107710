/*
 * Checks that a navigation tree keeps the nodes of a QTreeWidget in step with the feed lists,
 * stables and horses handed to it. A test builds these objects, moves them into the tree, and
 * reads the result back as node texts, child positions, image indexes and lookups. The layout
 * relied on throughout puts the top-level feed lists first and the stables behind them; under a
 * stable, child 0 is its own feed list and active horses start at child 1. Ownership passes to the
 * tree on adding, so later steps work through the raw pointers that the add calls return or that
 * were taken beforehand.
 */
#include "foundation/clock.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "presentation/change_notifier.h"
#include "presentation/stable_archive.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"
#include "start_of_work_fixture.h"
#include "support/fixture_files.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QFile>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>

namespace {

// Builds a list that no tree owns yet. The three flags decide where the tree places it and which
// picture it gets; with none set it counts as an ordinary list.
std::unique_ptr<TFeedList> List(const QString &name, bool guaranty = false, bool own = false, bool mix = false)
{
    auto list = std::make_unique<TFeedList>();
    list->FeedListName = name;
    list->IsGuarantyFeedList = guaranty;
    list->IsUserFeedList = own;
    list->IsMixFeedList = mix;
    return list;
}

// Reads column 0 of the top-level nodes only, in display order, so one comparison checks names,
// order and count together. Horses and the feed lists of stables lie a level deeper and do not
// appear.
QStringList TopLevelTexts(const QTreeWidget &widget)
{
    QStringList texts;
    for (int i = 0; i < widget.topLevelItemCount(); ++i)
        texts << widget.topLevelItem(i)->text(0);
    return texts;
}

class NavigationTreeTest : public ::testing::Test
{
protected:
    TestContext test;
    FixedClock clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
    // Must stay declared before the tree, which takes it in its constructor. Members are destroyed
    // in reverse order, so the tree goes while the widget still exists.
    QTreeWidget widget;
    TNavigationTree tree{widget};
};

TEST_F(NavigationTreeTest, FixtureLoadsInOrderWithIconsAndIsWrittenBackIdentical)
{
    TempDataRoot root;
    const QByteArray fixture = ReadAll(QStringLiteral(VANDREL_FIXTURES_DIR "/shell/UserData.xml"));
    // Stops here on an empty read, since comparing the written file with nothing at the end would
    // prove nothing.
    ASSERT_FALSE(fixture.isEmpty());
    // The store works on a copy below the temporary root, so writing at shutdown cannot touch the
    // fixture itself.
    root.write(QStringLiteral("UserData/UserData.xml"), fixture);
    TUserDataStore store(tree, root.filePath(QStringLiteral("UserData")), root.filePath(QStringLiteral("Automatic")));

    // Added out of display order on purpose: the guaranty list must move to the front and the own
    // feeds list to second place, while the ordinary list and the mix list keep the order in which
    // they came.
    tree.AddGlobalFeedlist(List(QStringLiteral("Hay lists")));
    tree.AddGlobalFeedlist(List(QStringLiteral("Guaranty"), true));
    tree.AddGlobalFeedlist(List(QStringLiteral("Mixes"), false, false, true));
    tree.AddGlobalFeedlist(List(QStringLiteral("My feeds"), false, true));
    EXPECT_TRUE(store.BootStables().isEmpty());

    EXPECT_EQ(TopLevelTexts(widget),
              (QStringList{"Guaranty", "My feeds", "Hay lists", "Mixes", "Stable 000 gen 0", "Stable 001 gen 0",
                           "Stable 002 gen 0"}));
    // Matched by position with the texts above: 32 for the guaranty list, 91 for the own feeds, 30
    // for the ordinary list, 34 for the mixes and 24 for a stable.
    const std::vector<int> topIcons{32, 91, 30, 34, 24, 24, 24};
    for (int i = 0; i < widget.topLevelItemCount(); ++i)
        EXPECT_EQ(tree.ImageIndexOf(widget.topLevelItem(i)), topIcons[i]) << i;
    QTreeWidgetItem *stableNode = tree.FindStableNode(QStringLiteral("Stable 001 gen 0"));
    ASSERT_NE(stableNode, nullptr);
    // The stable feed list first, then the six active horses by name; the archived seventh has no node.
    ASSERT_EQ(stableNode->childCount(), 7);
    // The feed list takes child 0, so the horse numbered 00 is found at child 1.
    EXPECT_EQ(tree.KindOf(stableNode->child(0)), TNavigationTree::Kind::FeedList);
    EXPECT_EQ(tree.ImageIndexOf(stableNode->child(0)), 33);
    EXPECT_EQ(stableNode->child(1)->text(0), QStringLiteral("Horse 1-00"));
    EXPECT_EQ(tree.ImageIndexOf(stableNode->child(1)), 26);
    EXPECT_EQ(tree.FindHorseNode(stableNode, QStringLiteral("Horse 1-06")), nullptr);
    QStringList horses;
    // The names asked for by stable agree with the nodes: six, without the archived horse.
    tree.GetHorseNames(QStringLiteral("Stable 001 gen 0"), horses);
    EXPECT_EQ(horses.size(), 6);

    // The result must match byte for byte. The archived horse has no node, so the written data
    // cannot be gathered from the visible nodes alone.
    ASSERT_TRUE(store.WriteAtShutDown());
    EXPECT_EQ(ReadAll(store.UserDataFile()), fixture);
}

TEST_F(NavigationTreeTest, ModelStableAndItsHorsesHaveTheirIcons)
{
    auto model = std::make_unique<TStable>(QStringLiteral("Models"));
    // Both the flag and the stable type are set before the stable goes into the tree, so the two
    // agree when pictures are chosen.
    model->FIsModelHorseStable = true;
    model->FStableType = TStableType::stModelStable;
    model->AddHorse(THorse::Create(QStringLiteral("Star")));
    tree.AddStableToTVAll(std::move(model));
    QTreeWidgetItem *node = tree.FindStableNode(QStringLiteral("Models"));
    tree.UpdatetvAllIconsVer3();
    EXPECT_EQ(tree.ImageIndexOf(node), 25);
    // Child 1 is the horse, behind the feed list. In a model stable it shows 28 instead of the 26
    // of a horse in a normal one.
    EXPECT_EQ(tree.ImageIndexOf(node->child(1)), 28);
}

// A stable added to the tree shows its pictures at once, the same as a full refresh of the
// pictures gives them: for each kind of stable, its feed list and a horse in the stable and one on
// pasture.
TEST_F(NavigationTreeTest, AddedStableShowsThePicturesARefreshGives)
{
    struct Case
    {
        TStableType type;
        bool pasture;
        // Expected image indexes of the stable node, its feed list at child 0 and its horse at
        // child 1.
        int stable, feedList, horse;
    };
    // The third row sets pasture in a model stable and still expects 28, not 27: the kind of
    // stable outweighs the pasture. The feed list shows 33 in all four rows.
    const Case cases[] = {
        {TStableType::stNormalStable, false, 24, 33, 26},
        {TStableType::stNormalStable, true, 24, 33, 27},
        {TStableType::stModelStable, true, 25, 33, 28},
        {TStableType::stWebStable, false, 95, 33, 94},
    };
    int number = 0;
    for (const Case &c : cases) {
        // The stables of earlier rounds stay in the tree, so a new name per round is needed for
        // the lookup below to find this round's node.
        const QString name = QStringLiteral("Stable %1").arg(++number);
        auto stable = std::make_unique<TStable>(name);
        stable->FStableType = c.type;
        stable->FIsModelHorseStable = c.type == TStableType::stModelStable;
        auto horse = THorse::Create(QStringLiteral("Star"));
        // Hours and quality factor are set before the stable is added, because the picture is
        // checked with no refresh in between.
        if (c.pasture) {
            horse->Data.HoursOnPasture = 8;
            horse->Data.UserDefPastureQualityFactor = 1;
        }
        stable->AddHorse(std::move(horse));
        tree.AddStableToTVAll(std::move(stable));
        QTreeWidgetItem *node = tree.FindStableNode(name);
        ASSERT_NE(node, nullptr) << number;
        ASSERT_EQ(node->childCount(), 2) << number;
        // Read before the refresh below. Read after it, the values would hide a picture that was
        // missing or wrong on adding.
        const std::vector<int> added{tree.ImageIndexOf(node), tree.ImageIndexOf(node->child(0)),
                                     tree.ImageIndexOf(node->child(1))};
        EXPECT_EQ(added, (std::vector<int>{c.stable, c.feedList, c.horse})) << number;
        // The refresh must change nothing: the three values taken before it are compared with
        // those read after it.
        tree.UpdatetvAllIconsVer3();
        EXPECT_EQ(added,
                  (std::vector<int>{tree.ImageIndexOf(node), tree.ImageIndexOf(node->child(0)),
                                    tree.ImageIndexOf(node->child(1))}))
            << number;
    }
}

// A stable that becomes a model stable, or stops being one, shows it in the tree at once.
TEST_F(NavigationTreeTest, AStableChangedToAModelStableShowsItsNewPictures)
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Barn"));
    stable->AddHorse(THorse::Create(QStringLiteral("Star")));
    TChangeNotifier changes;
    // Only the change notifier is supplied; the other four services stay null. This is done before
    // the stable is added, and the tree is told to follow the same notifier.
    tree.SetStableServices({nullptr, nullptr, nullptr, nullptr, &changes});
    tree.ShowChangesOf(changes);
    TStable *barn = tree.AddStableToTVAll(std::move(stable));
    QTreeWidgetItem *node = tree.FindStableNode(QStringLiteral("Barn"));
    ASSERT_EQ(tree.ImageIndexOf(node), 24);
    ASSERT_EQ(tree.ImageIndexOf(node->child(1)), 26);
    // No refresh is called after the switch, so the new pictures of both the stable and its horse
    // must come from the change itself.
    barn->SetModelHorseStable(true);
    EXPECT_EQ(tree.ImageIndexOf(node), 25);
    EXPECT_EQ(tree.ImageIndexOf(node->child(1)), 28);
    // The way back is checked too: 25 and 28 return to 24 and 26.
    barn->SetModelHorseStable(false);
    EXPECT_EQ(tree.ImageIndexOf(node), 24);
    EXPECT_EQ(tree.ImageIndexOf(node->child(1)), 26);
}

// Covers the tree that holds nothing but the guaranty list, where second place is also the end.
TEST_F(NavigationTreeTest, OwnFeedsListBecomesSecondBehindTheGuarantyList)
{
    tree.AddGlobalFeedlist(List(QStringLiteral("Guaranty"), true));
    tree.AddGlobalFeedlist(List(QStringLiteral("Mine"), false, true));
    EXPECT_EQ(TopLevelTexts(widget), (QStringList{"Guaranty", "Mine"}));
}

// The list is named to sort behind the stables, yet it must stay in front of them: names are
// ordered among stables only.
TEST_F(NavigationTreeTest, NewStableSortsAmongStablesAfterTheTopLevelLists)
{
    tree.AddGlobalFeedlist(List(QStringLiteral("Zeta list")));
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Middle")));
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("North")));
    // Case is ignored in sorting. By character code the lower-case name would land behind Oak;
    // here it comes before Middle.
    tree.InsertStable(std::make_unique<TStable>(QStringLiteral("alpha")));
    tree.InsertStable(std::make_unique<TStable>(QStringLiteral("Oak")));
    EXPECT_EQ(TopLevelTexts(widget), (QStringList{"Zeta list", "alpha", "Middle", "North", "Oak"}));
}

TEST_F(NavigationTreeTest, ARenamedStableMovesToItsPlaceAndADeletedOneTakesItsNodesAlong)
{
    tree.AddGlobalFeedlist(List(QStringLiteral("Zeta list")));
    // Added in alphabetical order, so the moves below start from a sorted row of stables.
    for (const char *name : {"Middle", "North", "Oak"})
        tree.AddStableToTVAll(std::make_unique<TStable>(QString::fromLatin1(name)));
    TStable *north = tree.GetStable(QStringLiteral("North"));
    QTreeWidgetItem *node = tree.FindStableNode(QStringLiteral("North"));
    // Taking an item out of a QTreeWidget and putting it back loses its expanded state, so a move
    // has to restore it. The loop checks this after each rename.
    node->setExpanded(true);
    // The rows build on each other: the node goes from the middle to the front, from there to the
    // end, then back between Middle and Oak.
    struct Case
    {
        const char *name;
        QStringList order;
    } cases[] = {
        {"Apple", {"Zeta list", "Apple", "Middle", "Oak"}},
        {"zebra", {"Zeta list", "Middle", "Oak", "zebra"}},
        {"Nut", {"Zeta list", "Middle", "Nut", "Oak"}},
    };
    for (const Case &c : cases) {
        // The order matters: the stable gets its new name first, then its node shows it, and only
        // then is the node moved to the place that name calls for.
        north->SetStableName(QString::fromLatin1(c.name));
        tree.ShowStableNames(*north);
        tree.AdjustStableNodeTreePosition(node, *north);
        EXPECT_EQ(TopLevelTexts(widget), c.order) << c.name;
        EXPECT_TRUE(node->isExpanded());
    }
    // A null node is accepted and leaves the order of the last row as it was.
    tree.AdjustStableNodeTreePosition(nullptr, *north);
    EXPECT_EQ(TopLevelTexts(widget), cases[2].order);

    const int horsesBefore = tree.HorseCount();
    north->AddHorse(THorse::Create(QStringLiteral("Bess")));
    // The stable reaches its tree through its own services, which it has once it was added.
    north->Services.Tree->AddHorseNode(*north, *north->GetHorse(QStringLiteral("Bess")), 26);
    EXPECT_EQ(tree.HorseCount(), horsesBefore + 1);
    // Removes the stable along with its node and the horse below it, so the horse count falls back
    // to its earlier value. Neither the node nor the stable pointer is used after this.
    tree.DeleteStableNode(node);
    EXPECT_EQ(TopLevelTexts(widget), (QStringList{"Zeta list", "Middle", "Oak"}));
    EXPECT_EQ(tree.HorseCount(), horsesBefore);
    EXPECT_EQ(tree.GetStable(QStringLiteral("Nut")), nullptr);
    tree.DeleteFeedListNode(tree.FindFeedListNode(QStringLiteral("Zeta list")));
    EXPECT_EQ(TopLevelTexts(widget), (QStringList{"Middle", "Oak"}));
}

// The first stable keeps its name and later ones are renamed. The second gets " -Dup"; for the
// third that name is taken too, ignoring case, so another dash is put in and it becomes "north
// --Dup".
TEST_F(NavigationTreeTest, StableNamesStayUniqueIgnoringCase)
{
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("North")));
    TStable *second = tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("NORTH")));
    TStable *third = tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("north")));
    EXPECT_EQ(second->StableName(), QStringLiteral("NORTH -Dup"));
    EXPECT_EQ(third->StableName(), QStringLiteral("north --Dup"));
    EXPECT_EQ(tree.GetStable(QStringLiteral("NORTH -Dup")), second);
    EXPECT_EQ(tree.StableCount(), 3);
}

// Stables added together come out as they come one by one, each placed in turn: the same names
// (those borne twice, ignoring case, renamed in the order given) and the same order of nodes, in a
// tree without stables and in one that holds some already.
TEST(NavigationTreeStablesAddedTogether, MatchStablesAddedAndPlacedOneByOne)
{
    TestContext test;
    // Chosen to collide and to be hard to sort. "north" is renamed to "north -Dup", which the next
    // name then meets again ignoring case; Oak comes three times, once in lower case; accents, an
    // underscore and the short "b" test the ordering.
    const QStringList names{"Oak",  "alpha", "NORTH", "north", "North -Dup", QString::fromUtf8("Élan"),  "beta",
                            "Beta", "oak",   "Zed",   "_x",    "b",          QString::fromUtf8("Äpfel"), "Oak"};
    // The second round starts with a "north" already present, so that even the first NORTH of the
    // names is a duplicate.
    for (const QStringList &before : {QStringList{}, QStringList{"Middle", "north"}}) {
        QTreeWidget oneByOneWidget;
        TNavigationTree oneByOne(oneByOneWidget);
        QTreeWidget togetherWidget;
        TNavigationTree together(togetherWidget);
        std::vector<std::unique_ptr<TStable>> stables;
        // Both trees get the same starting content, so a difference at the end can only come from
        // the way the names were added.
        for (TNavigationTree *tree : {&oneByOne, &together}) {
            tree->AddGlobalFeedlist(List(QStringLiteral("Zeta list")));
            for (const QString &name : before)
                tree->InsertStable(std::make_unique<TStable>(name));
        }
        for (const QString &name : names) {
            TStable *added = oneByOne.AddStableToTVAll(std::make_unique<TStable>(name));
            // Looks the node up by the name the stable ended up with. The given name may belong to
            // an earlier stable, as with the second "Oak", and the wrong node would be moved.
            oneByOne.AdjustStableNodeTreePosition(oneByOne.FindStableNode(added->StableName()), *added);
            // A stable of its own for the other tree, since the first one was moved away. It
            // carries the name as given, so the renaming is left to the joint call.
            stables.push_back(std::make_unique<TStable>(name));
        }

        together.AddStablesInOrder(stables);

        const QStringList order = TopLevelTexts(oneByOneWidget);
        // One feed list, the stables from before and the 14 names: 15 nodes in the first round, 17
        // in the second. No duplicate may be dropped.
        ASSERT_EQ(order.size(), 1 + before.size() + names.size());
        EXPECT_EQ(TopLevelTexts(togetherWidget), order) << before.join(',').toStdString();
        // Skips the feed list at the front and leaves the stable names.
        for (const QString &name : order.mid(1)) {
            ASSERT_NE(together.GetStable(name), nullptr) << name.toStdString();
            // The stable's own feed list must also bear the same name in both trees, whether or
            // not the stable was renamed.
            EXPECT_EQ(together.GetStable(name)->StableFeedList->FeedListName,
                      oneByOne.GetStable(name)->StableFeedList->FeedListName);
        }
    }
}

TEST_F(NavigationTreeTest, EveryActiveHorseHasANodeOfItsOwnWhateverItsName)
{
    // Keys are drawn at random, so the stable is built again and again: an archived namesake
    // never takes the active horse's node, and names differing in letter case are two nodes.
    for (int round = 0; round < 20; ++round) {
        auto stable = std::make_unique<TStable>(QStringLiteral("Barn %1").arg(round));
        // The archived horse is added ahead of its active namesake, so a search by name alone
        // could meet it first.
        THorse *archived = stable->AddHorse(THorse::Create(QStringLiteral("Bella")));
        archived->FArchived = true;
        // Holds the horses by address, not by name, because two names differ only in case and one
        // is shared with the archived horse.
        const std::set<const THorse *> active{stable->AddHorse(THorse::Create(QStringLiteral("Bella"))),
                                              stable->AddHorse(THorse::Create(QStringLiteral("Dancer"))),
                                              stable->AddHorse(THorse::Create(QStringLiteral("dancer")))};
        TStable *barn = tree.AddStableToTVAll(std::move(stable));
        QTreeWidgetItem *node = tree.FindStableNode(barn->StableName());
        ASSERT_NE(node, nullptr);
        // The feed list and three active horses; the archived one adds no node.
        ASSERT_EQ(node->childCount(), 4) << "round " << round;
        std::set<const THorse *> shown;
        for (int i = 1; i < node->childCount(); ++i) {
            const THorse *horse = tree.HorseOf(node->child(i));
            ASSERT_NE(horse, nullptr);
            EXPECT_EQ(node->child(i)->text(0), horse->HorseName);
            // Two nodes pointing at the same horse would leave fewer than three entries here and
            // fail the comparison after the loop.
            shown.insert(horse);
        }
        EXPECT_EQ(shown, active) << "round " << round;
    }
}

TEST_F(NavigationTreeTest, FreeNames)
{
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("My Stable12")));
    tree.AddGlobalFeedlist(List(QStringLiteral("Hay2")));
    // The name asked for, then the free name expected for a stable and for a feed list. In the
    // second row the 3 at the end is dropped before counting starts, so "Hay3" gives "Hay1". The
    // third keeps the case in which it was given.
    struct Case
    {
        QString given, stable, feedList;
    } cases[] = {
        {QStringLiteral("My Stable"), QStringLiteral("My Stable2"), QStringLiteral("My Stable1")},
        {QStringLiteral("Hay3"), QStringLiteral("Hay1"), QStringLiteral("Hay1")},
        {QStringLiteral("hay"), QStringLiteral("hay1"), QStringLiteral("hay1")},
    };
    // My Stable12 contains My Stable1 as a part, so it blocks it for a stable (not for a feed list).
    for (const Case &c : cases) {
        EXPECT_EQ(tree.GetFirstFreeStableName(c.given), c.stable) << c.given.toStdString();
        EXPECT_EQ(tree.GetFirstFreeFeedListName(c.given, {}, QStringLiteral("My feed list")), c.feedList)
            << c.given.toStdString();
    }
    // Names passed in are avoided along with those in the tree, ignoring case: HAY1 rules out 1,
    // the list Hay2 rules out 2, so 3 is the first free number.
    EXPECT_EQ(tree.GetFirstFreeFeedListName(QStringLiteral("Hay"), {QStringLiteral("HAY1")}, {}),
              QStringLiteral("Hay3"));
    // With an empty name the fallback is used as the base, and it gets a number even though
    // nothing else bears that name.
    EXPECT_EQ(tree.GetFirstFreeFeedListName({}, {}, QStringLiteral("My feed list")), QStringLiteral("My feed list1"));
}

// Unlike stables, top-level feed lists may share a name. Lookups then give the one added first,
// and they respect case, so a caller that wants to ignore case has to compare the collected names
// itself.
TEST_F(NavigationTreeTest, FeedListLookupsByNameAndCase)
{
    TFeedList *first = tree.AddGlobalFeedlist(List(QStringLiteral("Hay")));
    tree.AddGlobalFeedlist(List(QStringLiteral("Hay")));
    EXPECT_EQ(tree.GetFeedList(QStringLiteral("Hay")), first);
    EXPECT_EQ(tree.FeedListOf(tree.FindFeedListNode(QStringLiteral("Hay"))), first);
    EXPECT_EQ(tree.FindFeedListNode(QStringLiteral("HAY")), nullptr);
    QStringList names;
    tree.GetAllFeedListNames(names);
    EXPECT_TRUE(names.contains(QStringLiteral("HAY"), Qt::CaseInsensitive));
}

TEST_F(NavigationTreeTest, HorseNodesFollowTheStableAndLoseTheirHandleWhenRemoved)
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Barn"));
    // The pointer stays valid after the move below, which hands over the stable but does not move
    // the horse in memory.
    THorse *bess = stable->AddHorse(THorse::Create(QStringLiteral("Bess")));
    TStable *barn = tree.AddStableToTVAll(std::move(stable));
    QTreeWidgetItem *barnNode = tree.FindStableNode(QStringLiteral("Barn"));
    EXPECT_TRUE(tree.HasStableNode(*barn));
    THorse *adam = barn->AddHorse(THorse::Create(QStringLiteral("Adam")));
    tree.AddHorseNode(*barn, *adam, 26);
    // Puts the new node in its place by name: Adam, added last, comes before Bess and moves her to
    // child 2.
    tree.PlaceHorseNode(*barn, *adam);
    EXPECT_EQ(barnNode->child(1)->text(0), QStringLiteral("Adam"));
    EXPECT_EQ(tree.HorseOf(barnNode->child(2)), bess);
    EXPECT_EQ(tree.OwningStableOf(barnNode->child(2)), barn);
    // With the stable's feed list selected, both questions have an answer: the list itself and the
    // stable it belongs to.
    widget.setCurrentItem(barnNode->child(0));
    EXPECT_EQ(tree.SelectedStable(), barn);
    EXPECT_EQ(tree.SelectedFeedList(), barn->StableFeedList.get());
    tree.RemoveHorseNode(*bess);
    EXPECT_EQ(tree.HorseCount(), 1);
    QStringList search;
    tree.GetHorseSearchListForAllStables(search);
    // An entry is the horse's name, two spaces and the stable's name in brackets. Bess is missing
    // because her node was removed.
    EXPECT_EQ(search, QStringList{QStringLiteral("Adam  [Barn]")});
}

// A horse has one node at most: a second call to add it leaves the one it has, so that no node is
// left over, pointing at a freed horse, once the horse goes with its node.
TEST_F(NavigationTreeTest, AHorseAddedTwiceHasOneNodeThatGoesWithIt)
{
    TStable *barn = tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Barn")));
    THorse *star = barn->AddHorse(THorse::Create(QStringLiteral("Star")));
    tree.AddHorseNode(*barn, *star, 26);
    // Asks for a different picture, so the call is not a mere repeat; still no second node may
    // appear.
    tree.AddHorseNode(*barn, *star, 27);
    QTreeWidgetItem *barnNode = tree.FindStableNode(QStringLiteral("Barn"));
    EXPECT_EQ(barnNode->childCount(), 2) << "the stable feed list and one node of the horse";
    EXPECT_EQ(tree.HorseCount(), 1);
    tree.RemoveHorseNode(*star);
    // Compares addresses only and does not read through the pointer, so the check holds even if
    // the horse is gone.
    for (QTreeWidgetItem *node : tree.NodesInTreeOrder())
        EXPECT_NE(tree.HorseOf(node), star) << node->text(0).toStdString();
}

// An archived horse read from its exchange file stays in the archive; made active it has one node,
// and deleted it leaves none. The pictures are then drawn anew from every node, which reads each
// node's horse: a node left over would read the freed horse.
TEST_F(NavigationTreeTest, AnImportedArchivedHorseMadeActiveAndDeletedLeavesNoNode)
{
    TempDataRoot root;
    // Has to come before the export, so that the exchange file is written and read again below the
    // temporary root.
    UseTempKnownFolders(test.context.folders, root);
    auto made = std::make_unique<TStable>(QStringLiteral("Barn"));
    THorse *star = made->AddHorse(THorse::Create(QStringLiteral("Star")));
    // Archived before the stable enters the tree, so the horse gets no node to begin with.
    star->FArchived = true;
    TStable *barn = tree.AddStableToTVAll(std::move(made));
    ASSERT_TRUE(SaveAsExportFile(*star, true));
    // Counts the nodes instead of looking for one, so that a second node of the same horse shows
    // up as 2.
    const auto nodesOf = [this](const THorse *horse) {
        int count = 0;
        for (QTreeWidgetItem *node : tree.NodesInTreeOrder())
            count += tree.HorseOf(node) == horse ? 1 : 0;
        return count;
    };

    ASSERT_TRUE(ImportStableHorse(*barn, ExportImportFileName(*star)));
    // The name Star is still in use by the original, so the imported horse comes in as Star1.
    THorse *imported = barn->GetHorse(QStringLiteral("Star1"));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(barn->ArchivedHorseList(), (QStringList{"Star", "Star1"}));
    EXPECT_EQ(nodesOf(imported), 0);
    // Both horses are archived by now, and the count does not include archived ones.
    EXPECT_EQ(tree.HorseCount(), 0);

    ASSERT_TRUE(ReturnArchivedHorse(*barn, QStringLiteral("Star1")).result);
    EXPECT_EQ(nodesOf(imported), 1);
    // The pointer to the imported horse is not used from here on; the checks below go by count and
    // kind of node instead.
    ASSERT_TRUE(barn->DeleteHorse(QStringLiteral("Star1")));
    EXPECT_EQ(tree.HorseCount(), 0);
    tree.UpdatetvAllIconsVer3();
    // The original Star is still archived, so no node of a horse may be left at all.
    for (QTreeWidgetItem *node : tree.NodesInTreeOrder())
        EXPECT_EQ(tree.KindOf(node) == TNavigationTree::Kind::Horse, false) << node->text(0).toStdString();
}

} // namespace

// The tree finds the node of a list by the list's number, a top-level list's as a stable list's,
// as long as it shows the list; a list gone with its node, or with its stable, has none.
TEST_F(NavigationTreeTest, AFeedListsNodeIsFoundByTheListsNumberUntilTheNodeGoes)
{
    TFeedList *hay = tree.AddGlobalFeedlist(List(QStringLiteral("Hay list")));
    TFeedList *other = tree.AddGlobalFeedlist(List(QStringLiteral("Other list")));
    TStable *main = tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("Main")));
    // Same name as a list in the tree but never added, so only its number tells the two apart.
    const TFeedList notShown(QStringLiteral("Hay list"));
    // The numbers are copied out now, because the lists go with their nodes below and must not be
    // read after that.
    const quint64 hayID = hay->Serial.Value();
    const quint64 otherID = other->Serial.Value();
    const quint64 stableListID = main->StableFeedList->Serial.Value();

    EXPECT_EQ(tree.FeedListNode(hayID), tree.FindFeedListNode(QStringLiteral("Hay list")));
    EXPECT_EQ(tree.FeedListNode(otherID), tree.FindFeedListNode(QStringLiteral("Other list")));
    EXPECT_EQ(tree.FeedListNode(stableListID), tree.FindStableNode(QStringLiteral("Main"))->child(0));
    EXPECT_EQ(tree.FeedListNode(notShown.Serial.Value()), nullptr) << "a list of the same name is another list";

    tree.DeleteFeedListNode(tree.FeedListNode(hayID));
    EXPECT_EQ(tree.FindFeedListNode(QStringLiteral("Hay list")), nullptr);
    EXPECT_EQ(tree.FeedListNode(hayID), nullptr);
    // The stable's list was never deleted by itself; it must become unknown because its stable
    // goes.
    tree.DeleteStableNode(tree.FindStableNode(QStringLiteral("Main")));
    EXPECT_EQ(tree.FeedListNode(stableListID), nullptr);
    // Removing the other two entries leaves this one findable, until the tree is cleared.
    EXPECT_EQ(tree.FeedListNode(otherID), tree.FindFeedListNode(QStringLiteral("Other list")));

    tree.Clear();
    EXPECT_EQ(tree.FeedListNode(otherID), nullptr);
}
