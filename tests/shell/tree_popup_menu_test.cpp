// The navigation tree's popup menu through the real menu of the main window's tree.
#include "tree_commands_fixture.h"

#include "nutrition/feed_list.h"
#include "support/drawn_pictures.h"

#include <QAction>
#include <QMenu>

namespace {

using Item = TTreePopupItem;

// Drives one popup menu that serves the whole tree and checks what it offers over a node, how its
// actions look and what choosing one does. The helper prepares the menu for a node and collects
// the visible actions, and the tests then read caption, enabled state and picture from those same
// actions. As the menu is reused, each preparation has to undo what the previous node hid. The
// later tests go further, running commands through the fixture or sending a context menu request
// to the tree.
class TreePopupMenuTest : public TreeCommandsTest
{
protected:
    // The visible items' object names, in menu order.
    QStringList shownFor(QTreeWidgetItem *node)
    {
        popup->pop_tvAllPopup(node);
        QStringList shown;
        for (QAction *action : popup->Menu().actions())
            if (action->isVisible())
                shown << action->objectName();
        return shown;
    }
};

TEST_F(TreePopupMenuTest, EachNodeOffersTheCommandsOfItsKind)
{
    auto ordinary = std::make_unique<TFeedList>(QStringLiteral("Hay list"));
    // The tree takes ownership here, so the list is later found again by its name instead of
    // through this pointer.
    tree().AddGlobalFeedlist(std::move(ordinary));
    // The test relies on the two special lists being the first top-level nodes; the asserts below
    // stop it if that order changes.
    QTreeWidgetItem *guaranty = tvAll().topLevelItem(0);
    QTreeWidgetItem *ownFeeds = tvAll().topLevelItem(1);
    ASSERT_TRUE(tree().FeedListOf(guaranty)->IsGuarantyFeedList);
    ASSERT_TRUE(tree().FeedListOf(ownFeeds)->IsUserFeedList);
    // These are all the commands of an ordinary list, not of the menu: moving, importing a horse
    // and resetting are absent.
    const QStringList all{"popShowItem",  "popDeleteItem", "popRenameItem",
                          "popEmailItem", "popCopyObject", "popMakeExportFile"};
    struct Case
    {
        const char *what;
        QTreeWidgetItem *node;
        // Compared as a list, so a changed menu order fails just as a missing command does.
        QStringList shown;
    } cases[] = {
        {"stable",
         stableNode(main),
         {"popShowItem", "popDeleteItem", "popRenameItem", "popEmailItem", "popMakeExportFile",
          "popImportExternalHorseToStable", "popResetObjectProperties"}},
        {"horse",
         horseNode(main, QStringLiteral("Bess")),
         {"popShowItem", "popDeleteItem", "popRenameItem", "popEmailItem", "popCopyObject", "popMakeExportFile",
          "popMoveObject"}},
        {"guaranty list", guaranty, {"popShowItem"}},
        {"own-feeds list", ownFeeds, {"popShowItem"}},
        {"stable feed list", stableNode(main)->child(0), {"popShowItem", "popEmailItem", "popMakeExportFile"}},
        {"ordinary list", tree().FindFeedListNode(QStringLiteral("Hay list")), all},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shownFor(c.node), c.shown);
        EXPECT_EQ(tvAll().currentItem(), c.node) << "the node becomes the selected one";
    }
    // A guaranty list hides rename; the horse asked for next offers it again.
    shownFor(guaranty);
    EXPECT_FALSE(popup->Item(Item::Rename)->isVisible());
    shownFor(horseNode(main, QStringLiteral("Bess")));
    EXPECT_TRUE(popup->Item(Item::Rename)->isVisible());
    EXPECT_EQ(popup->Item(Item::Rename)->text(), QStringLiteral("Rename: Bess"));
    EXPECT_EQ(popup->Item(Item::MoveObject)->text(), QStringLiteral("Move: Bess"));
}

// Every command the popup offers, over each kind of node, shows a picture: a
// command without one would be an empty line in the menu.
TEST_F(TreePopupMenuTest, EveryOfferedCommandShowsAPicture)
{
    tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    // The guaranty and own-feeds lists are left out: their single command, popShowItem, is offered
    // by these nodes too.
    const std::pair<const char *, QTreeWidgetItem *> nodes[] = {
        {"stable", stableNode(main)},
        {"horse", horseNode(main, QStringLiteral("Bess"))},
        {"stable feed list", stableNode(main)->child(0)},
        {"ordinary list", tree().FindFeedListNode(QStringLiteral("Hay list"))},
    };
    for (const auto &[what, node] : nodes) {
        SCOPED_TRACE(what);
        // With no visible command the loop below would check nothing and still pass.
        ASSERT_FALSE(shownFor(node).isEmpty());
        for (QAction *command : popup->Menu().actions()) {
            if (command->isVisible()) {
                EXPECT_TRUE(ShowsSomething(DrawnIcon(command->icon())))
                    << command->objectName().toStdString() << " shows no picture";
            }
        }
    }
}

TEST_F(TreePopupMenuTest, ResetIsChosenOnlyOnAStableThatIsNotNormalAndMakesItNormal)
{
    shownFor(stableNode(main));
    EXPECT_FALSE(popup->Item(Item::ResetObjectProperties)->isEnabled());
    // The fields are set directly, so the node's icon has to be renewed by hand before its index
    // is read.
    main->FStableType = TStableType::stModelStable;
    main->FIsModelHorseStable = true;
    tree().UpdatetvAllIconsVer3();
    EXPECT_EQ(tree().ImageIndexOf(stableNode(main)), 25);
    runItem(stableNode(main), Item::ResetObjectProperties);
    EXPECT_EQ(main->StableType(), TStableType::stNormalStable);
    EXPECT_EQ(tree().ImageIndexOf(stableNode(main)), 24);
    // One refresh comes from shownFor, two from runItem: its popup and the reset itself.
    EXPECT_EQ(refreshes, 3) << "each popup and the command renew the command states";
}

TEST_F(TreePopupMenuTest, ARightClickSelectsTheNodeAndOpensThePopup)
{
    // A node under a collapsed parent has no visible rectangle, which would leave no point to
    // click.
    tvAll().expandAll();
    QTreeWidgetItem *bess = horseNode(main, QStringLiteral("Bess"));
    const QPoint at = tvAll().visualItemRect(bess).center();
    bool shown = false;
    // Registered before the request, so that the menu is caught and closed once it opens;
    // comparing addresses proves that it is the tree's own popup.
    WidgetDriver::AnswerNextModal<QMenu>([this, &shown](QMenu &menu) {
        shown = &menu == &popup->Menu();
        menu.close();
    });
    Q_EMIT tvAll().customContextMenuRequested(at);
    EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return shown; }));
    EXPECT_EQ(tvAll().currentItem(), bess);
    EXPECT_TRUE(popup->Item(Item::MoveObject)->isVisible());
}

TEST_F(TreePopupMenuTest, ShowOpensTheWindowOfTheNodesObject)
{
    runItem(horseNode(main, QStringLiteral("Rosa")), Item::Show);
    EXPECT_TRUE(horseWindows->IsHorseWindowOpen(*main->GetHorse(QStringLiteral("Rosa"))));
    runItem(stableNode(hilltop), Item::Show);
    EXPECT_TRUE(stableWindows->IsStableWindowOpen(*hilltop));
    // Showing Rosa earlier opened her own window, not that of the stable she belongs to.
    EXPECT_FALSE(stableWindows->IsStableWindowOpen(*main));
}

} // namespace
