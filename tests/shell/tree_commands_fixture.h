/*
 * Sets up a booted program with its main window, tree, object windows and popup menu, so that a
 * test can give a tree command as a user would and then look at nodes, windows, files and
 * messages. SetUp builds the parts in the order in which they need one another, starts the main
 * form and adds the two stables last. The tests reach a command mostly through runItem, which
 * sends it through the popup menu. The helpers look nodes up by name at each call, because a
 * command may move, rename or delete them. Questions and messages go through the scripted
 * prompter, which has to be given its answers before the command runs.
 */
#pragma once

#include "boot_fixture.h"

#include "bench/generated_user_data.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/stable.h"
#include "presentation/change_notifier.h"
#include "presentation/stable_horse_services.h"
#include "shell/mail_hand_off.h"
#include "shell/main_form.h"
#include "shell/navigation_tree.h"
#include "shell/shell.h"
#include "shell/start_of_work.h"
#include "shell/tree_commands.h"
#include "shell/tree_popup_menu.h"
#include "support/widget_driver.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window_registry.h"
#include "windows/horse/horse_window_registry.h"
#include "windows/stable_window_list.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QTreeWidget>
#include <memory>

// True for a folder as well as for a file, so it cannot tell whether a file stands where a test
// has put a folder.
inline bool Exists(const QString &path)
{
    return QFileInfo::exists(path);
}

// The names of the stable's active horses, sorted.
inline QStringList HorseNames(const TStable *stable)
{
    QStringList names = stable->ActiveHorseList();
    // The default sort minds letter case and puts capitals first: "BESS" comes before "Bess1", as
    // 'E' is less than 'e'. Expected lists have to be written in that order.
    names.sort();
    return names;
}

// The main window after Start on an empty user, with the object windows, the tree commands and
// the tree's popup menu as the program wires them, and two stables: Main with Bess and Rosa,
// Hilltop with BESS.
class TreeCommandsTest : public BootFixture
{
protected:
    void SetUp() override
    {
        goOffline();
        ASSERT_EQ(runBoot(), BootStatus::Completed);
        prompter.clearMessages();
        // Set on the preferences after the boot and before StartMainForm below, so the start of
        // the main form already finds it.
        shell.VandrelClasses->UserPreferences()->DisableFeedUpdateFromVarnok = true;
        mainform = std::make_unique<Tmainform>(shell);
        mainform->ApplyBoot();
        QMdiArea &area = *mainform->MdiArea();
        // tvAll() reads through mainform, so the form has to exist by now.
        work = std::make_unique<TStartOfWork>(shell, *mainform, tvAll(), &area, &http);
        // The callback asks for the tree only when it is called, so it follows whatever the tree
        // holds by then.
        horseStables = std::make_unique<TStableHorseServices>(
            [this](const THorse &horse) { work->Tree().SelectHorseNode(horse); });
        windowRegistry = std::make_unique<TWindowRegistry>(area);
        horseWindows = std::make_unique<THorseWindowRegistry>(*windowRegistry, horseStables.get(), &changes);
        stableWindows = std::make_unique<StableWindowList>(*windowRegistry,
                                                           StableWindowEnvironment{[this] {
                                                                                       // The names are read at each call and not once here:
                                                                                       // the two stables join the tree only at the end of
                                                                                       // SetUp.
                                                                                       QStringList names;
                                                                                       tree().GetStableNames(names);
                                                                                       return names;
                                                                                   },
                                                                                   &shell.Contacts},
                                                           &changes);
        feedListWindows = std::make_unique<TFeedListWindowRegistry>(*windowRegistry, &changes);
        // The windows are handed over as plain pointers; the fixture goes on owning them.
        work->SetWindows({.Horses = horseWindows.get(),
                          .Stables = stableWindows.get(),
                          .FeedLists = feedListWindows.get(),
                          .Changes = &changes,
                          .OpenHorseWorkingFiles = {}});
        TTreeCommandServices services = TreeCommandServices(*work, shell);
        services.Mail = &mail;
        // Here a request to renew the command states is only counted. The test of those states
        // builds a TShellCommands of its own.
        services.RefreshCommandStates = [this] { ++refreshes; };
        commands = std::make_unique<TTreeCommands>(
            tree(),
            TTreeCommandWindows{horseWindows.get(), stableWindows.get(), feedListWindows.get(), windowRegistry.get()},
            std::move(services));
        ConnectTreeCommands(*commands, *mainform);
        popup = std::make_unique<TTreePopupMenu>(*commands, tvAll());
        ASSERT_TRUE(work->StartMainForm());
        // Drops what the start itself told, as some tests count the messages or expect none.
        prompter.clearMessages();
        mainform->show();
        main = addStable(QStringLiteral("Main"), {QStringLiteral("Bess"), QStringLiteral("Rosa")});
        hilltop = addStable(QStringLiteral("Hilltop"), {QStringLiteral("BESS")});
    }

    void TearDown() override
    {
        mainform->MdiArea()->closeAllSubWindows();
        // A window a test leaves open on purpose stays; the others are deleted.
        WidgetDriver::WaitUntil([this] { return mainform->MdiArea()->subWindowList().isEmpty(); });
        // Stopped before the members are destroyed, so that no tick comes in between.
        work->AutosaveTimer().stop();
    }

    // The tree takes over the stable. The returned pointer is good only until the stable is
    // deleted.
    TStable *addStable(const QString &name, const QStringList &horses)
    {
        auto stable = std::make_unique<TStable>(name);
        stable->InitializeMealhours();
        stable->InitializeFeedListWithGuarantyFeeds();
        int index = 1;
        for (const QString &horseName : horses) {
            auto horse = bench::MakeUserHorse(0, index++, bench::UserDataShape{1, 1, 0, 1}, 0);
            // Name and archive flag are set before AddHorse, so the stable gets the horse under
            // its final name and as an active one.
            horse->HorseName = horseName;
            horse->FArchived = false;
            stable->AddHorse(std::move(horse));
        }
        return tree().InsertStable(std::move(stable));
    }

    // The main window's child windows are all closed and deleted.
    bool childWindowsGone()
    {
        return WidgetDriver::WaitUntil([this] { return mainform->MdiArea()->subWindowList().isEmpty(); });
    }

    QTreeWidget &tvAll() { return *mainform->TreeView(); }
    TNavigationTree &tree() { return work->Tree(); }
    QTreeWidgetItem *stableNode(const TStable *stable) { return tree().FindStableNode(stable->StableName()); }
    QTreeWidgetItem *horseNode(const TStable *stable, const QString &name)
    {
        return tree().FindHorseNode(stableNode(stable), name);
    }
    // Selects the node as a right-click does and runs the popup's item.
    void runItem(QTreeWidgetItem *node, TTreePopupItem item)
    {
        // A fatal assertion in this helper leaves only runItem; the calling test goes on after it.
        ASSERT_NE(node, nullptr);
        // Has to come before the item is read: the popup sets its items up for this node.
        popup->pop_tvAllPopup(node);
        QAction *action = popup->Item(item);
        // A disabled action ignores trigger(), so without this check a command that is switched
        // off would pass for one that changed nothing.
        ASSERT_TRUE(action->isVisible() && action->isEnabled()) << action->objectName().toStdString();
        action->trigger();
    }
    // A report of the horse (number 3, today) in its stable's report folder.
    QString writeReport(const THorse &horse)
    {
        // The path depends on the horse's name, so the same call after a rename gives another
        // file.
        const QString path = PathHorseInfoFileName(horse, 3);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
        return path;
    }
    // Looked up by name each time. A test that renames Bess has to keep the pointer it got before.
    THorse *bess() { return main->GetHorse(QStringLiteral("Bess")); }

    // Members are destroyed from the last to the first: the menu and the commands go before the
    // window registries, and these before work and mainform.
    std::unique_ptr<Tmainform> mainform;
    std::unique_ptr<TStartOfWork> work;
    std::unique_ptr<TStableHorseServices> horseStables;
    TChangeNotifier changes;
    std::unique_ptr<TWindowRegistry> windowRegistry;
    std::unique_ptr<THorseWindowRegistry> horseWindows;
    std::unique_ptr<StableWindowList> stableWindows;
    std::unique_ptr<TFeedListWindowRegistry> feedListWindows;
    std::unique_ptr<TTreeCommands> commands;
    std::unique_ptr<TTreePopupMenu> popup;
    TMailByHand mail;
    int refreshes = 0;
    // Not owned: the tree holds both stables, and a test that deletes one must not use its pointer
    // afterwards.
    TStable *main = nullptr;
    TStable *hilltop = nullptr;
};
