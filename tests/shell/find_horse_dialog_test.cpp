/*
 * Drives the find window the way a user does, with typed text and emitted list signals, and checks
 * which lines it lists and what a chosen line opens. A line that still stands for a horse or
 * stable opens that one's window and closes the find window; a stale line leaves it open.
 * openFindWindow must run first in a test, because it sets the finder that the other helpers read.
 */
#include "tree_commands_fixture.h"

#include "shell/find_horse_dialog.h"
#include "shell/find_horse_source.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {

using WidgetDriver::Find;

// The find window over the tree of Main (Bess, Rosa), Hilltop (BESS) and North (Dolly, A[1]).
class FindHorseDialogTest : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        TreeCommandsTest::SetUp();
        north = addStable(QStringLiteral("North"), {QStringLiteral("Dolly"), QStringLiteral("A[1]")});
        north->GetHorse(QStringLiteral("Dolly"))->HorseOwner = QStringLiteral("Ann");
    }

    // A find window in the child-window area, as the search command makes it.
    TfrmFindHorse_Child *openFindWindow()
    {
        auto *window = new TfrmFindHorse_Child(FindHorseSourceOf(*work));
        // The delete attribute goes on the sub-window that addSubWindow returns. Closing that one
        // destroys the find window inside it, which is what turns finder null.
        mainform->MdiArea()->addSubWindow(window)->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        finder = window;
        return window;
    }

    QStringList listed(const char *list)
    {
        QStringList texts;
        auto *widget = Find<QListWidget>(*finder, list);
        for (int row = 0; row < widget->count(); ++row)
            texts << widget->item(row)->text();
        return texts;
    }

    // Types in the horse search box; Enter opens the only line.
    void typeHorse(const QString &text, bool enter = false)
    {
        WidgetDriver::TypeText(Find<QLineEdit>(*finder, "edHorseNameSearch"), text, enter);
    }

    // Waits instead of checking at once, because Qt deletes a window closed with WA_DeleteOnClose
    // later, from the event loop.
    bool findWindowGone()
    {
        return WidgetDriver::WaitUntil([this] { return finder.isNull(); });
    }

    TStable *north = nullptr;
    QPointer<TfrmFindHorse_Child> finder;
};

TEST_F(FindHorseDialogTest, TypingFiltersTheHorsesAndEnterOpensTheOnlyOne)
{
    openFindWindow();
    EXPECT_EQ(listed("lbFindHorse").size(), 5);
    // The text is matched without regard to case and against the whole line: "nor" is in neither
    // horse's name, only in "[North]". A[1] comes first although Dolly was added before it.
    typeHorse(QStringLiteral("nor"));
    EXPECT_EQ(listed("lbFindHorse"), (QStringList{QStringLiteral("A[1]  [North]"), QStringLiteral("Dolly  [North]")}));
    typeHorse(QStringLiteral("norx"));
    EXPECT_EQ(listed("lbFindHorse").size(), 2) << "no match keeps the list";
    typeHorse(QStringLiteral("Dolly"), true);

    THorse *dolly = north->GetHorse(QStringLiteral("Dolly"));
    EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return horseWindows->IsHorseWindowOpen(*dolly); }));
    EXPECT_EQ(tvAll().currentItem(), horseNode(north, QStringLiteral("Dolly")));
    EXPECT_TRUE(findWindowGone());
}

TEST_F(FindHorseDialogTest, AHorseWhoseNameHoldsBracketsOpensByItsLine)
{
    openFindWindow();
    // The bracket is left open on purpose: as a regular expression "A[1" would be invalid, so this
    // passes only if the text is taken literally.
    typeHorse(QStringLiteral("A[1"));
    ASSERT_EQ(listed("lbFindHorse"), QStringList{QStringLiteral("A[1]  [North]")});
    auto *list = Find<QListWidget>(*finder, "lbFindHorse");
    Q_EMIT list->itemDoubleClicked(list->item(0));

    THorse *horse = north->GetHorse(QStringLiteral("A[1]"));
    ASSERT_NE(horse, nullptr);
    EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return horseWindows->IsHorseWindowOpen(*horse); }));
    EXPECT_TRUE(findWindowGone());
}

TEST_F(FindHorseDialogTest, AStableIsFoundByNameAndByOwner)
{
    north->FStableOwner = QStringLiteral("Carl");
    openFindWindow();
    WidgetDriver::TypeText(Find<QLineEdit>(*finder, "edStableNameSearch"), QStringLiteral("hi"), false);
    EXPECT_EQ(listed("lbFindStables"), QStringList{QStringLiteral("Hilltop")});

    // An owner's horses and stables are listed on choosing the owner.
    auto *horseOwners = Find<QComboBox>(*finder, "cbHorseOwners");
    ASSERT_GE(horseOwners->findText(QStringLiteral("Ann")), 0);
    horseOwners->setCurrentIndex(horseOwners->findText(QStringLiteral("Ann")));
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the test emits
    // it.
    Q_EMIT horseOwners->activated(horseOwners->currentIndex());
    EXPECT_EQ(listed("lbOwnerHorses"), QStringList{QStringLiteral("Dolly  [North]")});
    auto *owners = Find<QComboBox>(*finder, "cbStableOwners");
    // With a single entry, index 0 below can only be the owner set on North.
    ASSERT_EQ(owners->count(), 1);
    Q_EMIT owners->activated(0);
    EXPECT_EQ(listed("lbStablesOwnedBySelectedOwner"), QStringList{QStringLiteral("North")});
    auto *stables = Find<QListWidget>(*finder, "lbStablesOwnedBySelectedOwner");
    Q_EMIT stables->itemDoubleClicked(stables->item(0));
    EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return stableWindows->StableWindow(*north) != nullptr; }));
    EXPECT_TRUE(findWindowGone());
}

// The window stays open while the user works in the tree: a line whose horse went meanwhile opens
// nothing, says so, and the lists show what the tree holds now.
TEST_F(FindHorseDialogTest, ALineWhoseHorseWentMeanwhileIsToldAndListedNoMore)
{
    const struct
    {
        const char *what;
        // The lambdas read north when they are called, so they act on the stable made anew in each
        // round.
        std::function<void()> remove;
    } cases[] = {
        {"node removed", [this] { tree().RemoveHorseNode(*north->GetHorse(QStringLiteral("Dolly"))); }},
        {"horse deleted", [this] { north->DeleteHorse(QStringLiteral("Dolly")); }},
        {"stable deleted", [this] { tree().DeleteStableNode(stableNode(north)); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each round needs a North that has Dolly. The first removes the stable from SetUp, the
        // later ones what the round before left of it.
        if (QTreeWidgetItem *node = tree().FindStableNode(QStringLiteral("North")))
            tree().DeleteStableNode(node);
        north = addStable(QStringLiteral("North"), {QStringLiteral("Dolly"), QStringLiteral("A[1]")});
        prompter.clearMessages();
        openFindWindow();
        typeHorse(QStringLiteral("Dolly"));
        auto *list = Find<QListWidget>(*finder, "lbFindHorse");
        ASSERT_EQ(list->count(), 1);
        // The text is copied before the double-click, as the refresh of the list may delete the
        // item.
        const QString line = list->item(0)->text();
        c.remove();
        Q_EMIT list->itemDoubleClicked(list->item(0));
        // The condition never holds, so this only lets events run for a moment; a window opened or
        // closed late would show in the checks below.
        WidgetDriver::WaitUntil([] { return false; }, 5);
        ASSERT_FALSE(finder.isNull());
        EXPECT_EQ(horseWindows->OpenWindowCount(), 0);
        EXPECT_TRUE(prompter.toldUser(line + QStringLiteral(": Not found")));
        EXPECT_TRUE(listed("lbFindHorse").filter(QStringLiteral("Dolly")).isEmpty());
        finder->parentWidget()->close();
        ASSERT_TRUE(findWindowGone());
    }
}

TEST_F(FindHorseDialogTest, WithoutHorsesTheWindowSaysASearchIsImpossible)
{
    for (TStable *stable : {main, hilltop, north})
        tree().DeleteStableNode(stableNode(stable));
    openFindWindow();
    // isVisible is true only when the parents are shown too, so this relies on the show in
    // openFindWindow.
    EXPECT_TRUE(Find<QLabel>(*finder, "lblErrorNoHorses")->isVisible());
    EXPECT_FALSE(Find<QTabWidget>(*finder, "pcSearch")->isVisible());
}

} // namespace
