/*
 * Runs the commands that export, import and delete stables and maintain feeds, and checks what
 * reaches the tree, the feed collections and the disk. The fixture builds its two command objects
 * on the tree commands of its base and then records which files exist, so that a test can end by
 * checking where new ones appeared. Input files come from the fixture's helpers, from an export
 * inside the test or from a few bytes written by hand. A prompter stands in for the user: its
 * answers must be queued before a command runs, since the command asks while it is running.
 */
#include "tree_commands_fixture.h"

#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "horses/stable_collection.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/outside_feed_texts.h"
#include "shell/export_stables_window.h"
#include "shell/feed_maintenance_commands.h"
#include "shell/stable_collection_commands.h"
#include "support/files_below.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The base fixture supplies a tree of two stables: Main with the horses Bess and Rosa, and Hilltop
// with BESS. The tests rely on these names, also on the two spellings of Bess, which tell whose
// horses a copy carries.
class DataExchangeCommandsTest : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        TreeCommandsTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so a base set-up that broke off
        // would come back here as if all were well. Without this check the lines below would use
        // commands that may not exist.
        if (HasFatalFailure())
            return;
        feeds = std::make_unique<TFeedMaintenanceCommands>(shell, *commands);
        stables = std::make_unique<TStableCollectionCommands>(*commands, mainform->MdiArea());
        // Recorded last, so that files written by the base set-up count as already there.
        filesBefore = RelativeFilesBelow(root.path());
        outsideBefore = exchangeFilesOutside();
    }

    void TearDown() override
    {
        // The stable commands were built on the base's commands and the main window's MDI area, so
        // they go before the base takes its own parts down.
        stables.reset();
        TreeCommandsTest::TearDown();
    }

    // The exchange files in the folder that holds the data root (a shared folder: other files come
    // and go there).
    QStringList exchangeFilesOutside() const
    {
        return QDir(QFileInfo(root.path()).absolutePath())
            .entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML"), QStringLiteral("*Export*")},
                       QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Every file the test made lies in the user's data folder (or among the incoming files the
    // test wrote itself), and no exchange file appeared beside the data root.
    void expectNothingWrittenOutside() const
    {
        // The closing slash keeps a neighbour from passing as the data folder: with a folder
        // "data", the path "data2/x" starts with "data" but not with "data/". The path is made
        // relative to the root because RelativeFilesBelow lists its files that way.
        const QString dataFolder = QDir(root.path()).relativeFilePath(TPreferences::Vandrel3RootFolder()) + u'/';
        for (const QString &file : RelativeFilesBelow(root.path())) {
            // Files that were there at the start are skipped, so this looks for new names and does
            // not notice an old file whose content changed.
            if (!filesBefore.contains(file)) {
                EXPECT_TRUE(file.startsWith(dataFolder) || file.startsWith(QStringLiteral("incoming/")))
                    << file.toStdString() << " outside " << dataFolder.toStdString();
            }
        }
        EXPECT_EQ(exchangeFilesOutside(), outsideBefore);
    }

    // A collection file of new stables of those names, each with one horse; its path.
    QString collectionOf(const QStringList &names)
    {
        // Owns the stables until the file is written; the second vector holds plain pointers to
        // the same objects, in the same order, for SaveExportFile. Both end with this method, so
        // the stables live on only in the file and do not enter the tree.
        std::vector<std::unique_ptr<TStable>> made;
        std::vector<const TStable *> pointers;
        for (const QString &name : names) {
            auto stable = std::make_unique<TStable>(name);
            stable->InitializeMealhours();
            auto horse = bench::MakeUserHorse(0, 1, bench::UserDataShape{1, 1, 0, 1}, 0);
            horse->HorseName = QStringLiteral("Blakken");
            horse->FArchived = false;
            stable->AddHorse(std::move(horse));
            pointers.push_back(stable.get());
            made.push_back(std::move(stable));
        }
        // The path is fixed, so a second call in the same test replaces the first collection. The
        // folder is one that expectNothingWrittenOutside accepts, and it may not exist yet, hence
        // the mkpath.
        const QString fileName = root.filePath(QStringLiteral("incoming/collection.xml"));
        QDir().mkpath(QFileInfo(fileName).path());
        EXPECT_TRUE(TStableCollection::SaveExportFile(pointers, fileName));
        return fileName;
    }

    // A feed-list exchange file of a list of that name with one line of a web-service feed.
    QString feedListFileOf(const QString &name, const QString &file)
    {
        // The list is turned into text and saved under the name the caller gives. List name and
        // file name are thus independent, and a list called "../Hay/x" can sit in a file with a
        // plain name.
        TFeedList list(name);
        list.Add(anyGlobalFeedID(), TFeedInfo(1.5, 0));
        QStringList lines;
        list.AsExportXML(lines, 0);
        const QString path = root.filePath(QStringLiteral("incoming/") + file);
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(SaveTextLines(path, lines));
        return path;
    }

    // The first id in the global collection, or 0 when that is empty. A test that needs a real
    // feed has to make sure first that the collection holds one.
    int anyGlobalFeedID() const
    {
        QStringList ids;
        Nutrition().FeedSystem.GGlobalFeedCollection->GetFeedIDList(ids);
        return ids.isEmpty() ? 0 : ids.front().toInt();
    }

    // Sorted, so that tests do not depend on the order in the tree. The sort is by character code:
    // '-' comes before 'D', which puts "Main --Dup" ahead of "Main -Dup".
    QStringList stableNames()
    {
        QStringList names;
        tree().GetStableNames(names);
        names.sort();
        return names;
    }

    std::unique_ptr<TFeedMaintenanceCommands> feeds;
    std::unique_ptr<TStableCollectionCommands> stables;
    QStringList filesBefore;
    QStringList outsideBefore;
};

} // namespace

TEST_F(DataExchangeCommandsTest, TheWindowWritesTheTickedStablesAsOneCollectionThatImportsUnderDupNames)
{
    TfrmExportStables &window = stables->ShowExportStables(TfrmExportStablesMode::esModeExport);
    auto *list = window.findChild<QListWidget *>(QStringLiteral("clStables"));
    auto *save = window.findChild<QPushButton *>(QStringLiteral("btnSaveExportFile"));
    auto *selectAll = window.findChild<QPushButton *>(QStringLiteral("btnSelectAll"));
    ASSERT_TRUE(list && save && selectAll);
    // isVisibleTo() asks whether the panel would show if the window did, so the check holds
    // whether or not the window is on screen.
    EXPECT_FALSE(window.findChild<QWidget *>(QStringLiteral("paDelete"))->isVisibleTo(&window));
    ASSERT_EQ(list->count(), 2);
    EXPECT_FALSE(save->isEnabled()) << "nothing ticked";
    EXPECT_TRUE(selectAll->isEnabled());
    selectAll->click();
    EXPECT_FALSE(selectAll->isEnabled()) << "all ticked";
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(
        window.findChild<QLabel *>(QStringLiteral("lblSelectedCount"))->text().startsWith(QStringLiteral("2/2 ")));

    save->click();
    // The path is asked for by the number of stables in the collection, here the two that were
    // ticked.
    const QString fileName = TStableCollection::CollectionFilePath(2);
    ASSERT_TRUE(QFile::exists(fileName)) << fileName.toStdString();
    EXPECT_TRUE(prompter.toldUser(fileName));

    // The same file is taken in twice. At first Hilltop and Main are taken, so the copies get "
    // -Dup"; the second time those names are taken as well, and one more dash makes " --Dup". Two
    // stables and two copies of each give the six names below.
    EXPECT_EQ(stables->ImportStableCollectionFile(fileName), 2);
    EXPECT_EQ(stables->ImportStableCollectionFile(fileName), 2);
    EXPECT_EQ(stableNames(),
              (QStringList{"Hilltop", "Hilltop --Dup", "Hilltop -Dup", "Main", "Main --Dup", "Main -Dup"}));
    TStable *copy = tree().GetStable(QStringLiteral("Main -Dup"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ActiveHorseList(), (QStringList{"Bess", "Rosa"}));
    // A copy brings its feed list along from the file, so the list's name has to agree with the
    // one the stable gives under its new name.
    EXPECT_EQ(copy->StableFeedList->FeedListName, copy->GetStableFeedListName());
    // Whatever pauses the export and the two imports put on autosaving must have been given back;
    // a count left above 0 would mean that one is still held.
    EXPECT_EQ(shell.State.AutosavePauses, 0);
    expectNothingWrittenOutside();
}

TEST_F(DataExchangeCommandsTest, TheWindowInDeleteModeDeletesTheTickedStablesAfterTheQuestion)
{
    TfrmExportStables &window = stables->ShowExportStables(TfrmExportStablesMode::esModeDelete);
    EXPECT_FALSE(window.findChild<QWidget *>(QStringLiteral("paExport"))->isVisibleTo(&window));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("clStables"));
    // Looked up by its text, so the test does not depend on the row in which Main stands.
    list->item(list->row(list->findItems(QStringLiteral("Main"), Qt::MatchExactly).front()))
        ->setCheckState(Qt::Checked);
    // The question must mention the one ticked stable. Answered with No, it leaves both stables
    // and the tick in place, which is why the second click can ask again without a new tick.
    prompter.expectQuestion(QStringLiteral("1"), mrNo);
    window.findChild<QPushButton *>(QStringLiteral("btnDeleteSelected"))->click();
    EXPECT_EQ(stableNames(), (QStringList{"Hilltop", "Main"}));
    prompter.expectQuestion(QStringLiteral("1"), mrYes);
    window.findChild<QPushButton *>(QStringLiteral("btnDeleteSelected"))->click();
    EXPECT_EQ(stableNames(), (QStringList{"Hilltop"}));
    EXPECT_EQ(list->count(), 1) << "the list is filled again";
}

// The window stays open while the user works in the tree: a ticked stable deleted there meanwhile
// is told, the list shows the tree's stables again, and nothing is written, sent or deleted.
TEST_F(DataExchangeCommandsTest, ATickedStableDeletedInTheTreeMeanwhileIsToldAndNothingIsDone)
{
    // One window serves the four cases below; each round sets its mode and fills its list anew.
    TfrmExportStables &window = stables->ShowExportStables(TfrmExportStablesMode::esModeExport);
    const struct
    {
        const char *what;
        TfrmExportStablesMode mode;
        bool individualFiles;
        const char *button;
    } cases[] = {
        {"collection file", TfrmExportStablesMode::esModeExport, false, "btnSaveExportFile"},
        {"export file each", TfrmExportStablesMode::esModeExport, true, "btnSaveExportFile"},
        {"e-mail", TfrmExportStablesMode::esModeExport, false, "btnEmail"},
        {"delete", TfrmExportStablesMode::esModeDelete, false, "btnDeleteSelected"},
    };
    auto *list = window.findChild<QListWidget *>(QStringLiteral("clStables"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The first round uses the fixture's own Main. Each round deletes it, so the later ones
        // have to make it again before the list is filled.
        if (!tree().GetStable(QStringLiteral("Main")))
            main = addStable(QStringLiteral("Main"), {QStringLiteral("Bess")});
        window.SetFormMode(c.mode);
        window.FillStableList();
        window.findChild<QPushButton *>(QStringLiteral("btnSelectAll"))->click();
        window.findChild<QCheckBox *>(QStringLiteral("cbSaveAsIndividualFiles"))->setChecked(c.individualFiles);
        prompter.clearMessages();
        // Deleted through the tree's commands and not through the window, after both stables were
        // ticked. The pointer is cleared because the stable it named is gone.
        commands->DeleteStableByNode(stableNode(main));
        main = nullptr;

        window.findChild<QPushButton *>(QString::fromLatin1(c.button))->click();

        EXPECT_TRUE(prompter.toldUser(QStringLiteral("Stable Main: Not found")));
        // Exactly one message, and in the delete case no question either, since no answer is
        // queued for one.
        EXPECT_EQ(prompter.messages().size(), 1u);
        // One missing stable stops the whole action, although Hilltop is still there and ticked.
        // So there must be no collection of two, none of the one that remains, and no export file
        // of Hilltop's own.
        EXPECT_FALSE(QFile::exists(TStableCollection::CollectionFilePath(2)));
        EXPECT_FALSE(QFile::exists(TStableCollection::CollectionFilePath(1)));
        EXPECT_FALSE(QFile::exists(hilltop->ExportImportFileName()));
        EXPECT_EQ(stableNames(), QStringList{QStringLiteral("Hilltop")});
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Hilltop"));
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked) << "the tick of the stable still there stays";
    }
}

TEST_F(DataExchangeCommandsTest, ImportedCollectionStablesWithHostileNamesGetLegalUniqueNamesInsideTheDataRoot)
{
    // Long enough to put the length limit to the test. The check below counts UTF-8 bytes and not
    // characters, as the limit is one of bytes.
    const QString longName(300, QLatin1Char('L'));
    const QString fileName =
        collectionOf({QStringLiteral("../x"), QStringLiteral("/"), longName, QStringLiteral("mAIN")});
    EXPECT_EQ(stables->ImportStableCollectionFile(fileName), 4);

    const QStringList names = stableNames();
    // Each character that is not allowed becomes one underscore: "../x" has three of them and
    // turns into "___x", while "/" becomes "_". "mAIN" is legal but differs from Main only in
    // letter case, so it counts as taken and gets " -Dup".
    EXPECT_TRUE(names.contains(QStringLiteral("___x")));
    EXPECT_TRUE(names.contains(QStringLiteral("_")));
    EXPECT_TRUE(names.contains(QStringLiteral("mAIN -Dup"))) << names.join(u'|').toStdString();
    // Names that differ only in letter case fold to one entry and would make the set smaller than
    // the list. On a file system that ignores case, two such stables would share a file.
    QSet<QString> folded;
    for (const QString &name : names) {
        EXPECT_TRUE(IsLegalFileName(name)) << name.toStdString();
        EXPECT_LE(name.toUtf8().size(), MaxFileNameBytes) << name.size();
        folded << name.toCaseFolded();
    }
    EXPECT_EQ(folded.size(), names.size()) << "no two names differ only in letter case";
    // Each stable's files land in the export/import folder.
    const QStringList before = RelativeFilesBelow(TPreferences::ExportImportFolder());
    for (TStable *stable : tree().Stables())
        ASSERT_TRUE(stable->SaveAsExportFile(true)) << stable->StableName().toStdString();
    // The two stables of the tree and the four imported ones must add six files. Had two of them
    // written to the same path, the count would fall short.
    EXPECT_EQ(RelativeFilesBelow(TPreferences::ExportImportFolder()).size(), before.size() + names.size());
    expectNothingWrittenOutside();
}

TEST_F(DataExchangeCommandsTest, ADamagedCollectionFileAddsNoStable)
{
    // A sound collection of two stables that loses its last 40 bytes, and with them the end of the
    // XML. Most of the text is still there, yet the import takes all or nothing: it reports 0, and
    // North does not come in alone.
    const QByteArray whole = LoadFileBytes(collectionOf({QStringLiteral("North"), QStringLiteral("South")})).value();
    const QString truncated = root.write(QStringLiteral("incoming/truncated.xml"), whole.left(whole.size() - 40));
    EXPECT_EQ(stables->ImportStableCollectionFile(truncated), 0);
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Could not load StableExportCollection")));
    EXPECT_EQ(stableNames(), (QStringList{"Hilltop", "Main"}));
    // The pause on autosaving has to be given back on the failing path too.
    EXPECT_EQ(shell.State.AutosavePauses, 0);
}

TEST_F(DataExchangeCommandsTest, AStableExportFileOfATakenNameAsksForAnotherUntilItIsFree)
{
    TStable *hill = tree().GetStable(QStringLiteral("Hilltop"));
    // Renamed just for the export, so that the file carries "hILLTOP" while the tree has "Hilltop"
    // again afterwards. The two clash only if letter case is ignored.
    hill->SetStableName(QStringLiteral("hILLTOP"));
    ASSERT_TRUE(hill->SaveAsExportFile(true));
    // Fetched while the stable still bears the name it was exported under, before it is renamed
    // back.
    const QString exported = hill->ExportImportFileName();
    hill->SetStableName(QStringLiteral("Hilltop"));

    // "Main" is taken too, "Top/1" is no legal name: the question comes again each time.
    prompter.expectFilesToOpen(QStringLiteral(""), {exported});
    // In each pair the first text is what the question proposes and the second what the user
    // enters. "MAIN" is taken, and comes back as the next proposal; "Top/1" is illegal and does
    // not, so "MAIN" is proposed once more. "Top 1" is legal and free and ends the loop.
    prompter.expectStringEdit(QStringLiteral("hILLTOP"), QStringLiteral("MAIN"));
    prompter.expectStringEdit(QStringLiteral("MAIN"), QStringLiteral("Top/1"));
    prompter.expectStringEdit(QStringLiteral("MAIN"), QStringLiteral("Top 1"));
    feeds->miImportExternalStableClick();
    EXPECT_EQ(stableNames(), (QStringList{"Hilltop", "Main", "Top 1"}));
    TStable *imported = tree().GetStable(QStringLiteral("Top 1"));
    ASSERT_NE(imported, nullptr);
    // The one horse BESS shows that the stable came from Hilltop's file and not from Main.
    EXPECT_EQ(imported->ActiveHorseList(), (QStringList{"BESS"}));
    EXPECT_EQ(imported->StableFeedList->FeedListName, imported->GetStableFeedListName());

    // Cancel, then "end the task": the stable stays out.
    prompter.expectFilesToOpen(QStringLiteral(""), {exported});
    prompter.expectStringEdit(QStringLiteral("hILLTOP"), std::nullopt);
    prompter.expectQuestion(QStringLiteral(""), mrYes);
    feeds->miImportExternalStableClick();
    EXPECT_EQ(stableNames(), (QStringList{"Hilltop", "Main", "Top 1"}));
    expectNothingWrittenOutside();
}

TEST_F(DataExchangeCommandsTest, AStableExportFileWithAHostileNameIsTakenInUnderItsLegalName)
{
    const QString fileName = root.filePath(QStringLiteral("incoming/hostile_StableExportImport.xml"));
    {
        // This stable stays outside the tree and is gone before the import starts. Its text is
        // saved by hand, so the file can have a plain name whatever the stable is called.
        TStable hostile(QStringLiteral("../../etc"));
        hostile.InitializeMealhours();
        QStringList lines;
        hostile.AsExportXML(lines, 0);
        QDir().mkpath(QFileInfo(fileName).path());
        ASSERT_TRUE(SaveTextLines(fileName, lines));
    }
    const QString stranger = root.write(QStringLiteral("incoming/stranger.xml"), "<Horse/>");
    // The horse file comes first, to show that a file of the wrong kind is reported and the next
    // one is still taken.
    prompter.expectFilesToOpen(QStringLiteral(""), {stranger, fileName});
    feeds->miImportExternalStableClick();
    EXPECT_TRUE(prompter.toldUser(stranger));
    // The six characters of "../../" each become an underscore, which gives "______etc". That name
    // is free, so no question about it is queued.
    EXPECT_EQ(stableNames(), (QStringList{"Hilltop", "Main", "______etc"}));
    expectNothingWrittenOutside();
}

TEST_F(DataExchangeCommandsTest, ImportedFeedListsGetLegalFileNamesAndACaseVariantAsksAgain)
{
    // As a legal name this becomes "___Hay_x": three underscores for "../" and one for the second
    // slash. The variant becomes "___HAY_X", the same but for letter case.
    const QString hostile = feedListFileOf(QStringLiteral("../Hay/x"), QStringLiteral("a_FeedsExportImport.xml"));
    const QString variant = feedListFileOf(QStringLiteral("../HAY/X"), QStringLiteral("b_FeedsExportImport.xml"));
    const QString later = feedListFileOf(QStringLiteral("Later"), QStringLiteral("c_FeedsExportImport.xml"));
    const QString stranger = root.write(QStringLiteral("incoming/stranger.xml"), "<Stable/>");

    prompter.expectFilesToOpen(QStringLiteral(""), {stranger, hostile, variant, later});
    // The case variant clashes with the legal name of the first; cancelling it and ending the task
    // leaves the later file out too.
    prompter.expectStringEdit(QStringLiteral("___HAY_X"), std::nullopt);
    // No goes back to the name question with the same proposal; Yes, after the second cancel, ends
    // the run before the last file is reached.
    prompter.expectQuestion(QStringLiteral(""), mrNo);
    prompter.expectStringEdit(QStringLiteral("___HAY_X"), std::nullopt);
    prompter.expectQuestion(QStringLiteral(""), mrYes);
    feeds->miImportExternalFeedListClick();

    EXPECT_TRUE(prompter.toldUser(stranger));
    TFeedList *list = tree().GetFeedList(QStringLiteral("___Hay_x"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->IsGuarantyFeedList);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_TRUE(QFile::exists(TPreferences::FeedsFolder() + QStringLiteral("___Hay_x.xml")));
    // The lookup by name heeds letter case: it found "___Hay_x" above and must find nothing here,
    // so the variant was not added beside it.
    EXPECT_EQ(tree().GetFeedList(QStringLiteral("___HAY_X")), nullptr);
    EXPECT_EQ(tree().GetFeedList(QStringLiteral("Later")), nullptr);
    expectNothingWrittenOutside();
}

TEST_F(DataExchangeCommandsTest, AFeedListFileFarLargerThanAnyIsRefusedByItsSizeAndTheNextIsTaken)
{
    const QString huge = feedListFileOf(QStringLiteral("Huge"), QStringLiteral("a_FeedsExportImport.xml"));
    // Sparse: what lies past the list does not matter, the size alone refuses the file.
    ASSERT_TRUE(QFile::resize(huge, FeedListExchangeFileMaxBytes + 1));
    const QString later = feedListFileOf(QStringLiteral("Later"), QStringLiteral("b_FeedsExportImport.xml"));
    // The refused file comes first, to show that a refusal does not end the run as cancelling and
    // ending the task would.
    prompter.expectFilesToOpen(QStringLiteral(""), {huge, later});
    feeds->miImportExternalFeedListClick();

    EXPECT_TRUE(prompter.toldUser(huge + QStringLiteral(": the file is larger than 32 MiB")));
    EXPECT_EQ(tree().GetFeedList(QStringLiteral("Huge")), nullptr);
    EXPECT_NE(tree().GetFeedList(QStringLiteral("Later")), nullptr);
    expectNothingWrittenOutside();
}

TEST_F(DataExchangeCommandsTest, TheHorseImportOfTheFileMenuNeedsASelectedStable)
{
    // With a horse as the current item and not a stable, the command must give one message and
    // stop before it asks for files.
    tvAll().setCurrentItem(horseNode(main, QStringLiteral("Bess")));
    const size_t messagesBefore = prompter.messages().size();
    feeds->miImportExternalHorseClick();
    ASSERT_EQ(prompter.messages().size(), messagesBefore + 1);
    EXPECT_TRUE(prompter.fileChoices().empty());

    tvAll().setCurrentItem(stableNode(main));
    // An empty choice, as if the user picked no file. What counts is that the question for files
    // was reached, so nothing needs to be imported.
    prompter.expectFilesToOpen(QStringLiteral(""), {});
    feeds->miImportExternalHorseClick();
    EXPECT_EQ(prompter.fileChoices().size(), 1u);
}

TEST_F(DataExchangeCommandsTest, AFailedFeedUpdateKeepsTheFeedsTheirFileAndEveryRationsLines)
{
    TFeedSystem &system = Nutrition().FeedSystem;
    const QString globalFile = TFeedSystem::GlobalFeedFileName();
    // A file that cannot be read counts as empty here and again after the update, so the
    // comparison also holds if there was none to begin with.
    const QByteArray globalBytes = LoadFileBytes(globalFile).value_or(QByteArray());
    const int globalCount = system.GGlobalFeedCollection->Count();
    // Without a global feed anyGlobalFeedID() would give 0, and the ration line added below would
    // refer to no feed.
    ASSERT_GT(globalCount, 0);
    THorse *bess = main->GetHorse(QStringLiteral("Bess"));
    bess->FeedList()->Add(anyGlobalFeedID(), TFeedInfo(3, 0));
    // Taken as a copy, since auto drops a reference; the lines before the update can then be
    // compared with those after it.
    const auto linesBefore = bess->FeedList()->Lines();

    shell.State.IsOnline = true; // the service does not answer: every address points nowhere
    feeds->miUpdateFeedsFromVarnokClick();

    EXPECT_EQ(system.GGlobalFeedCollection->Count(), globalCount);
    EXPECT_EQ(LoadFileBytes(globalFile).value_or(QByteArray()), globalBytes);
    EXPECT_TRUE(system.GFeedCollection->HasFeed(anyGlobalFeedID()));
    EXPECT_EQ(bess->FeedList()->Lines().size(), linesBefore.size());
    // The count alone could hide one line swapped for another, so each feed id is looked up as
    // well.
    for (const auto &[id, info] : linesBefore)
        EXPECT_TRUE(bess->FeedList()->HasFeed(id)) << id;
}

TEST_F(DataExchangeCommandsTest, ACorruptUserFeedFileMetByTheFeedUpdateIsToldAndKept)
{
    TFeedSystem &system = Nutrition().FeedSystem;
    auto own = std::make_shared<TFeed>();
    own->FeedName = QStringLiteral("Own haylage");
    // The tests give the user's own feeds negative ids; -1 must turn up both among the user feeds
    // and in GFeedCollection, where the global feeds are found too.
    system.GUserFeedCollection->AddFeed(-1, own);
    ASSERT_TRUE(system.SaveUserFeedsAndRefresh());
    const QString userFile = TFeedSystem::UserFeedFileName();
    // The file is spoilt after a good save, so memory holds the feed while the disk does not. An
    // update that trusted either side blindly would lose the feed or overwrite the file.
    ASSERT_TRUE(SaveBytesToFile(userFile, "garbage"));

    feeds->miUpdateFeedsFromVarnokClick();

    EXPECT_FALSE(prompter.messages().empty());
    EXPECT_EQ(LoadFileBytes(userFile).value_or(QByteArray()), QByteArray("garbage"));
    EXPECT_TRUE(system.GUserFeedCollection->HasFeed(-1)) << "the feeds in memory stay";
    EXPECT_TRUE(system.GFeedCollection->HasFeed(-1));
    // No later save replaces the damaged file.
    EXPECT_FALSE(system.SaveUserFeedsAndRefresh());
    EXPECT_EQ(LoadFileBytes(userFile).value_or(QByteArray()), QByteArray("garbage"));
}

TEST_F(DataExchangeCommandsTest, TheCleanOutOffersOnlyTheOwnFeedsNothingHolds)
{
    TFeedSystem &system = Nutrition().FeedSystem;
    // The minus sign is dropped for the name: id -1 is "Own 1", -2 is "Own 2" and -3 is "Own 3".
    for (int id : {-1, -2, -3}) {
        auto feed = std::make_shared<TFeed>();
        feed->FeedName = QStringLiteral("Own %1").arg(-id);
        system.GUserFeedCollection->AddFeed(id, feed);
    }
    ASSERT_TRUE(system.SaveUserFeedsAndRefresh());
    // Two ways to hold a feed: Own 1 is in a horse's ration, Own 3 in a stable's feed list. The
    // line for Own 3 counts although both its numbers are 0. Own 2 is held by neither and is the
    // one to be offered.
    main->GetHorse(QStringLiteral("Bess"))->FeedList()->Add(-1, TFeedInfo(2, 0));
    hilltop->StableFeedList->Add(-3, TFeedInfo(0, 0));

    prompter.expectQuestion(QStringLiteral("-2 Own 2"), mrYes);
    feeds->miUserdefinedFeedsClick();
    ASSERT_EQ(prompter.questions().size(), 1u);
    EXPECT_FALSE(prompter.questions()[0].text.contains(QStringLiteral("Own 1")));
    EXPECT_FALSE(prompter.questions()[0].text.contains(QStringLiteral("Own 3")));
    EXPECT_FALSE(system.GUserFeedCollection->HasFeed(-2));
    EXPECT_TRUE(system.GUserFeedCollection->HasFeed(-1));
    // The deletion has to reach the file as well, or Own 2 would be back at the next load.
    EXPECT_FALSE(LoadFileBytes(TFeedSystem::UserFeedFileName()).value_or(QByteArray()).contains("Own 2"));

    // Clears the messages but not the record of questions. The 1 question counted below is
    // therefore still the one from the first run, while the 1 message belongs to the second.
    prompter.clearMessages();
    feeds->miUserdefinedFeedsClick();
    EXPECT_EQ(prompter.questions().size(), 1u) << "nothing to delete: no question";
    EXPECT_EQ(prompter.messages().size(), 1u);
}

TEST_F(DataExchangeCommandsTest, TheTickedStablesGoByEMailOrAsAnExportFileEach)
{
    TfrmExportStables &window = stables->ShowExportStables(TfrmExportStablesMode::esModeExport);
    window.findChild<QPushButton *>(QStringLiteral("btnSelectAll"))->click();

    window.findChild<QPushButton *>(QStringLiteral("btnEmail"))->click();
    ASSERT_EQ(prompter.messages().size(), 1u);
    const QString told = prompter.messages()[0];
    // Only the bare file name is looked for, not its folder. It is the name of the collection of
    // two, so both stables went into one file.
    EXPECT_TRUE(told.contains(QFileInfo(TStableCollection::CollectionFilePath(2)).fileName())) << told.toStdString();

    window.findChild<QCheckBox *>(QStringLiteral("cbSaveAsIndividualFiles"))->setChecked(true);
    window.findChild<QPushButton *>(QStringLiteral("btnSaveExportFile"))->click();
    // The ticks set at the start have lasted through the e-mail, so with the box checked each
    // stable gets a file of its own.
    for (TStable *stable : {main, hilltop})
        EXPECT_TRUE(TStable::IsXMLExportFile(stable->ExportImportFileName())) << stable->StableName().toStdString();
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("2 ")));
}
