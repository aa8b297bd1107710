// The tree commands on the main window's tree: copy, rename, export, import, delete and the keeping
// of open windows.
#include "tree_commands_fixture.h"

#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "horses/horse_groups.h"
#include "horses/horse_report_files.h"
#include "horses/horse_xml.h"
#include "nutrition/feed_list.h"
#include "presentation/horse_group_rules.h"
#include "shell/move_horse_dialog.h"
#include "windows/horse/horse_window.h"
#include "windows/stable_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidgetItemIterator>

namespace {

using Item = TTreePopupItem;

// Gives the tests in the unnamed namespace a suite name of their own, apart from the two
// TreeCommandsTest tests at the end.
class TreeCommands : public TreeCommandsTest
{
};

TEST_F(TreeCommands, CopyGivesTheHorseAFreeNameAndOpensItsWindow)
{
    runItem(horseNode(main, QStringLiteral("Bess")), Item::CopyObject);
    // Main has no copy of Bess yet, so the first number, 1, is free.
    THorse *copy = main->GetHorse(QStringLiteral("Bess_Copy1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(horseNode(main, QStringLiteral("Bess_Copy1")), nullptr);
    EXPECT_TRUE(horseWindows->IsHorseWindowOpen(*copy));
    // The ration goes with the copy; the number of its lines is compared.
    EXPECT_EQ(copy->FeedList()->Count(), bess()->FeedList()->Count());
    // A copy of the copy keeps one "_Copy" and takes the next number.
    runItem(horseNode(main, QStringLiteral("Bess_Copy1")), Item::CopyObject);
    EXPECT_NE(main->GetHorse(QStringLiteral("Bess_Copy2")), nullptr);
}

TEST_F(TreeCommands, CopyOfAFeedListTakesTheFirstFreeNameAndItsOwnFile)
{
    TFeedList *hay = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    // One feed in the list, by which the copy is known below to hold the original's content and
    // not just its name.
    hay->Add(990201, TFeedInfo(2, 3));
    // A list whose name differs only in letter case takes the first number.
    tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("HAY LIST-COPY1")));
    runItem(tree().FindFeedListNode(QStringLiteral("Hay list")), Item::CopyObject);
    // "HAY LIST-COPY1" takes number 1 when letter case is ignored, so the copy gets 2.
    TFeedList *copy = tree().GetFeedList(QStringLiteral("Hay list-Copy2"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->HasFeed(990201));
    // The original was not saved here, so this file comes from the copy command itself.
    EXPECT_TRUE(Exists(copy->FeedListFileName()));
}

TEST_F(TreeCommands, ACopyOfAFeedListThatCannotBeWrittenIsToldAndNotOffered)
{
    TFeedList *hay = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    hay->Add(990201, TFeedInfo(2, 3));
    // A folder stands where the copy's file would go.
    const QString blocked = TFeedList(QStringLiteral("Hay list-Copy1")).FeedListFileName();
    // A folder cannot be opened as a file for writing, so the save fails here without any change
    // of access rights.
    ASSERT_TRUE(QDir().mkpath(blocked));
    // Cleared just before the command, so that a message found afterwards is the command's own.
    prompter.clearMessages();
    runItem(tree().FindFeedListNode(QStringLiteral("Hay list")), Item::CopyObject);
    EXPECT_EQ(tree().GetFeedList(QStringLiteral("Hay list-Copy1")), nullptr);
    EXPECT_FALSE(prompter.messages().empty()) << "the failed save is told";
    QDir(blocked).removeRecursively();
}

TEST_F(TreeCommands, RenameRefusesTakenAndIllegalNamesAndRenamesTheHorsesReports)
{
    // Main to MAIN: the stable's own name counts, letter case ignored.
    prompter.expectStringEdit(QStringLiteral("Rename Main"), QStringLiteral("MAIN"));
    // A refused name brings the same question again. The empty answer cancels this second one, and
    // the stable keeps its name.
    prompter.expectStringEdit(QStringLiteral("Rename Main"), std::nullopt);
    runItem(stableNode(main), Item::Rename);
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("MAIN: Name already exists")));
    EXPECT_EQ(main->StableName(), QStringLiteral("Main"));

    const QString report = writeReport(*bess());
    const QString folder = QFileInfo(report).path() + QLatin1Char('/');
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement. The name begins with the horse's name but is not that of a report.
    QFile(folder + QStringLiteral("Bess_notes.txt")).open(QIODevice::WriteOnly);
    // Here the horse's name stands in the middle, so a rename that replaced "Bess" wherever it
    // occurs would be caught.
    QFile(folder + QStringLiteral("x_Bess_y.txt")).open(QIODevice::WriteOnly);
    prompter.clearMessages();
    // The three answers are used up in this order by one rename: a name with a slash is refused,
    // "rosa" is taken by Rosa with letter case ignored, and "Nora" is accepted.
    prompter.expectStringEdit(QStringLiteral("Rename Bess"), QStringLiteral("Ro/sa"));
    prompter.expectStringEdit(QStringLiteral("Rename Bess"), QStringLiteral("rosa"));
    prompter.expectStringEdit(QStringLiteral("Rename Bess"), QStringLiteral("Nora"));
    runItem(horseNode(main, QStringLiteral("Bess")), Item::Rename);
    EXPECT_FALSE(prompter.messages().empty());
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("rosa: Name already exists")));
    THorse *nora = main->GetHorse(QStringLiteral("Nora"));
    ASSERT_NE(nora, nullptr);
    EXPECT_NE(horseNode(main, QStringLiteral("Nora")), nullptr);
    EXPECT_FALSE(Exists(report));
    // The report is found under the path worked out from the new name, with its number 3 kept.
    EXPECT_TRUE(Exists(PathHorseInfoFileName(*nora, 3)));
    EXPECT_TRUE(Exists(folder + QStringLiteral("Bess_notes.txt")));
    EXPECT_TRUE(Exists(folder + QStringLiteral("x_Bess_y.txt"))) << "no report of the horse";

    // An accepted stable name moves the node to its place in name order.
    prompter.expectStringEdit(QStringLiteral("Rename Main"), QStringLiteral("Aardvark"));
    runItem(stableNode(main), Item::Rename);
    EXPECT_EQ(main->StableName(), QStringLiteral("Aardvark"));
    // Main stood after Hilltop in name order; as Aardvark it has to stand directly before it,
    // hence the difference of one.
    EXPECT_EQ(tvAll().indexOfTopLevelItem(stableNode(main)) + 1, tvAll().indexOfTopLevelItem(stableNode(hilltop)));
}

TEST_F(TreeCommands, RenameOfAnObjectWithAnOpenWindowGoesToItsNameField)
{
    // No name is asked for: the scripted prompter fails the test on a question.
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    TfrmHorse *window = horseWindows->HorseWindow(*bess());
    ASSERT_NE(window, nullptr);
    // The window opens on another page, so finding the properties page in front later is the work
    // of the rename command.
    ASSERT_FALSE(window->IsActivePage(THorseTab::tsHorseProperties));
    runItem(horseNode(main, QStringLiteral("Bess")), Item::Rename);
    EXPECT_TRUE(window->IsActivePage(THorseTab::tsHorseProperties));
    // The command only leads to the name field; the name itself is unchanged until the user types
    // one.
    EXPECT_EQ(bess()->HorseName, QStringLiteral("Bess"));
    // The same for a stable: its window stays open and its name stays as it was, with no question
    // asked.
    work->tvAllDblClick(stableNode(main));
    runItem(stableNode(main), Item::Rename);
    EXPECT_TRUE(stableWindows->IsStableWindowOpen(*main));
    EXPECT_EQ(main->StableName(), QStringLiteral("Main"));
}

// A new name typed on the horse window's properties page reaches the tree: the horse's node
// shows it, in its place in name order, and stays the current node.
TEST_F(TreeCommands, ANameTypedInTheHorseWindowReachesTheTreeNode)
{
    // Kept as a pointer, because bess() looks for the old name and cannot find the horse after the
    // rename.
    THorse *horse = bess();
    // Made current first, to check below that the node is still current after it has moved to its
    // new place.
    tvAll().setCurrentItem(horseNode(main, QStringLiteral("Bess")));
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    TfrmHorse *window = horseWindows->HorseWindow(*horse);
    ASSERT_NE(window, nullptr);
    // Editing is switched on before the name is typed.
    window->btnEditHorsePropertiesClick();
    auto *name = WidgetDriver::Find<QLineEdit>(*window, "edHorseName");
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("Tessa"));
    // QLineEdit sends editingFinished for a user's Return or loss of focus but not for setText, so
    // the test sends it.
    Q_EMIT name->editingFinished();
    ASSERT_EQ(horse->HorseName, QStringLiteral("Tessa"));
    auto *menu = WidgetDriver::Find<QMenuBar>(*window, "MenuHorse");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().constFirst()->text(), QStringLiteral("Tessa")) << "the window's horse menu";
    QTreeWidgetItem *node = horseNode(main, QStringLiteral("Tessa"));
    ASSERT_NE(node, nullptr);
    // The node under the new name leads to the same horse object: the horse was renamed, not
    // replaced by another.
    EXPECT_EQ(tree().HorseOf(node), horse);
    EXPECT_EQ(horseNode(main, QStringLiteral("Bess")), nullptr);
    EXPECT_EQ(tvAll().currentItem(), node) << "the renamed horse stays the current node";
    // Bess stood before Rosa, Tessa belongs after her, so the node must have changed its place
    // among the stable's children.
    EXPECT_GT(stableNode(main)->indexOfChild(node),
              stableNode(main)->indexOfChild(horseNode(main, QStringLiteral("Rosa"))));
    // The typed name is an unsaved change, and closing asks about it. The answer has to be ready
    // before the window is closed.
    prompter.expectQuestion(QStringLiteral("Save changed data"), mrYes);
    horseWindows->CloseHorseWindow(*horse);
    // The window may go only once the event loop has run, so the test waits for it instead of
    // looking once.
    EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return !horseWindows->IsHorseWindowOpen(*horse); }));
}

TEST_F(TreeCommands, RenameOfAFeedListMovesItsFileAndRefusesTheFixedLists)
{
    TFeedList *hay = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    // Saved by hand, so that there is an old file for the rename to move.
    ASSERT_TRUE(hay->SaveToFile(hay->FeedListFileName()));
    // The path is worked out from the list's name and changes with it, so the old one is noted
    // now.
    const QString oldFile = hay->FeedListFileName();
    prompter.expectStringEdit(QStringLiteral("Rename Hay list"), QStringLiteral("Stable list"));
    runItem(tree().FindFeedListNode(QStringLiteral("Hay list")), Item::Rename);
    // The node found by the new name is the one found by the list's serial, which the rename
    // leaves alone.
    EXPECT_EQ(tree().FindFeedListNode(QStringLiteral("Stable list")), tree().FeedListNode(hay->Serial.Value()));
    EXPECT_TRUE(Exists(hay->FeedListFileName()));
    EXPECT_FALSE(Exists(oldFile));

    // The first child of a stable's node is one of the lists that may not be renamed. The popup is
    // opened on it to make it the command's node.
    popup->pop_tvAllPopup(stableNode(main)->child(0));
    // Called directly, since runItem insists on an item that is visible and enabled. This shows
    // that the command itself refuses too.
    commands->popRenameItemClick();
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Renaming is not allowed")));
}

// A new name whose file cannot be written is told and changes nothing: the list keeps its name
// and its file, as the tree shows it.
TEST_F(TreeCommands, ARenameOfAFeedListWhoseNewFileCannotBeWrittenKeepsTheOldName)
{
    TFeedList *hay = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    ASSERT_TRUE(hay->SaveToFile(hay->FeedListFileName()));
    const QString oldFile = hay->FeedListFileName();
    QTreeWidgetItem *node = tree().FindFeedListNode(QStringLiteral("Hay list"));
    // Serves only to work out the path that the new name would give; it does not join the tree and
    // is not saved.
    TFeedList probe(QStringLiteral("Straw list"));
    // A folder in the new file's place.
    ASSERT_TRUE(QDir().mkpath(probe.FeedListFileName()));
    prompter.expectStringEdit(QStringLiteral("Rename Hay list"), QStringLiteral("Straw list"));
    runItem(node, Item::Rename);
    // SetUp cleared the messages, so exactly one means that the failure is told once and nothing
    // else is.
    EXPECT_EQ(prompter.messages().size(), 1u) << "the failed save is told";
    EXPECT_EQ(hay->FeedListName, QStringLiteral("Hay list"));
    EXPECT_EQ(node->text(0), QStringLiteral("Hay list"));
    // The path follows the name, so this also shows that the list would save to its old file from
    // now on.
    EXPECT_EQ(hay->FeedListFileName(), oldFile);
    EXPECT_TRUE(Exists(oldFile));
    ASSERT_TRUE(QDir(probe.FeedListFileName()).removeRecursively());
}

TEST_F(TreeCommands, ExportAndImportAHorse)
{
    runItem(horseNode(main, QStringLiteral("Bess")), Item::MakeExportFile);
    const QString exported = ExportImportFileName(*bess());
    ASSERT_TRUE(Exists(exported));
    EXPECT_TRUE(prompter.toldUser(exported));
    // Readable XML, but its root element is a feed list's and not a horse's, so the import has to
    // refuse it.
    const QString stranger = root.write(QStringLiteral("stranger.xml"), "<FeedList></FeedList>");
    // Both files are chosen at once: the refusal of the second must not undo the import of the
    // first.
    prompter.expectFilesToOpen(QStringLiteral("Import external horse"), {exported, stranger});
    prompter.clearMessages();
    runItem(stableNode(hilltop), Item::ImportExternalHorse);
    ASSERT_EQ(prompter.fileChoices().size(), 1u);
    EXPECT_EQ(prompter.fileChoices()[0].title, QStringLiteral("Import external horse"));
    // The file dialog starts in the folder for exported files.
    EXPECT_EQ(prompter.fileChoices()[0].start, TPreferences::ExportImportFolder());
    // Hilltop's "BESS" takes the name "Bess" when letter case is ignored, so the imported horse
    // gets the number 1 behind its name.
    EXPECT_EQ(HorseNames(hilltop), (QStringList{"BESS", "Bess1"}));
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Bess: New name = Bess1")));
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Import cancelled")));
    EXPECT_TRUE(prompter.toldUser(stranger));
    EXPECT_NE(horseNode(hilltop, QStringLiteral("Bess1")), nullptr);
    // The import makes a new horse; the one that was exported stays in its own stable.
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"}));
}

// A ration line whose feed is missing stays with the horse through its file, and the import names
// it.
TEST_F(TreeCommands, AnImportedHorseKeepsAndNamesTheLinesOfFeedsNotFound)
{
    ASSERT_TRUE(bess()->FeedList()->Add(9001, TFeedInfo(2, 1.5)));
    runItem(horseNode(main, QStringLiteral("Bess")), Item::MakeExportFile);
    prompter.expectFilesToOpen(QStringLiteral("Import external horse"), {ExportImportFileName(*bess())});
    prompter.clearMessages();
    runItem(stableNode(hilltop), Item::ImportExternalHorse);
    const THorse *imported = hilltop->GetHorse(QStringLiteral("Bess1"));
    ASSERT_NE(imported, nullptr);
    // 1.5 has an exact binary form, so an exact comparison holds even after the way through the
    // file.
    EXPECT_EQ(imported->FeedList()->GetKilo(9001), 1.5);
    // The message names the horse by the name it got in Hilltop, not by the one in the file.
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Bess1: 1")));
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Feed ID 9001")));
}

TEST_F(TreeCommands, ACancelledHorseImportLeavesTheStableAsItWas)
{
    // An empty choice of files stands for a cancelled dialog.
    prompter.expectFilesToOpen(QStringLiteral("Import external horse"), {});
    runItem(stableNode(hilltop), Item::ImportExternalHorse);
    EXPECT_EQ(HorseNames(hilltop), (QStringList{"BESS"}));
    // Cancelling is silent, unlike a refused file, for which "Import cancelled" is told.
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(TreeCommands, DeletingAStableClosesItsWindowsWithoutAQuestionAndRemovesItsReports)
{
    const QString report = writeReport(*bess());
    // Noted now, because after the deletion there is no horse left from which to work out the
    // folder.
    const QString folder = QFileInfo(report).path();
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    work->tvAllDblClick(stableNode(main));
    ASSERT_TRUE(horseWindows->IsHorseWindowOpen(*bess()));
    ASSERT_TRUE(stableWindows->IsStableWindowOpen(*main));
    // An edit that is not saved: a closing window would ask about it.
    bess()->HorseOwner = QStringLiteral("Somebody else");
    const int stables = tree().StableCount();
    // The only question scripted. A second one, about the unsaved owner, would fail the test.
    prompter.expectQuestion(QStringLiteral("All horses will be deleted"), mrYes);
    runItem(stableNode(main), Item::Delete);
    EXPECT_TRUE(childWindowsGone());
    EXPECT_EQ(tree().StableCount(), stables - 1);
    // The tree has freed the stable by now, so the checks go by name and no longer through main or
    // bess().
    EXPECT_EQ(tree().FindStableNode(QStringLiteral("Main")), nullptr);
    EXPECT_EQ(horseWindows->OpenWindowCount(), 0);
    EXPECT_TRUE(mainform->MdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(QDir(TPreferences::UserReportsFolder()).exists()) << "only the stable's folder goes";
}

// Every object window closes with its object, without a question about its unsaved edit: none
// stays open on an object the tree has freed, where a click would read freed memory.
TEST_F(TreeCommands, EveryObjectWindowClosesWithItsObject)
{
    TFeedList *hay = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    THorse *rosa = main->GetHorse(QStringLiteral("Rosa"));
    // The horse of a group activity of Main, as the stable window's group page opens it.
    auto paddock = std::make_unique<THorseGroup>(QStringLiteral("Paddock"));
    paddock->AddActivity(paddock->NewActivity(QStringLiteral("Grazing")));
    // Fills in the activity's horse, so it has to run before the horse is read on the next line.
    PrepareFirstActivityHorse(*main, *paddock->GetActivity(0));
    // Still valid after the group is moved into the stable: moving the unique_ptr hands over
    // ownership and leaves the objects where they are.
    THorse &grazer = *paddock->GetActivity(0)->ActivityHorse;
    main->HorseGroups.AddGroup(std::move(paddock));
    // The cases share the same data, and their order counts: Rosa is deleted while Main still
    // exists, and the group horse's case then deletes Main itself.
    const struct
    {
        const char *what;
        // Worked out while the objects are all alive, before the first case deletes one.
        TWindowKey key;
        std::function<void()> openAndEdit;
        // A function and not a node, so that the node is looked up when its case runs, after the
        // deletions before it.
        std::function<QTreeWidgetItem *()> node;
        const char *question;
    } cases[] = {
        {"horse window", WindowKeyOf(TWindowKind::Horse, *rosa),
         [&] {
             work->tvAllDblClick(horseNode(main, QStringLiteral("Rosa")));
             rosa->HorseOwner = QStringLiteral("Somebody else");
         },
         [&] { return horseNode(main, QStringLiteral("Rosa")); }, "Confirm deletion"},
        {"feed-list window", WindowKeyOf(TWindowKind::FeedList, *hay),
         [&] {
             hay->ShowfrmFeedListInfo(*feedListWindows);
             hay->Add(990201, TFeedInfo(2, 3));
         },
         [&] { return tree().FindFeedListNode(QStringLiteral("Hay list")); }, "Confirm deletion"},
        {"group horse's window", WindowKeyOf(TWindowKind::Horse, grazer),
         [&] {
             // This horse belongs to a group activity, and its window has to close with the stable
             // that holds the group, so the case deletes Main.
             grazer.ShowfrmHorseInfo(*horseWindows);
             grazer.HorseOwner = QStringLiteral("Somebody else");
         },
         [&] { return stableNode(main); }, "All horses will be deleted"},
        {"stable window", WindowKeyOf(TWindowKind::Stable, *hilltop),
         [&] {
             work->tvAllDblClick(stableNode(hilltop));
             hilltop->FStableOwner = QStringLiteral("Somebody else");
         },
         [&] { return stableNode(hilltop); }, "All horses will be deleted"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.openAndEdit();
        // A QPointer turns null when its object is destroyed. It therefore tells a deleted window
        // from one that is merely hidden.
        const QPointer<QMdiSubWindow> frame = windowRegistry->Frame(c.key);
        ASSERT_FALSE(frame.isNull());
        // Only the deletion's own question gets an answer. A window that asked about its unsaved
        // edit would fail the test.
        prompter.expectQuestion(QString::fromLatin1(c.question), mrYes);
        runItem(c.node(), Item::Delete);
        EXPECT_TRUE(childWindowsGone());
        EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return frame.isNull(); }));
        if (frame) // a window left open would ask about its object, which is gone
            frame->close();
    }
}

TEST_F(TreeCommands, DeleteOfAHorseAndOfAFeedListAskFirst)
{
    // The first round cancels and must leave the horses as they were; the second, with Yes,
    // deletes Rosa.
    prompter.expectQuestion(QStringLiteral("Confirm deletion"), mrCancel);
    runItem(horseNode(main, QStringLiteral("Rosa")), Item::Delete);
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"}));
    prompter.expectQuestion(QStringLiteral("Confirm deletion"), mrYes);
    runItem(horseNode(main, QStringLiteral("Rosa")), Item::Delete);
    EXPECT_EQ(HorseNames(main), QStringList{QStringLiteral("Bess")});
    EXPECT_EQ(horseNode(main, QStringLiteral("Rosa")), nullptr);

    TFeedList *hay = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    ASSERT_TRUE(hay->SaveToFile(hay->FeedListFileName()));
    // Noted before the deletion, since hay must not be used once the tree has freed it.
    const QString file = hay->FeedListFileName();
    hay->ShowfrmFeedListInfo(*feedListWindows);
    hay->Add(990201, TFeedInfo(2, 3)); // unsaved: the window would ask
    prompter.expectQuestion(QStringLiteral("Confirm deletion"), mrYes);
    runItem(tree().FindFeedListNode(QStringLiteral("Hay list")), Item::Delete);
    EXPECT_TRUE(childWindowsGone());
    EXPECT_EQ(tree().FindFeedListNode(QStringLiteral("Hay list")), nullptr);
    EXPECT_FALSE(Exists(file));
    EXPECT_TRUE(mainform->MdiArea()->subWindowList().isEmpty());
}

// The horses an open stable window lists on its information page, in the list's order.
QStringList StableWindowHorses(const TfrmStableInfo &window)
{
    QStringList names;
    auto *tree = WidgetDriver::Find<QTreeWidget>(window, "tvActiveHorses");
    // The iterator visits the items of every level in the order shown. Only those with a text
    // under UserRole count as horses; headings and other rows are skipped.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (const QString name = (*it)->data(0, Qt::UserRole).toString(); !name.isEmpty())
            names << name;
    return names;
}

// Open stable windows follow at once what the tree does to their horses: the information
// page's list and the horse overview in front, which prints and saves what it shows.
TEST_F(TreeCommands, OpenStableWindowsFollowTheTreesDeleteRenameAndMoveAtOnce)
{
    // Both windows are open before the first step, so whatever they show later comes from
    // following the tree and not from being opened afresh.
    work->tvAllDblClick(stableNode(hilltop));
    work->tvAllDblClick(stableNode(main));
    TfrmStableInfo *mainWindow = stableWindows->StableWindow(*main);
    TfrmStableInfo *hilltopWindow = stableWindows->StableWindow(*hilltop);
    ASSERT_TRUE(mainWindow && hilltopWindow);
    auto *pages = WidgetDriver::Find<QTabWidget>(*mainWindow, "pcForm");
    pages->setCurrentWidget(WidgetDriver::Find<QWidget>(*mainWindow, "tsHorses"));
    const auto *overview = WidgetDriver::Find<QTextBrowser>(*mainWindow, "wbStallenshester");
    // Rosa has to be in the overview now, otherwise her absence after the first step would prove
    // nothing.
    ASSERT_TRUE(overview->toPlainText().contains(QStringLiteral("Rosa")));

    struct Step
    {
        const char *what;
        std::function<void()> run;
        QStringList main, hilltop;
        const char *goneFromOverview;
    };
    // Each step works on what the one before left: Main goes from Bess and Rosa to Bess, then to
    // Nora, then to no horse, while Hilltop gains Nora only in the last step.
    const Step steps[] = {
        {"delete Rosa",
         [this] {
             prompter.expectQuestion(QStringLiteral("Confirm deletion"), mrYes);
             runItem(horseNode(main, QStringLiteral("Rosa")), Item::Delete);
         },
         {"Bess"},
         {"BESS"},
         "Rosa"},
        {"rename Bess to Nora",
         [this] {
             prompter.expectStringEdit(QStringLiteral("Rename Bess"), QStringLiteral("Nora"));
             runItem(horseNode(main, QStringLiteral("Bess")), Item::Rename);
         },
         {"Nora"},
         {"BESS"},
         "Bess"},
        {"move Nora to Hilltop",
         [this] {
             // The move is driven through the dialog's own methods: Prepare gives it the horse,
             // and the double-click on a stable's name makes the move.
             TfrmMoveHorse &dialog = commands->MoveDialog();
             dialog.Prepare(*main->GetHorse(QStringLiteral("Nora")));
             prompter.expectQuestion(QStringLiteral("Hilltop"), mrYes);
             dialog.lbStableNamesDblClick(QStringLiteral("Hilltop"));
         },
         {},
         {"BESS", "Nora"},
         "Nora"},
    };
    for (const Step &step : steps) {
        step.run();
        EXPECT_EQ(StableWindowHorses(*mainWindow), step.main) << step.what;
        EXPECT_EQ(StableWindowHorses(*hilltopWindow), step.hilltop) << step.what;
        // The overview is read only while its page is in front. After the move Main has no horse
        // left and the page is gone, so that step skips this check.
        if (pages->currentWidget() == overview->parentWidget()) {
            EXPECT_FALSE(overview->toPlainText().contains(QString::fromLatin1(step.goneFromOverview))) << step.what;
        }
    }
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsInformation"))
        << "the horses page goes with the stable's last horse";
}

// While the new-horse wizard is open, the horse it makes is none of the stable's horses: no tree
// node to click, not in the stable window's list, not in what the autosave writes. Only Finish
// makes it one; Cancel leaves the user's data as they were.
TEST_F(TreeCommands, AHorseInTheNewHorseWizardJoinsTheStableOnlyOnFinish)
{
    struct WizardCase
    {
        const char *what;
        std::function<void(QDialog &)> answer;
        // The name of the horse that the stable has gained when the wizard closes; empty if it
        // gains none.
        QString kept;
    };
    const WizardCase cases[] = {
        {"cancel", [](QDialog &wizard) { WidgetDriver::Click(wizard, "btnCancelStart"); }, QString()},
        {"finish",
         [](QDialog &wizard) {
             auto *breeds = WidgetDriver::Find<QComboBox>(wizard, "cbStandardBreed");
             // A fatal assertion leaves only this function. The wizard is then still open, and the
             // check after the answer closes it.
             ASSERT_GT(breeds->count(), 0);
             breeds->setCurrentIndex(0);
             // QComboBox sends activated only for a user's choice and not for setCurrentIndex, so
             // the test sends it.
             Q_EMIT breeds->activated(0);
             WidgetDriver::Click(wizard, "btnReady");
             WidgetDriver::TypeText(WidgetDriver::Find<QLineEdit>(wizard, "edName"), QStringLiteral("Blaze"), false);
             WidgetDriver::Click(wizard, "btnSave");
         },
         QStringLiteral("Blaze")},
    };
    work->tvAllDblClick(stableNode(main));
    TfrmStableInfo *window = stableWindows->StableWindow(*main);
    ASSERT_NE(window, nullptr);
    // Worked out before the wizard opens. The cancelled first case adds no horse, so the same name
    // is still the first free one in the second.
    const QString made = main->GetFirstFreeHorseName(TranslateKey("MyHorseTxt"));
    // The autosave's history file holds a horse of that name (names are stored in Base64), once the
    // tick's write has ended.
    const auto historyHolds = [this](const QString &name) {
        // The tick's write may still be under way when the tick returns, and the file could be
        // read half written without this wait.
        work->Store().WaitForTickWrite();
        QFile history(work->Store().HistoryFile());
        // The search takes in the tags and so matches whole names only: for Rosa it looks for
        // <Name>Um9zYQ==</Name>. A file that cannot be opened gives false.
        return history.open(QIODevice::ReadOnly)
            && history.readAll().contains("<Name>" + name.toUtf8().toBase64() + "</Name>");
    };
    work->Store().tiAutosaveTimer();
    // Proves that the search finds a name that is there. Without this, the checks below for an
    // absent name would also pass on a missing file or another format.
    ASSERT_TRUE(historyHolds(QStringLiteral("Rosa")));
    for (const WizardCase &run : cases) {
        bool answered = false;
        // Set up before the click, because the wizard is modal: the click returns only when the
        // wizard has closed, and this function runs while it is open.
        WidgetDriver::AnswerNextModal([&](QDialog &wizard) {
            answered = true;
            // A tick in the middle of the wizard's work, the moment at which an unfinished horse
            // could slip into the history file.
            work->Store().tiAutosaveTimer();
            EXPECT_FALSE(historyHolds(made)) << run.what << ": the autosave wrote the unfinished horse";
            EXPECT_EQ(horseNode(main, made), nullptr) << run.what << ": a node for the unfinished horse";
            EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"})) << run.what;
            EXPECT_EQ(StableWindowHorses(*window), (QStringList{"Bess", "Rosa"})) << run.what;
            run.answer(wizard);
            // A wizard left open would keep the click below from returning, so it is reported as a
            // failure and then closed.
            if (wizard.isVisible()) {
                ADD_FAILURE() << run.what << ": the wizard stayed open";
                wizard.reject();
            }
        });
        WidgetDriver::Click(*window, "btnNewHorse");
        // The checks on the open wizard are inside the function above; if it had not run, none of
        // them would have been made.
        ASSERT_TRUE(answered) << run.what;
        work->Store().tiAutosaveTimer();
        // Holds for both cases: after Cancel there is no new horse, and after Finish it is saved
        // as Blaze and not under the name it was given at first.
        EXPECT_FALSE(historyHolds(made)) << run.what;
        if (run.kept.isEmpty()) {
            EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"})) << run.what;
            continue;
        }
        EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Blaze", "Rosa"})) << run.what;
        EXPECT_NE(horseNode(main, run.kept), nullptr) << run.what;
        EXPECT_EQ(StableWindowHorses(*window), (QStringList{"Bess", "Blaze", "Rosa"})) << run.what;
        EXPECT_TRUE(historyHolds(run.kept)) << run.what;
    }
}

TEST_F(TreeCommands, KeepingOpenWindowsKeepsTheirDataAndClosesThemWithoutAQuestion)
{
    TFeedList *hay = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    hay->ShowfrmFeedListInfo(*feedListWindows);
    // Changed after the window was opened and not saved, so the file can get this feed only
    // through the command below.
    hay->Add(990201, TFeedInfo(2, 3));
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    bess()->HorseOwner = QStringLiteral("Somebody else");
    mainform->Command(QStringLiteral("miSaveOpenWindowsData"))->trigger();
    EXPECT_TRUE(childWindowsGone());
    EXPECT_TRUE(mainform->MdiArea()->subWindowList().isEmpty());
    // Closing the window has not taken back the edit of the horse in memory.
    EXPECT_EQ(bess()->HorseOwner, QStringLiteral("Somebody else"));
    // A fresh list is read from the file, which shows that the edit reached the disk and not just
    // the list in memory.
    TFeedList saved;
    ASSERT_TRUE(saved.LoadFromFile(hay->FeedListFileName()));
    EXPECT_TRUE(saved.HasFeed(990201));
}

} // namespace

// The File menu's delete runs the tree's delete on the selected stable, and the commands' states are
// renewed after it, as the program wires the main window's and the tree's commands together.
TEST_F(TreeCommandsTest, TheFileMenusDeleteRunsTheTreesDeleteOfTheSelectedStable)
{
    // Builds the program's own wiring of menu and tree commands on the fixture's window. It is
    // local to the test and so is gone before TearDown closes the windows.
    TShellCommands wired(
        shell, *mainform, *work, [] { return std::unique_ptr<HttpClient>(); }, {},
        {horseWindows.get(), stableWindows.get(), feedListWindows.get(), windowRegistry.get()},
        TreeCommandServices(*work, shell));
    // The menu command is given no stable; it acts on the tree's current node.
    tvAll().setCurrentItem(stableNode(hilltop));
    QAction *remove = mainform->Command(QStringLiteral("miMainDeleteStable"));
    ASSERT_NE(remove, nullptr);
    // A disabled action ignores trigger(). It is enabled by hand because this test is about what
    // the command does, not about when it is offered.
    remove->setEnabled(true);
    prompter.expectQuestion(QStringLiteral("Hilltop"), mrYes);
    remove->trigger();
    EXPECT_EQ(tree().GetStable(QStringLiteral("Hilltop")), nullptr);
    EXPECT_NE(tree().GetStable(QStringLiteral("Main")), nullptr);
}

// After a popup command that leaves another node current, or none (an e-mail clears the current
// node), the main window's node commands follow that node; none is left enabled with nothing to act
// on, and an enabled "new horse" starts the wizard.
TEST_F(TreeCommandsTest, NodeCommandsFollowTheCurrentNodeAfterAnEmailOrADelete)
{
    TTreeCommandServices services = TreeCommandServices(*work, shell);
    services.Mail = &mail;
    TShellCommands wired(
        shell, *mainform, *work, [] { return std::unique_ptr<HttpClient>(); }, {},
        {horseWindows.get(), stableWindows.get(), feedListWindows.get(), windowRegistry.get()}, std::move(services));
    // The fixture's popup belongs to commands that only count the requests to renew the states, so
    // this test needs a popup on the wired commands.
    TTreePopupMenu wiredPopup(wired.Tree, tvAll());
    // Brings the states in line with the tree once, before the first case.
    wired.Main.States.SetHorseAndStableControlVisibility();
    TFeedList *hay = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(QStringLiteral("Hay list")));
    ASSERT_TRUE(hay->SaveToFile(hay->FeedListFileName()));

    const auto enabled = [this](const char *name) { return mainform->Command(QString::fromLatin1(name))->isEnabled(); };
    struct Case
    {
        const char *what;
        std::function<QTreeWidgetItem *()> node;
        Item item;
        QString question; // the deletion's question, answered Yes
    } cases[] = {
        {"e-mail of a stable", [this] { return stableNode(main); }, Item::Email, {}},
        {"e-mail of a horse", [this] { return horseNode(main, QStringLiteral("Bess")); }, Item::Email, {}},
        {"e-mail of a feed list",
         [this] { return tree().FindFeedListNode(QStringLiteral("Hay list")); },
         Item::Email,
         {}},
        {"delete of a horse", [this] { return horseNode(main, QStringLiteral("Rosa")); }, Item::Delete,
         QStringLiteral("Rosa")},
        {"delete of a feed list", [this] { return tree().FindFeedListNode(QStringLiteral("Hay list")); }, Item::Delete,
         QStringLiteral("Hay list")},
        {"delete of a stable", [this] { return stableNode(hilltop); }, Item::Delete, QStringLiteral("Hilltop")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Not used again after the command has run, as a deletion frees the node.
        QTreeWidgetItem *node = c.node();
        ASSERT_NE(node, nullptr);
        wiredPopup.pop_tvAllPopup(node);
        // The commands have to be on beforehand, so that finding them off afterwards shows a
        // renewal and not a state they had all along.
        ASSERT_TRUE(enabled("btnNewHorse") || enabled("btnNewFeed")) << "the node's commands were enabled";
        if (!c.question.isEmpty())
            prompter.expectQuestion(c.question, mrYes);
        QAction *action = wiredPopup.Item(c.item);
        ASSERT_TRUE(action->isVisible() && action->isEnabled());
        action->trigger();
        prompter.clearMessages();

        // Read after the command: it may be another node than the one clicked, or null after an
        // e-mail. The expected states are worked out from it alone.
        QTreeWidgetItem *current = tvAll().currentItem();
        const TFeedList *list = tree().FeedListOf(current);
        const bool stable = tree().StableOf(current) != nullptr;
        const bool horse = tree().HorseOf(current) != nullptr;
        const bool stableList = list && list->IsStableFeedList;
        // A new horse needs a stable to go to, which a stable, a horse or a stable's own feed list
        // provides. On any other feed list the command is off.
        EXPECT_EQ(enabled("btnNewHorse"), stable || horse || stableList);
        EXPECT_EQ(enabled("miMainDeleteStable"), stable);
        // With a stable current, all three commands are on; with a horse, only the new horse; with
        // a list that is neither a stable's nor a guaranty list, only the new feed.
        EXPECT_EQ(enabled("btnNewFeed"), stable || (list && !list->IsGuarantyFeedList));
        if (!enabled("btnNewHorse"))
            continue;
        // An enabled "new horse" acts: its wizard comes up (and is cancelled here).
        bool wizardShown = false;
        // Set up before the trigger, which returns only when the modal wizard has closed.
        // Rejecting it adds no horse, so the cases that follow find the same data.
        WidgetDriver::AnswerNextModal([&wizardShown](QDialog &wizard) {
            wizardShown = true;
            wizard.reject();
        });
        mainform->Command(QStringLiteral("btnNewHorse"))->trigger();
        EXPECT_TRUE(wizardShown);
    }
}
