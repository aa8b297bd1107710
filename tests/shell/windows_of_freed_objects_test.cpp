// The object windows keep a reference to their horse, stable or feed list: every command that
// frees the object, or takes it out of the tree, closes its window first, and a command that
// cannot close a window leaves the object where it is.
#include "tree_commands_fixture.h"

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "presentation/stable_archive.h"
#include "shell/backup_commands.h"
#include "shell/user_data_export.h"
#include "windows/feed_list_window.h"

#include <QDir>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace {

class WindowsOfFreedObjects : public TreeCommandsTest
{
protected:
    // The backup commands as the program wires them: the open windows are kept and closed through
    // the tree commands.
    std::unique_ptr<TBackupCommands> backupCommands()
    {
        return std::make_unique<TBackupCommands>(
            shell, *mainform, *work,
            TBackupCommands::TServices{&http, [this] { return commands->miSaveOpenWindowsDataClick(); }, {}});
    }

    // A list of its own file in the tree, saved.
    TFeedList *addSavedList(const QString &name)
    {
        TFeedList *list = tree().AddGlobalFeedlist(std::make_unique<TFeedList>(name));
        EXPECT_TRUE(list->SaveToFile(list->FeedListFileName()));
        list->StartChecksum = list->CheckSumNow();
        return list;
    }

    // The stables and the list as SetUp made them, nothing open.
    void startAfresh()
    {
        commands->miSaveOpenWindowsDataClick();
        ASSERT_TRUE(childWindowsGone());
        for (const QString &name : {QStringLiteral("Main"), QStringLiteral("Hilltop")})
            if (QTreeWidgetItem *node = tree().FindStableNode(name))
                tree().DeleteStableNode(node);
        if (QTreeWidgetItem *node = tree().FindFeedListNode(QStringLiteral("Winter")))
            tree().DeleteFeedListNode(node);
        main = addStable(QStringLiteral("Main"), {QStringLiteral("Bess"), QStringLiteral("Rosa")});
        hilltop = addStable(QStringLiteral("Hilltop"), {QStringLiteral("BESS")});
        winter = addSavedList(QStringLiteral("Winter"));
    }

    TFeedList *winter = nullptr;
};

// Each way a horse, a stable or a list goes, with its window open on edits not yet kept: the
// window is closed, without a question, before the object is freed or leaves the tree. With the
// address sanitizer, a window closed after its object would read freed memory.
TEST_F(WindowsOfFreedObjects, EveryWayAnObjectGoesClosesItsWindowFirst)
{
    startAfresh();
    const QString backup = TPreferences::TempFolder() + QStringLiteral("AllOfIt.xml");
    ASSERT_TRUE(MakeExportBackupFile(tree(), backup));
    const auto backups = backupCommands();
    const auto restore = [&] {
        backups->InstallBackup(backup, Clock::today(), false);
        EXPECT_NE(tree().GetStable(QStringLiteral("Main")), main) << "the stables were replaced";
    };
    const auto confirm = [this](const QString &name) { prompter.expectQuestion(name, mrYes); };
    const auto deleteMainInTree = [&] {
        confirm(QStringLiteral("Main"));
        runItem(stableNode(main), TTreePopupItem::Delete);
        EXPECT_EQ(tree().GetStable(QStringLiteral("Main")), nullptr);
    };
    // The window and the edit in it.
    const auto horseWindow = [this] {
        work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
        bess()->Data.FathersName = QStringLiteral("Odin");
        return WindowKeyOf(TWindowKind::Horse, *bess());
    };
    const auto stableWindow = [this] {
        work->tvAllDblClick(stableNode(main));
        main->FStableOwner = QStringLiteral("Aas & <Sons>");
        return WindowKeyOf(TWindowKind::Stable, *main);
    };
    const auto listWindow = [this] {
        work->tvAllDblClick(tree().FeedListNode(winter->Serial.Value()));
        winter->Add(100, TFeedInfo(1.0, 2.0));
        return WindowKeyOf(TWindowKind::FeedList, *winter);
    };
    const struct
    {
        const char *what;
        std::function<TWindowKey()> open;
        std::function<void()> go;
    } cases[] = {
        {"a horse deleted in the tree", horseWindow,
         [&] {
             confirm(QStringLiteral("Bess"));
             runItem(horseNode(main, QStringLiteral("Bess")), TTreePopupItem::Delete);
             EXPECT_EQ(bess(), nullptr);
         }},
        {"a horse deleted by its stable", horseWindow, [&] { ASSERT_TRUE(main->DeleteHorse(QStringLiteral("Bess"))); }},
        {"a horse moved to another stable", horseWindow,
         [&] {
             ASSERT_TRUE(commands->MoveToStable(*bess(), *hilltop, true));
             EXPECT_EQ(bess(), nullptr);
         }},
        {"a horse archived", horseWindow,
         [&] {
             ASSERT_TRUE(ArchiveStableHorse(*main, QStringLiteral("Bess")));
             EXPECT_EQ(horseNode(main, QStringLiteral("Bess")), nullptr);
         }},
        {"a horse whose stable is deleted in the tree", horseWindow, deleteMainInTree},
        {"a horse replaced by a restore", horseWindow, restore},
        {"a stable deleted in the tree", stableWindow, deleteMainInTree},
        {"a stable replaced by a restore", stableWindow, restore},
        {"a list deleted in the tree", listWindow,
         [&] {
             confirm(QStringLiteral("Winter"));
             runItem(tree().FeedListNode(winter->Serial.Value()), TTreePopupItem::Delete);
             EXPECT_EQ(tree().GetFeedList(QStringLiteral("Winter")), nullptr);
         }},
        {"a list replaced by a restore", listWindow, restore},
    };
    for (const auto &path : cases) {
        SCOPED_TRACE(path.what);
        startAfresh();
        const TWindowKey key = path.open();
        const QPointer<QWidget> window = windowRegistry->Widget(key);
        ASSERT_FALSE(window.isNull());
        path.go();
        EXPECT_FALSE(windowRegistry->IsOpen(key));
        EXPECT_TRUE(WidgetDriver::WaitUntil([&window] { return window.isNull(); })) << "the window is deleted";
        prompter.clearMessages();
    }
}

// A restore replaces every stable and list of the tree. A list window whose edits cannot be kept
// (its file cannot be written) and whose user answers Cancel to the closing question stays open:
// the restore is then not started, and the window's list, the stables and their horses stay.
TEST_F(WindowsOfFreedObjects, ARestoreIsNotStartedWhileAWindowStaysOpen)
{
    winter = addSavedList(QStringLiteral("Winter"));
    const QString backup = TPreferences::TempFolder() + QStringLiteral("BeforeTheEdit.xml");
    ASSERT_TRUE(MakeExportBackupFile(tree(), backup));
    const auto backups = backupCommands();

    work->tvAllDblClick(tree().FeedListNode(winter->Serial.Value()));
    const QPointer<TfrmFeedListInfo> window = feedListWindows->FeedListWindow(*winter);
    ASSERT_FALSE(window.isNull());
    winter->Add(100, TFeedInfo(1.0, 2.0));
    const QString winterFile = winter->FeedListFileName();
    const TFileFaultCheck previous = SetFileFaultCheck([winterFile](TFileStep, const QString &fileName) {
        return fileName == winterFile ? OperationResult::failure(QStringLiteral("No space left on device"))
                                      : OperationResult::success();
    });
    prompter.expectQuestion(TranslateText(QStringLiteral("SaveChangedDataTxt")), mrCancel);

    backups->InstallBackup(backup, Clock::today(), false);
    SetFileFaultCheck(previous);

    EXPECT_FALSE(window.isNull()) << "the user kept the window open";
    EXPECT_TRUE(windowRegistry->IsOpen(WindowKeyOf(TWindowKind::FeedList, *winter)));
    EXPECT_EQ(tree().GetFeedList(QStringLiteral("Winter")), winter) << "the window's list is still the tree's";
    EXPECT_TRUE(winter->HasFeed(100)) << "with the edit the window shows";
    EXPECT_EQ(tree().GetStable(QStringLiteral("Main")), main);
    EXPECT_EQ(tree().GetStable(QStringLiteral("Hilltop")), hilltop);
    EXPECT_NE(main->GetHorse(QStringLiteral("Bess")), nullptr);
    EXPECT_TRUE(prompter.toldUser(TranslateTextLowerFirst(QStringLiteral("CancelledTxt"))));
    EXPECT_TRUE(prompter.toldUser(TranslateText(QStringLiteral("CloseOpenWindowsTxt"))));
    // The failed save is told once, and the restore that did not start once.
    EXPECT_EQ(
        std::count_if(prompter.messages().begin(), prompter.messages().end(),
                      [](const QString &told) { return told.contains(QStringLiteral("No space left on device")); }),
        1);
    EXPECT_EQ(prompter.messages().size(), 2u);
    EXPECT_TRUE(
        QDir(TPreferences::DefaultBackupFolder()).entryList({QStringLiteral("BeforeRestore_*")}, QDir::Dirs).isEmpty())
        << "nothing was replaced, so no copy of it is kept";

    // The window still acts on its list, and closes without a question once the edit is kept.
    ASSERT_TRUE(window->KeepEdits());
    EXPECT_TRUE(windowRegistry->Close(WindowKeyOf(TWindowKind::FeedList, *winter)));
    EXPECT_TRUE(childWindowsGone());
}

} // namespace
