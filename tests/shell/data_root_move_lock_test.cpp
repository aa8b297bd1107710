// The preferences' move of the data root and the locks of the roots: the program holds the new
// root's lock before anything reaches it, so a second program that starts there meanwhile is
// refused, and a move that cannot take the new root's lock stays in the old root with nothing
// copied.
#include "start_of_work_fixture.h"

#include "foundation/data_root_relocator.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "shell/data_root_lock.h"
#include "shell/main_form.h"
#include "shell/preferences_windows.h"
#include "shell/shell.h"
#include "support/files_below.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// Starts the lock holder on the folder's data-root lock and waits for its first line.
QString StartMovedRootHolder(QProcess &holder, const QString &folder)
{
    holder.start(QStringLiteral(VANDREL_LOCK_HOLDER), {folder, QStringLiteral("data-root")});
    if (!holder.waitForStarted(10000) || !holder.waitForReadyRead(10000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(holder.readLine()).trimmed();
}

class DataRootMoveLockTest : public StartOfWorkTest
{
protected:
    // A booted program that holds the lock of its data root, with a user of two stables.
    void startProgram()
    {
        boot(false);
        ASSERT_TRUE(LockDataRoot(shell));
        user = WriteUser();
        ASSERT_TRUE(work->StartMainForm());
        form = std::make_unique<Tmainform>(shell);
        preferences = std::make_unique<TfrmPreferences>(ShellPreferencesEnvironment(shell, *form, work.get()));
    }

    void expectMoveTo(const QString &chosenFolder)
    {
        prompter.expectQuestion(TranslateKey("MoveVandrelFilesToNewLocationTxt"), DataRootRelocator::ChoiceOtherFolder)
            .expectFolderChoice(chosenFolder)
            .expectQuestion(QStringLiteral("New rootfolder selected"), mrYes);
    }

    // Whether this program holds the lock of the root, as its lock file and the system's lock say.
    bool holdsLockOf(const QString &dataRoot) const
    {
        const std::optional<TLockHolder> holder = ReadLockHolder(DataRootLock::FileOf(dataRoot));
        return holder && holder->Process == QCoreApplication::applicationPid() && DataRootLock::InUse(dataRoot)
            && shell.RootLock && QDir(shell.RootLock->Root()) == QDir(dataRoot);
    }

    QByteArray user;
    std::unique_ptr<Tmainform> form;
    std::unique_ptr<TfrmPreferences> preferences;
};

// A second program that starts on the new root while the data are being copied there finds the
// root locked by the moving program and is refused; the moving program works on in the new root.
TEST_F(DataRootMoveLockTest, ASecondProgramStartingOnTheNewRootDuringTheCopyIsRefused)
{
    startProgram();
    const QString oldRoot = TPreferences::Vandrel3RootFolder();
    const QString newRoot = DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("moved")));
    expectMoveTo(root.filePath(QStringLiteral("moved")));
    prompter.expectQuestion(QStringLiteral("Delete or keep as backup"), mrYes);
    QProcess second;
    QString secondSaid;
    const TFileFaultCheck previous = SetFileFaultCheck([&](TFileStep step, const QString &fileName) {
        if (step == TFileStep::Write && fileName.startsWith(newRoot) && secondSaid.isEmpty())
            secondSaid = StartMovedRootHolder(second, newRoot);
        return OperationResult::success();
    });
    preferences->ChangeRootFolder();
    SetFileFaultCheck(previous);

    EXPECT_EQ(secondSaid, QStringLiteral("refused"));
    EXPECT_EQ(TPreferences::Vandrel3RootFolder(), newRoot);
    EXPECT_TRUE(holdsLockOf(newRoot));
    EXPECT_FALSE(prompter.toldUser(QStringLiteral("in use"))) << "the moving program holds the new root";
    EXPECT_FALSE(QFileInfo::exists(DataRootLock::FileOf(oldRoot)));
    EXPECT_EQ(ReadAll(newRoot + QStringLiteral("Save/UserData/UserData.xml")), user);
    second.kill();
    second.waitForFinished(10000);
}

// A program that works in the new root already keeps the data from moving there, and is named:
// nothing is copied, and the moving program stays in its root, which it still holds.
TEST_F(DataRootMoveLockTest, AMoveIntoARootAnotherProgramHoldsCopiesNothingAndStays)
{
    startProgram();
    const QString oldRoot = TPreferences::Vandrel3RootFolder();
    const QString newRoot = DataRootRelocator::NewRootOf(root.filePath(QStringLiteral("taken")));
    QProcess other;
    ASSERT_EQ(StartMovedRootHolder(other, newRoot), QStringLiteral("locked"));
    const QStringList otherFiles = RelativeFilesBelow(newRoot);
    const QStringList ownFiles = RelativeFilesBelow(oldRoot);
    expectMoveTo(root.filePath(QStringLiteral("taken")));

    preferences->ChangeRootFolder();

    EXPECT_TRUE(prompter.toldUser(QStringLiteral("process ") + QString::number(other.processId())));
    EXPECT_EQ(RelativeFilesBelow(newRoot), otherFiles);
    EXPECT_EQ(RelativeFilesBelow(oldRoot), ownFiles);
    EXPECT_EQ(TPreferences::Vandrel3RootFolder(), oldRoot);
    EXPECT_TRUE(holdsLockOf(oldRoot));
    const std::optional<TLockHolder> holder = ReadLockHolder(DataRootLock::FileOf(newRoot));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Process, other.processId());
    other.kill();
    other.waitForFinished(10000);
}

// Choosing the default root while the data are in it already changes nothing of the lock: the
// program keeps holding its root and does not take itself for another program working there.
TEST_F(DataRootMoveLockTest, TheDefaultRootChosenWhileInItKeepsItsLock)
{
    startProgram();
    const QString defaultRoot = TPreferences::Vandrel3DefaultRootFolder();
    prompter.expectQuestion(TranslateKey("MoveVandrelFilesToNewLocationTxt"), DataRootRelocator::ChoiceDefaultRoot);

    preferences->ChangeRootFolder();

    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Vandrel will use default rootfolder")));
    EXPECT_FALSE(prompter.toldUser(QStringLiteral("in use")));
    EXPECT_TRUE(holdsLockOf(defaultRoot));
}

} // namespace
