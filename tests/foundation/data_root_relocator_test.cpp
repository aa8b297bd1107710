/*
 * Moves a user's data root to another folder and checks, on real files in a temporary folder, that
 * the data end up whole in one place. The fixture writes a small set of user files, answers the
 * questions through a scripted prompter, and afterwards compares whole folder trees by path and
 * bytes. The root in use is kept twice, in the folder settings in memory and in an override file
 * read at the next start, so the tests check both. Single steps of the move can be replaced, which
 * lets a test fail one of them and check that the former state is back.
 */
#include "foundation/clock.h"
#include "foundation/data_root_relocator.h"
#include "foundation/folder_settings.h"
#include "foundation/preferences.h"
#include "foundation/root_override.h"
#include "foundation/text_file.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Every file below the folder with its bytes, by relative path.
std::map<QString, QByteArray> RelocationFilesBelow(const QString &folder)
{
    // Keys relative to the folder make trees under different roots comparable, and the map's
    // sorting makes the order of the directory walk irrelevant. A folder that doesn't exist gives
    // an empty map, and folders without files don't show at all.
    std::map<QString, QByteArray> files;
    // Without QDir::Hidden the file Temp/.hidden would be left out, and a move that lost it would
    // still pass.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns one.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

// A missing file and an empty one both give an empty array, so where absence matters the tests ask
// QFileInfo::exists as well.
QByteArray RelocationFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stands for the shell's lock of the new root: a lock file there while it is held. Records the locks,
// unlocks and copies in their order.
class FakeNewRootLock
{
public:
    // The steps with this lock; a lock of heldRoot fails as a root another program works in does.
    DataRootRelocator::Steps steps(const QString &heldRoot = QString())
    {
        // Only the lock, unlock and copy steps are replaced; the others stay as Steps sets them
        // up. The lambdas hold this object's address, so it must outlive each relocator that uses
        // them.
        DataRootRelocator::Steps steps;
        steps.LockNewRoot = [this, heldRoot](const QString &newRoot) {
            // Comparing as QDir makes a trailing slash irrelevant. With an empty heldRoot no root
            // is refused. A refusal returns before anything is recorded, so events stays empty.
            if (!heldRoot.isEmpty() && QDir(newRoot) == QDir(heldRoot))
                return OperationResult::failure(QStringLiteral("Vandrel (process 4242) works with these data now"));
            // Roots end with a slash here, so the lock name is appended directly.
            m_file = newRoot + TPreferences::DataRootLockName();
            QFile file(m_file);
            // Opening for writing makes an empty file, and it fails when the folder isn't there
            // yet. A relocator that locked before making the new root would therefore leave "no
            // lock file" in the events instead of "lock".
            events << (file.open(QIODevice::WriteOnly) ? QStringLiteral("lock") : QStringLiteral("no lock file"));
            return OperationResult::success();
        };
        steps.UnlockNewRoot = [this] {
            // Removes the file of the latest lock, so a lock must have come first.
            QFile::remove(m_file);
            events << QStringLiteral("unlock");
        };
        steps.CopyFile = [this](const QString &from, const QString &to) {
            events << QStringLiteral("copy");
            // QFile::copy doesn't overwrite: it returns false when the target exists.
            return QFile::copy(from, to);
        };
        return steps;
    }

    QStringList events;

private:
    // Set by a lock that isn't refused and read by the unlock, which gets no path of its own.
    QString m_file;
};

// A user with two stables and their user data under a data root of a temporary folder.
class DataRootRelocatorTest : public ::testing::Test
{
protected:
    DataRootRelocatorTest()
    {
        // The known folders are led into the temporary folder, so that the default root and the
        // override file don't touch the real user's. The user ID becomes part of the backup
        // folder's name.
        UseTempKnownFolders(test.context.folders, root);
        test.shell.userID = 1234;
    }

    // Expects a root that ends with a slash, as the relative names are appended directly.
    void writeUserFiles(const QString &dataRoot)
    {
        for (const auto &[relative, bytes] : userFiles) {
            const QString path = dataRoot + relative;
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            // A failed ASSERT leaves only this helper; the calling test goes on and then fails at
            // its comparison of the trees.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
    }

    // Makes the program use an override root below the temporary folder, with its override file.
    QString useOverrideRoot(const QString &relative)
    {
        // The slash matters: tests append file names directly and compare this text with the root
        // the program reports.
        const QString overrideRoot = root.filePath(relative) + QLatin1Char('/');
        // Sets the state in memory as well as the file, as in a program that started with an
        // override.
        test.context.folders.RootOverrideActive = true;
        test.context.folders.RootOverridePath = overrideRoot;
        EXPECT_TRUE(WriteRootOverrideFile(overrideRoot));
        return overrideRoot;
    }

    // What a fresh start reads from the override file.
    QString rootOfNextStart()
    {
        FolderSettings &folders = test.context.folders;
        // Forgets the override in memory first, so that the root returned can come only from what
        // InitializeRootOverride finds on disk.
        folders.RootOverrideActive = false;
        folders.RootOverridePath.clear();
        InitializeRootOverride();
        return TPreferences::Vandrel3RootFolder();
    }

    TestContext test;
    TempDataRoot root;
    // The day goes into the backup folder's name, here as 2026-03-07.
    FixedClock clock{QDateTime(QDate(2026, 3, 7), QTime(10, 0))};
    // What the trees are compared with after each move. A space, "&", "<" and ">" in a name and a
    // hidden file are there because such files are easily lost or garbled on the way.
    const std::map<QString, QByteArray> userFiles = {
        {QStringLiteral("Save/Stables/Home stable.xml"), "<Stable>Home</Stable>"},
        {QStringLiteral("Save/Stables/Summer & <field>.xml"), "<Stable>Summer</Stable>"},
        {QStringLiteral("Save/UserData/UserData.xml"), "<UserData/>"},
        {QStringLiteral("Temp/.hidden"), "x"},
    };
};

TEST_F(DataRootRelocatorTest, MovesEveryFileAndTheNextStartUsesTheNewRoot)
{
    // The expected questions are matched by their wording, so the real texts must be loaded. Tests
    // that skip this match the bare text keys instead, such as "CancelledTxt".
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString present = TPreferences::Vandrel3DefaultRootFolder();
    writeUserFiles(present);
    const QString newRoot = DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("Daten Æøå & <neu>")));
    // The answer has to be queued before Relocate runs. Here mrNo keeps the backup and mrYes
    // deletes it.
    test.prompter.expectQuestion(QStringLiteral("Delete or keep as backup"), mrNo);

    EXPECT_EQ(DataRootRelocator().Relocate(newRoot), DataRootRelocator::Outcome::Moved);

    EXPECT_EQ(RelocationFilesBelow(newRoot), userFiles);
    // Only files are looked at, so an empty folder may remain at the old place.
    EXPECT_TRUE(RelocationFilesBelow(present).empty());
    EXPECT_EQ(TPreferences::Vandrel3RootFolder(), newRoot);
    const QString backup = DataRootRelocator::BackupFolderOf(present, 1234, QDate(2026, 3, 7));
    EXPECT_TRUE(backup.endsWith(QStringLiteral("Vandrel3_BackupUser1234_2026-03-07/"))) << backup.toStdString();
    EXPECT_EQ(RelocationFilesBelow(backup), userFiles);
    // The override file holds the path in escaped form, so "& <neu>" in the folder name must
    // appear there as "&amp; &lt;neu&gt;".
    EXPECT_TRUE(RelocationFileBytes(TPreferences::RootOverrideFileName()).contains("&amp; &lt;neu&gt;"));
    // Together these two say that the shell was paused at least once and that each pause was
    // ended.
    EXPECT_EQ(test.shell.pauseDepth, 0);
    EXPECT_GE(test.shell.pauses, 1);

    // Comes last because it resets the override in memory and then reads the file again.
    EXPECT_EQ(rootOfNextStart(), newRoot);
}

TEST_F(DataRootRelocatorTest, DeletingTheBackupRemovesIt)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString present = TPreferences::Vandrel3DefaultRootFolder();
    writeUserFiles(present);
    test.prompter.expectQuestion(QStringLiteral("Delete or keep as backup"), mrYes);

    // ASSERT, since a missing backup folder would prove nothing if the move itself hadn't
    // happened.
    ASSERT_EQ(DataRootRelocator().Relocate(DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("b")))),
              DataRootRelocator::Outcome::Moved);

    EXPECT_FALSE(QFileInfo::exists(DataRootRelocator::BackupFolderOf(present, 1234, QDate(2026, 3, 7))));
}

TEST_F(DataRootRelocatorTest, RefusesTargetsThatExistOrNestWithThePresentRoot)
{
    // The root lies one level down, in "outer", so that there is a parent folder to try as a
    // target that contains it.
    const QString present = useOverrideRoot(QStringLiteral("outer/Vandrel3Root"));
    writeUserFiles(present);
    const QByteArray overrideBefore = RelocationFileBytes(TPreferences::RootOverrideFileName());
    // The folder is empty: a target is refused because it exists, whatever it holds.
    QDir().mkpath(root.filePath(QStringLiteral("taken/Vandrel3Root")));
    // The first two targets go through NewRootOf, which appends Vandrel3Root; the last two are
    // given as they are, so that they hit the parent and the present root itself. The last is
    // spelled with "..", so comparing the texts alone wouldn't show that it is the same folder.
    const struct
    {
        const char *name;
        QString target;
    } cases[] = {
        {"target exists", DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("taken")))},
        {"target inside present root", DataRootRelocator::NewRootOf(present + QStringLiteral("Save"))},
        {"present root inside target", root.filePath(QStringLiteral("outer/"))},
        {"same root by another path", root.filePath(QStringLiteral("outer/../outer/Vandrel3Root"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DataRootRelocator().Relocate(c.target), DataRootRelocator::Outcome::Refused);
        EXPECT_EQ(RelocationFilesBelow(present), userFiles);
        EXPECT_EQ(TPreferences::Vandrel3RootFolder(), present);
        EXPECT_EQ(RelocationFileBytes(TPreferences::RootOverrideFileName()), overrideBefore);
        // The folder the second case would have made, inside the present root.
        EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("outer/Vandrel3Root/Save/Vandrel3Root"))));
    }
    // Messages add up over the loop, so four refusals must leave four messages, one each.
    EXPECT_EQ(test.prompter.messages().size(), std::size(cases));
}

TEST_F(DataRootRelocatorTest, BackToTheDefaultRootRemovesTheOverrideFile)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // The "&" is there for the caption check below, where it must show up doubled.
    const QString present = useOverrideRoot(QStringLiteral("else & where/Vandrel3Root"));
    writeUserFiles(present);
    test.prompter.expectQuestion(QStringLiteral("Delete or keep as backup"), mrYes);

    EXPECT_EQ(DataRootRelocator().Relocate(TPreferences::Vandrel3DefaultRootFolder()),
              DataRootRelocator::Outcome::Moved);
    // The "&" of the backup folder shows as typed in the radio choice.
    EXPECT_TRUE(test.prompter.questions().back().buttons[0].caption.contains(QStringLiteral("/else && where/")));

    // The default root needs no override, so both the state in memory and the file have to go.
    EXPECT_FALSE(test.context.folders.RootOverrideActive);
    EXPECT_FALSE(QFileInfo::exists(TPreferences::RootOverrideFileName()));
    EXPECT_EQ(RelocationFilesBelow(TPreferences::Vandrel3DefaultRootFolder()), userFiles);
    // The old root folder itself is gone, not just its files.
    EXPECT_FALSE(QFileInfo::exists(present));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Vandrel will use default rootfolder")));
    EXPECT_EQ(rootOfNextStart(), TPreferences::Vandrel3DefaultRootFolder());
}

TEST_F(DataRootRelocatorTest, ADefaultRootThatHoldsFilesNeedsConsentAndKeepsThem)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString present = useOverrideRoot(QStringLiteral("elsewhere/Vandrel3Root"));
    writeUserFiles(present);
    const QString defaultRoot = TPreferences::Vandrel3DefaultRootFolder();
    // Unlike another existing folder, a default root that holds files isn't refused outright; the
    // user is asked.
    QFile old(defaultRoot + QStringLiteral("old notes.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("keep me");
    // Closing writes out what is still buffered, so that the file has its bytes before the move
    // looks at the folder.
    old.close();

    // The answer no must leave data and override untouched, which also lets the same move be tried
    // again below.
    test.prompter.expectQuestion(QStringLiteral("holds files already"), mrNo);
    EXPECT_EQ(DataRootRelocator().Relocate(defaultRoot), DataRootRelocator::Outcome::Cancelled);
    EXPECT_EQ(RelocationFilesBelow(present), userFiles);
    EXPECT_TRUE(test.context.folders.RootOverrideActive);

    // Queued in the order they are asked: consent before the move, the backup after it.
    test.prompter.expectQuestion(QStringLiteral("holds files already"), mrYes);
    test.prompter.expectQuestion(QStringLiteral("Delete or keep as backup"), mrYes);
    EXPECT_EQ(DataRootRelocator().Relocate(defaultRoot), DataRootRelocator::Outcome::Moved);
    // The two sets of files are merged: the four user files and the old one, with its bytes
    // unchanged.
    auto expected = userFiles;
    expected[QStringLiteral("old notes.txt")] = "keep me";
    EXPECT_EQ(RelocationFilesBelow(defaultRoot), expected);
}

// The data never move into a root another program works in, and the new root is locked before
// anything is copied there; the running program's lock file stays with its root: never copied,
// backed up or removed with the data.
TEST_F(DataRootRelocatorTest, ARootInUseIsRefusedTheNewRootIsLockedFirstAndTheLockFileStaysWithItsRoot)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString present = useOverrideRoot(QStringLiteral("elsewhere/Vandrel3Root"));
    writeUserFiles(present);
    const QString lock = present + TPreferences::DataRootLockName();
    {
        // The inner block closes the file, so its text is on disk before the move starts. That
        // text tells this lock file from the empty one the fake makes.
        QFile file(lock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this program's lock");
    }
    const QString defaultRoot = TPreferences::Vandrel3DefaultRootFolder();
    FakeNewRootLock newRootLock;

    // The default root is held by another program, so the lock step fails and the whole move is
    // refused.
    EXPECT_EQ(DataRootRelocator(newRootLock.steps(defaultRoot)).Relocate(defaultRoot),
              DataRootRelocator::Outcome::Refused);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("process 4242")));
    EXPECT_TRUE(RelocationFilesBelow(defaultRoot).empty());
    // Neither a lock nor a copy was recorded: the refusal came before any file was touched.
    EXPECT_TRUE(newRootLock.events.isEmpty()) << newRootLock.events.join(' ').toStdString();
    EXPECT_TRUE(test.context.folders.RootOverrideActive);

    const QString newRoot = DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("b")));
    test.prompter.expectQuestion(QStringLiteral("Delete or keep as backup"), mrNo);
    // The same root is still held, but "b" is another folder, so this lock succeeds.
    EXPECT_EQ(DataRootRelocator(newRootLock.steps(defaultRoot)).Relocate(newRoot), DataRootRelocator::Outcome::Moved);
    ASSERT_FALSE(newRootLock.events.isEmpty());
    // With the lock as the first event, no copy came before it.
    EXPECT_EQ(newRootLock.events.front(), QStringLiteral("lock"));
    // After a successful move the new root stays locked, as the program goes on working there.
    EXPECT_FALSE(newRootLock.events.contains(QStringLiteral("unlock")));
    auto moved = userFiles;
    // The empty content shows that this is the lock file made for the new root, not a copy of the
    // old one.
    moved[TPreferences::DataRootLockName()] = QByteArray();
    EXPECT_EQ(RelocationFilesBelow(newRoot), moved);
    EXPECT_EQ(RelocationFilesBelow(DataRootRelocator::BackupFolderOf(present, 1234, QDate(2026, 3, 7))), userFiles);
    // The old root keeps its own lock file, with its text, and nothing else.
    EXPECT_EQ(RelocationFilesBelow(present),
              (std::map<QString, QByteArray>{{TPreferences::DataRootLockName(), "this program's lock"}}));
}

TEST_F(DataRootRelocatorTest, AMoveThatFailsOrStopsLeavesDataAndOverrideAsTheyWere)
{
    struct FailureCase
    {
        const char *name;
        // Called after the fake lock's steps are set, so it replaces just what the case needs. The
        // copy case thereby also drops the recording of copies, while lock and unlock stay
        // recorded.
        std::function<void(DataRootRelocator::Steps &, const QString &newRoot)> inject;
        // Cases that don't name an outcome expect Failed; only the window kept open expects
        // Cancelled.
        DataRootRelocator::Outcome outcome = DataRootRelocator::Outcome::Failed;
    };
    const FailureCase cases[] = {
        {"copy",
         [](DataRootRelocator::Steps &steps, const QString &newRoot) {
             // The user-data file is the one copy that fails.
             steps.CopyFile = [newRoot](const QString &from, const QString &to) {
                 // The other files are really copied, so the clean-up has to cope with a new root
                 // that is partly filled.
                 return !(to.startsWith(newRoot) && to.contains(QStringLiteral("UserData"))) && QFile::copy(from, to);
             };
         }},
        {"verify",
         [](DataRootRelocator::Steps &steps, const QString &newRoot) {
             // Copies into the new root count as different, even though the copying itself went
             // well.
             steps.SameContent = [newRoot](const QString &, const QString &to) { return !to.startsWith(newRoot); };
         }},
        {"switch",
         [](DataRootRelocator::Steps &steps, const QString &) {
             // Saying no here means the override has to be put back, in memory and in the file.
             steps.CheckSwitchedRoot = [](const QString &) { return false; };
         }},
        {"override write",
         [](DataRootRelocator::Steps &steps, const QString &) {
             steps.WriteOverride = [](const QString &) {
                 return OperationResult::failure(QStringLiteral("disk full"));
             };
         }},
        {"object window kept open",
         [](DataRootRelocator::Steps &steps, const QString &) {
             // False stands for a window that wasn't closed, which ends the move as cancelled and
             // not as failed.
             steps.SaveAndCloseObjectWindows = [] { return false; };
         },
         DataRootRelocator::Outcome::Cancelled},
    };
    const QString present = useOverrideRoot(QStringLiteral("old/Vandrel3Root"));
    writeUserFiles(present);
    const QByteArray overrideBefore = RelocationFileBytes(TPreferences::RootOverrideFileName());
    const QString newRoot = DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("new")));
    // All cases share one root and one target, so each starts from what the one before left. A new
    // root left behind would make the next case fail too, because an existing target is refused.
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.name);
        FakeNewRootLock newRootLock;
        DataRootRelocator::Steps steps = newRootLock.steps();
        c.inject(steps, newRoot);

        EXPECT_EQ(DataRootRelocator(steps).Relocate(newRoot), c.outcome);

        // The new root's lock is given up, and with it the folder made for it.
        EXPECT_EQ(newRootLock.events.count(QStringLiteral("lock")), 1);
        // Unlock as the last event means that nothing was copied after the lock was given up.
        EXPECT_EQ(newRootLock.events.back(), QStringLiteral("unlock"));
        EXPECT_EQ(RelocationFilesBelow(present), userFiles);
        EXPECT_FALSE(QFileInfo::exists(newRoot));
        EXPECT_TRUE(test.context.folders.RootOverrideActive);
        EXPECT_EQ(test.context.folders.RootOverridePath, present);
        EXPECT_EQ(RelocationFileBytes(TPreferences::RootOverrideFileName()), overrideBefore);
        EXPECT_FALSE(QFileInfo::exists(DataRootRelocator::BackupFolderOf(present, 1234, QDate(2026, 3, 7))));
        EXPECT_EQ(test.shell.pauseDepth, 0);
    }
}

// The copies go through the program's own file copy: a disk that fails at the copy of one file
// into the new root leaves the data where they were, whole, and says so.
TEST_F(DataRootRelocatorTest, ADiskThatFailsAtACopyLeavesTheDataWhereTheyWere)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString present = useOverrideRoot(QStringLiteral("old/Vandrel3Root"));
    writeUserFiles(present);
    const QString newRoot = DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("new")));
    // The check is set for the whole program, and this lambda refers to the local newRoot. It
    // fails only the write of UserData.xml below the new root, so writes elsewhere, such as to the
    // override file, still succeed.
    const TFileFaultCheck previous = SetFileFaultCheck([&](TFileStep step, const QString &fileName) {
        return step == TFileStep::Write && fileName.startsWith(newRoot)
                && fileName.endsWith(QStringLiteral("UserData.xml"))
            ? OperationResult::failure(QStringLiteral("No space left on device"))
            : OperationResult::success();
    });
    // Default steps on purpose: a replaced CopyFile would bypass the file copy whose failure is
    // wanted here.
    const DataRootRelocator::Outcome outcome = DataRootRelocator().Relocate(newRoot);
    // Put back before the expectations, so the check doesn't outlive the variable it refers to.
    SetFileFaultCheck(previous);

    EXPECT_EQ(outcome, DataRootRelocator::Outcome::Failed);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("nothing was moved")));
    EXPECT_EQ(RelocationFilesBelow(present), userFiles);
    EXPECT_FALSE(QFileInfo::exists(newRoot));
    EXPECT_EQ(test.context.folders.RootOverridePath, present);
    EXPECT_FALSE(QFileInfo::exists(DataRootRelocator::BackupFolderOf(present, 1234, QDate(2026, 3, 7))));
}

TEST_F(DataRootRelocatorTest, AFailedBackupAsksBeforeGoingOn)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString present = TPreferences::Vandrel3DefaultRootFolder();
    writeUserFiles(present);
    const QString newRoot = DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("new")));
    DataRootRelocator::Steps steps;
    // "_BackupUser" occurs only in the backup folder's path, so copies into the new root succeed
    // and just the backup fails.
    steps.CopyFile = [](const QString &from, const QString &to) {
        return !to.contains(QStringLiteral("_BackupUser")) && QFile::copy(from, to);
    };

    // No gives up the whole move, and the new root must be gone again; otherwise the second try
    // below would be refused.
    test.prompter.expectQuestion(QStringLiteral("Backup of old rootfolder content failed"), mrNo);
    EXPECT_EQ(DataRootRelocator(steps).Relocate(newRoot), DataRootRelocator::Outcome::Cancelled);
    EXPECT_EQ(RelocationFilesBelow(present), userFiles);
    EXPECT_FALSE(QFileInfo::exists(newRoot));

    // Yes goes on without a backup, so no question about deleting or keeping one is queued.
    test.prompter.expectQuestion(QStringLiteral("Backup of old rootfolder content failed"), mrYes);
    EXPECT_EQ(DataRootRelocator(steps).Relocate(newRoot), DataRootRelocator::Outcome::Moved);
    EXPECT_EQ(RelocationFilesBelow(newRoot), userFiles);
    EXPECT_FALSE(QFileInfo::exists(DataRootRelocator::BackupFolderOf(present, 1234, QDate(2026, 3, 7))));
}

TEST_F(DataRootRelocatorTest, TheCommandStopsOnCancelNoAndACancelledFolderChoice)
{
    const QString present = TPreferences::Vandrel3DefaultRootFolder();
    writeUserFiles(present);
    // No translation is loaded here, so questions and messages show as their keys.
    test.prompter.expectQuestion(QStringLiteral("MoveVandrelFilesToNewLocationTxt"), DataRootRelocator::ChoiceCancel);
    EXPECT_EQ(DataRootRelocator().ChangeRootFolder(), DataRootRelocator::Outcome::Cancelled);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("CancelledTxt")));

    // Clears the first run's message; otherwise the same key would satisfy the next check by
    // itself.
    test.prompter.clearMessages();
    // The empty folder name stands for a folder dialog the user closed without choosing.
    test.prompter
        .expectQuestion(QStringLiteral("MoveVandrelFilesToNewLocationTxt"), DataRootRelocator::ChoiceOtherFolder)
        .expectFolderChoice(QString());
    EXPECT_EQ(DataRootRelocator().ChangeRootFolder(), DataRootRelocator::Outcome::Cancelled);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("CancelledTxt")));

    test.prompter.clearMessages();
    // Three answers in order: another folder, the folder itself, then no when asked to confirm it.
    test.prompter
        .expectQuestion(QStringLiteral("MoveVandrelFilesToNewLocationTxt"), DataRootRelocator::ChoiceOtherFolder)
        .expectFolderChoice(root.filePath(QStringLiteral("chosen")))
        .expectQuestion(QStringLiteral("NewRootFolderSelectedTxt"), mrNo);
    EXPECT_EQ(DataRootRelocator().ChangeRootFolder(), DataRootRelocator::Outcome::Cancelled);
    // Answering no to the confirmation ends without a "cancelled" message, unlike the two ways out
    // above.
    EXPECT_TRUE(test.prompter.messages().empty());

    EXPECT_EQ(RelocationFilesBelow(present), userFiles);
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("chosen/Vandrel3Root"))));
}

TEST_F(DataRootRelocatorTest, TheDefaultRootChosenWhileInForceOnlyRemovesTheOverrideFile)
{
    writeUserFiles(TPreferences::Vandrel3DefaultRootFolder());
    // An override file with an empty path is on disk while the default root is in use, so the
    // command has something to remove.
    ASSERT_TRUE(WriteRootOverrideFile(QString()));
    test.prompter.expectQuestion(QStringLiteral("MoveVandrelFilesToNewLocationTxt"),
                                 DataRootRelocator::ChoiceDefaultRoot);

    // The outcome is Moved although no file changes place, and no question about a backup is
    // expected.
    EXPECT_EQ(DataRootRelocator().ChangeRootFolder(), DataRootRelocator::Outcome::Moved);

    EXPECT_FALSE(QFileInfo::exists(TPreferences::RootOverrideFileName()));
    EXPECT_EQ(RelocationFilesBelow(TPreferences::Vandrel3DefaultRootFolder()), userFiles);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("VandrelWillUseDefaultRootFolderTxt")));
}

TEST(DataRootRelocatorNames, NewRootAndBackupFolder)
{
    // With or without a slash at the end, the parent gives the same new root.
    EXPECT_EQ(DataRootRelocator::NewRootOf(QStringLiteral("/data")), QStringLiteral("/data/Vandrel3Root/"));
    EXPECT_EQ(DataRootRelocator::NewRootOf(QStringLiteral("/data/")), QStringLiteral("/data/Vandrel3Root/"));
    // The backup lies beside the root, not in it: the last folder name gets the suffix, and the
    // day is written with year first and two digits for month and day.
    EXPECT_EQ(DataRootRelocator::BackupFolderOf(QStringLiteral("/home/u/Documents/Vandrel3/"), 77, QDate(2026, 12, 1)),
              QStringLiteral("/home/u/Documents/Vandrel3_BackupUser77_2026-12-01/"));
}

} // namespace
