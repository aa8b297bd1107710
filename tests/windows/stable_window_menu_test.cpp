/*
 * Opens a stable window inside the document area of a real main window and checks what reaches its
 * surroundings: the menu bar, the mail dialogs, the feed-list windows, the browser and the horse
 * files. The fixture wires one environment from fakes, then OpenInMain() points a stable at it,
 * asks the stable to show itself and waits for the window. Tests read the bar through BarMenus(),
 * fire entries through TriggerInBar() and compare what the fakes recorded. The fakes, the registry
 * and the window list are fixture members that the stables and windows hold by address, so their
 * declaration order matters.
 */
#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "horses/breed.h"
#include "horses/horse_xml.h"
#include "nutrition/fake_feed_list_windows.h"
#include "nutrition/feed_list_collection.h"
#include "support/fake_shell_windows.h"
#include "support/url_recorder.h"

#include "stable_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Feed-list windows that tell the new-feed page from the plain window.
class NewFeedRecordingWindows : public FakeFeedListWindows
{
public:
    void ShowNewFeedPage(TFeedList &list) override
    {
        // The number of feeds is taken at the moment of the call, so a feed added later does not
        // change the record. The kind must differ from "list", which the tests expect for a plain
        // opening.
        openings.push_back({QStringLiteral("new feed"), list.FeedListName, list.Count()});
    }
};

// Stable windows in the area of a main window, whose menu bar shows the stable menu of the active
// one; the shell's windows, the feed-list windows and the browser are recorded.
class StableWindowMenuTest : public StableWindowTest
{
protected:
    StableWindowMenuTest()
    {
        // The object name is what BarMenus() reports, so "miFile" is the bar's content whenever no
        // stable menu is shown.
        mainWindow.menuBar()->addMenu(QStringLiteral("File"))->setObjectName(QStringLiteral("miFile"));
        // The main window takes ownership of the area here; that is why the member is a raw
        // pointer without a delete.
        mainWindow.setCentralWidget(mdi);
        mainWindow.resize(1200, 900);
        // A child counts as visible only when its ancestors are shown, and the header test asks
        // its labels for isVisible().
        mainWindow.show();
        test.context.windows = &shellWindows;
        auto fjord = std::make_unique<TBreed>();
        // Giving the breed the very name the stable has preselected lets the header find it; the
        // alias for the active country is the name then displayed.
        fjord->GlobalName = stable->PreselectedBreedName();
        fjord->AddAlias(TPreferences::ActiveCountry(), QStringLiteral("Fjording & <Vestland>"));
        services.userData.breeds.AddBreed(std::move(fjord));
        // The user's quick feed list that the stable's is renewed from as the window opens.
        auto quick = std::make_shared<TFeedList>(stable->QuickFeedListName);
        // One feed, so the header must read "(1 FeedsTxt)" for the quick list.
        quick->Add(101, TFeedInfo(4, 0));
        services.userData.quickLists.AddFeedList(quick);
    }

    // Opens the stable's window in the main window's area. Callers check the result for null
    // before they use it.
    TfrmStableInfo *OpenInMain(TStable &shown)
    {
        services.attach(shown);
        // Set after attach(), so this window list is the one in force when the stable asks for its
        // window.
        shown.Services.Windows = &mainWindows;
        shown.ShowfrmStableInfo();
        WidgetDriver::WaitUntil([&] { return mainWindows.StableWindow(shown) != nullptr; });
        return mainWindows.StableWindow(shown);
    }

    // The menus of the bar, by object name.
    QStringList BarMenus() const
    {
        QStringList names;
        // An action that carries a menu is reported by the menu's name, since the tests set and
        // expect names on menus, not on their actions. The order is that of the bar.
        for (const QAction *action : mainWindow.menuBar()->actions())
            names << (action->menu() ? action->menu()->objectName() : action->objectName());
        return names;
    }

    // The entries of the menu by object name, a separator as "-".
    static QStringList Entries(const QMenu &menu)
    {
        QStringList names;
        // The separator is tested first, as it is known by its kind and not by a name. A submenu
        // gives one entry, and its own entries are read by a second call with that submenu.
        for (const QAction *action : menu.actions())
            names << (action->isSeparator() ? QStringLiteral("-")
                          : action->menu()  ? action->menu()->objectName()
                                            : action->objectName());
        return names;
    }

    // Triggers the entry of the stable menu shown in the bar.
    void TriggerInBar(const char *name)
    {
        // ASSERT macros need a function returning void and leave only this function, so after a
        // failure here the calling test goes on.
        for (QAction *action : mainWindow.menuBar()->actions())
            if (QMenu *menu = action->menu(); menu && menu->objectName() == QStringLiteral("miStable")) {
                // findChild() searches recursively, so entries of the horses submenu such as
                // "miStableExportHorse" are found from the top menu too.
                auto *entry = menu->findChild<QAction *>(QString::fromLatin1(name));
                ASSERT_NE(entry, nullptr) << name;
                // Checked before triggering, so that an entry the user could not choose fails by
                // name.
                ASSERT_TRUE(entry->isVisible() && entry->isEnabled()) << name;
                entry->trigger();
                return;
            }
        ADD_FAILURE() << "no stable menu in the bar for " << name;
    }

    FakeShellWindows shellWindows;
    NewFeedRecordingWindows feedLists;
    // Counts the calls of the callback handed to the window environment below.
    int menuBarChanges = 0;
    QMainWindow mainWindow;
    QMdiArea *mdi = new QMdiArea;
    // The registry and the window list are declared after the main window, so they are destroyed
    // before it takes the area down with it.
    TWindowRegistry mainRegistry{*mdi};
    StableWindowList mainWindows{
        mainRegistry,
        StableWindowEnvironment{[this] {
                                    // Evaluated at each call, so it gives the stable's name as it
                                    // is then, not as it was when the fixture was built.
                                    return QStringList{stable->StableName(), QStringLiteral("Other")};
                                },
                                &contacts, &feedLists, mainWindow.menuBar(), [this] { ++menuBarChanges; }}};
};

// Follows the bar through activation changes: one stable window, a foreign child window, two
// stable windows, and none. The checks directly after setActiveSubWindow() do not wait, so the bar
// has to change together with the activation.
TEST_F(StableWindowMenuTest, TheActiveStableWindowPutsItsMenuInTheBar)
{
    EXPECT_EQ(BarMenus(), QStringList{QStringLiteral("miFile")});
    TfrmStableInfo *window = OpenInMain(*stable);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(BarMenus(), (QStringList{QStringLiteral("miFile"), QStringLiteral("miStable")}));
    EXPECT_GT(menuBarChanges, 0) << "the shell gives the bar's menus their mnemonics";
    // The stable's name as the user typed it: "&" is no mnemonic.
    EXPECT_EQ(window->MenuStable()->title(), QStringLiteral("North && <Sør>"));
    EXPECT_EQ(Entries(*window->MenuStable()),
              (QStringList{"miStableEmail", "miStableHelp", "-", "miStableFeedlist", "miNewStableFeed", "-",
                           "miStableHorses", "-"}));
    auto *horses = window->MenuStable()->findChild<QMenu *>(QStringLiteral("miStableHorses"));
    ASSERT_NE(horses, nullptr);
    EXPECT_EQ(Entries(*horses), (QStringList{"miStableCreateHorse", "miStableImportHorse", "miStableExportHorse"}));

    // Another child window in front: the bar shows the main window's menus alone.
    auto *other = mdi->addSubWindow(new QWidget);
    other->show();
    mdi->setActiveSubWindow(other);
    EXPECT_EQ(BarMenus(), QStringList{QStringLiteral("miFile")});
    // The area activates subwindows, not their content; the stable window's parent widget is the
    // QMdiSubWindow around it.
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
    EXPECT_EQ(BarMenus(), (QStringList{QStringLiteral("miFile"), QStringLiteral("miStable")}));

    // Of two stable windows only the active one's menu.
    auto second = FilledStable();
    second->SetStableName(QStringLiteral("Second"));
    TfrmStableInfo *secondWindow = OpenInMain(*second);
    ASSERT_NE(secondWindow, nullptr);
    ASSERT_EQ(BarMenus().count(QStringLiteral("miStable")), 1);
    // Both stable menus have the object name "miStable", so the count alone cannot tell whose menu
    // it is. The action identifies it.
    EXPECT_TRUE(mainWindow.menuBar()->actions().contains(secondWindow->MenuStable()->menuAction()));
    secondWindow->parentWidget()->close();
    WidgetDriver::WaitUntil([&] { return mainWindows.StableWindow(*second) == nullptr; });
    // The plain child window is still open as well, so the first stable window is activated
    // explicitly and not left to the area's choice.
    mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
    EXPECT_TRUE(mainWindow.menuBar()->actions().contains(window->MenuStable()->menuAction()));

    // No stable window left: no stable menu.
    mdi->closeAllSubWindows();
    // Closed subwindows leave the list through the event loop, hence the wait before the bar is
    // read.
    WidgetDriver::WaitUntil([&] { return mdi->subWindowList().isEmpty(); });
    EXPECT_EQ(BarMenus(), QStringList{QStringLiteral("miFile")});
}

// Reaches the mail, feed-list and help commands both by menu entry and by page button, then
// compares the recorded calls in the order they were made.
TEST_F(StableWindowMenuTest, MenuEntriesAndPageButtonsActOnTheStable)
{
    TfrmStableInfo *window = OpenInMain(*stable);
    ASSERT_NE(window, nullptr);
    // Must exist before the first help command, so that its address is recorded.
    UrlRecorder browser({QStringLiteral("http"), QStringLiteral("https")});
    const QString feedListName = stable->StableFeedList->FeedListName;
    const int feeds = stable->StableFeedList->Count();

    TriggerInBar("miStableEmail");
    WidgetDriver::Find<QPushButton>(*window, "btnEmailStableinfo")->click();
    // One dialog from the menu entry and one from the button, both for the same stable and without
    // a file attached.
    ASSERT_EQ(shellWindows.mailDialogs.size(), 2u);
    for (const auto &mail : shellWindows.mailDialogs) {
        EXPECT_EQ(mail.stable, stable.get());
        EXPECT_TRUE(mail.attachment.isEmpty());
    }

    TriggerInBar("miStableFeedlist");
    WidgetDriver::Find<QPushButton>(*window, "btnShowStableFeedList")->click();
    TriggerInBar("miNewStableFeed");
    ASSERT_EQ(feedLists.openings.size(), 3u);
    const QString kinds[] = {QStringLiteral("list"), QStringLiteral("list"), QStringLiteral("new feed")};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(feedLists.openings[i].kind, kinds[i]);
        EXPECT_EQ(feedLists.openings[i].listName, feedListName);
        // The new-feed page is recorded with the unchanged count too: opening it adds no feed to
        // the list by itself.
        EXPECT_EQ(feedLists.openings[i].lines, feeds);
    }

    TriggerInBar("miStableHelp");
    WidgetDriver::Find<QPushButton>(*window, "btnModelStableHelp")->click();
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0].toString(), TPreferences::TiskelManualPath() + QStringLiteral("/3stable"));
    // The two help commands lead to different pages of the manual, the menu to the stable's and
    // the button to the model horses'.
    EXPECT_EQ(browser.opened[1].toString(), TPreferences::TiskelManualPath() + QStringLiteral("/3horses/3modelhorses"));

    EXPECT_EQ(WidgetDriver::Find<QPushButton>(*window, "btnEmailStableinfo")->text(),
              QStringLiteral("EmailTxt StableTxt"));
    EXPECT_EQ(WidgetDriver::Find<QPushButton>(*window, "btnShowStableFeedList")->text(), QStringLiteral("FeedListTxt"));
}

TEST_F(StableWindowMenuTest, TheHeaderTellsTheFeedListsAndThePreselectedBreed)
{
    TfrmStableInfo *window = OpenInMain(*stable);
    ASSERT_NE(window, nullptr);
    auto *update = WidgetDriver::Find<QLabel>(*window, "lblStableAndFeedListUpdate");
    auto *counts = WidgetDriver::Find<QLabel>(*window, "lblFeedListNumberOfFeeds");
    ASSERT_TRUE(update && counts);
    EXPECT_EQ(update->text(),
              QStringLiteral("UpdatedTxt: ") + ShortDateText(stable->StableFeedList->LastUpdated())
                  + QStringLiteral(".   PreselectedBreedTxt: Fjording & <Vestland>"));
    const QString listName = stable->StableFeedList->FeedListName;
    const int feeds = stable->StableFeedList->Count();
    // arg() binds to the literal alone, before the list's name is put in front, so a percent sign
    // in the name could not be taken for a placeholder.
    EXPECT_EQ(counts->text(),
              listName + QStringLiteral(" (%1 FeedsTxt).  -  QuickFeedListTxt: Quick & easy (1 FeedsTxt)").arg(feeds));
    // Names are shown as they were typed, never read as markup.
    EXPECT_EQ(update->textFormat(), Qt::PlainText);
    EXPECT_EQ(counts->textFormat(), Qt::PlainText);
    EXPECT_TRUE(update->isVisible() && counts->isVisible());

    // A feed added in the feed-list window and no preselected breed: the window shows it when it
    // comes to the front again.
    stable->StableFeedList->Add(-7, TFeedInfo(0, 0));
    stable->FPreSelectedBreedGlobalName.clear();
    // The list and its name are both taken away, so neither is left for the header to show.
    stable->SetQuickFeedList(nullptr);
    stable->QuickFeedListName.clear();
    // Called directly in place of a real activation. Both optional parts must vanish together with
    // their separators, and the count goes up by the one feed added.
    window->FormActivate();
    EXPECT_EQ(update->text(), QStringLiteral("UpdatedTxt: ") + ShortDateText(stable->StableFeedList->LastUpdated()));
    EXPECT_EQ(counts->text(), listName + QStringLiteral(" (%1 FeedsTxt)").arg(feeds + 1));
}

// Sends one archived horse through export, deletion and import, and checks that its archived state
// survives the file.
TEST_F(StableWindowMenuTest, AnArchivedHorseGoesOutAndComesBackIntoTheArchive)
{
    TfrmStableInfo *window = OpenInMain(*stable);
    ASSERT_NE(window, nullptr);
    auto *pages = WidgetDriver::Find<QTabWidget>(*window, "pcForm");
    // Needs a filled stable with at least one archived horse; front() on an empty list is
    // undefined.
    const QString archived = stable->ArchivedHorseList().front();
    pages->setCurrentWidget(WidgetDriver::Find<QWidget>(*window, "tsArchive"));
    auto *list = WidgetDriver::Find<QListWidget>(*window, "lbArchivedHorses");
    list->setCurrentItem(list->findItems(archived, Qt::MatchExactly).front());
    // Worked out while the horse still exists, as the name is needed again after the deletion.
    const QString file = ExportImportFileName(*stable->GetHorse(archived));

    TriggerInBar("miStableExportHorse");
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(test.prompter.toldUser(file));

    // The horse gone from the stable, its file brings it back into the archive, not the tree.
    stable->DeleteHorse(archived);
    // The horse was deleted behind the window's back, so its lists are brought up to date by hand
    // before the import.
    window->UpdateHorseLists();
    ASSERT_FALSE(stable->HasHorse(archived));
    // The answer to the file dialog has to be in place before the entry is triggered.
    test.prompter.expectFilesToOpen(QStringLiteral("SearchHorseObjectFileTxt"), {file});
    TriggerInBar("miStableImportHorse");
    ASSERT_TRUE(stable->HasHorse(archived));
    EXPECT_TRUE(stable->GetHorse(archived)->IsArchived());
    EXPECT_TRUE(stable->ArchivedHorseList().contains(archived));
    EXPECT_FALSE(services.tree.texts().contains(archived));
    auto *tree = WidgetDriver::Find<QTreeWidget>(*window, "tvActiveHorses");
    // Searched recursively, because a horse may sit below another node of the tree.
    EXPECT_TRUE(tree->findItems(archived, Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
    pages->setCurrentWidget(WidgetDriver::Find<QWidget>(*window, "tsArchive"));
    // Exactly one entry: the import neither loses the horse nor lists it twice.
    EXPECT_EQ(list->findItems(archived, Qt::MatchExactly).size(), 1);
}

} // namespace
