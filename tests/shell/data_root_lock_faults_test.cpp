// The data root's lock where its file cannot simply be opened: another user's lock file, a disk with
// no room for one. The program never works unlocked in a root it can write to.
#include "shell/data_root_lock.h"

#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "shell/shell.h"
#include "shell/shell_context.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes the system's open of a lock file fail with the error the rule returns for it (0: opened),
// for the lifetime of the object.
class LockFileOpenFault
{
public:
    using TRule = std::function<int(const QByteArray &name, int flags)>;
    explicit LockFileOpenFault(TRule rule)
    {
        m_previous = SetLockFileOpen([rule = std::move(rule)](const char *name, int flags, mode_t mode) {
            if (const int error = rule(QByteArray(name), flags)) {
                errno = error;
                return -1;
            }
            return ::open(name, flags, mode);
        });
    }
    ~LockFileOpenFault() { SetLockFileOpen(std::move(m_previous)); }
    LockFileOpenFault(const LockFileOpenFault &) = delete;
    LockFileOpenFault &operator=(const LockFileOpenFault &) = delete;

private:
    TLockFileOpen m_previous;
};

bool OpensForWriting(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY;
}

// Starts the lock holder on the folder's data-root lock and waits for its first line; as the user
// and group of that id when one is given.
QString StartLockHolder(QProcess &holder, const QString &folder, uid_t account = 0)
{
    if (account != 0)
        holder.setChildProcessModifier([account] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(account) != 0 || ::setuid(account) != 0)
                ::_exit(3);
            ::prctl(PR_SET_DUMPABLE, 1);
        });
    holder.start(QStringLiteral(VANDREL_LOCK_HOLDER), {folder, QStringLiteral("data-root")});
    if (!holder.waitForStarted(10000) || !holder.waitForReadyRead(10000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(holder.readLine()).trimmed();
}

// A lock file of this computer whose program is gone, of a user "anna".
QByteArray StaleLockOfThisComputer()
{
    return "999999\nvandrel\n" + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId()
        + "\nan-older-boot\nanna\n";
}

class DataRootLockFaults : public ::testing::Test
{
protected:
    DataRootLockFaults()
    {
        UseTempKnownFolders(test.context.folders, root);
        EXPECT_TRUE(UseShippedTranslation(test.context));
    }

    QString dataRoot() const { return TPreferences::Vandrel3RootFolder(); }
    QString lockFile() const { return DataRootLock::FileOf(dataRoot()); }
    QByteArray lockFileName() const { return QFile::encodeName(lockFile()); }
    QByteArray lockBytes() const
    {
        QFile file(lockFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeLock(const QByteArray &content) const
    {
        QDir().mkpath(dataRoot());
        QFile file(lockFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    TestContext test;
    TempDataRoot root;
};

// Another user's lock file, which this user may read but not write: one whose program is gone is
// taken over and then names this program; one whose program runs refuses the start, naming it.
// One that cannot even be read refuses the start, naming the file to delete once its program is
// gone; it is never changed.
TEST_F(DataRootLockFaults, AnotherUsersLockIsTakenOverWhenStaleAndRefusesOtherwise)
{
    const QByteArray name = lockFileName();
    const auto notWritable = [name](const QByteArray &file, int flags) {
        return file == name && OpensForWriting(flags) ? EACCES : 0;
    };
    const auto notReadable = [name](const QByteArray &file, int) { return file == name ? EACCES : 0; };

    {
        SCOPED_TRACE("stale");
        writeLock(StaleLockOfThisComputer());
        LockFileOpenFault fault(notWritable);
        TShellContext shell;
        ASSERT_TRUE(LockDataRoot(shell));
        ASSERT_TRUE(shell.RootLock) << "never unlocked in a root it can write to";
        const std::optional<TLockHolder> holder = ReadLockHolder(lockFile());
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->Process, QCoreApplication::applicationPid());
        EXPECT_TRUE(DataRootLock::InUse(dataRoot()));
        TShellContext next;
        EXPECT_FALSE(LockDataRoot(next));
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("process ") + QString::number(holder->Process)));
        test.prompter.clearMessages();
    }
    EXPECT_FALSE(QFileInfo::exists(lockFile())) << "the program that took it over removes it at its end";

    {
        SCOPED_TRACE("its program runs");
        QProcess other;
        ASSERT_EQ(StartLockHolder(other, dataRoot()), QStringLiteral("locked"));
        const QByteArray held = lockBytes();
        LockFileOpenFault fault(notWritable);
        TShellContext shell;
        EXPECT_FALSE(LockDataRoot(shell));
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("process ") + QString::number(other.processId())));
        EXPECT_EQ(lockBytes(), held);
        test.prompter.clearMessages();
        other.kill();
        other.waitForFinished(10000);
    }

    {
        SCOPED_TRACE("unreadable");
        writeLock(StaleLockOfThisComputer());
        LockFileOpenFault fault(notReadable);
        TShellContext shell;
        EXPECT_FALSE(LockDataRoot(shell));
        EXPECT_FALSE(shell.RootLock);
        EXPECT_TRUE(test.prompter.toldUser(QDir::toNativeSeparators(lockFile())));
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("delete")));
        EXPECT_EQ(lockBytes(), StaleLockOfThisComputer());
        test.prompter.clearMessages();
    }
}

// A disk without room for the lock file (no free inode, say): the start is refused with the full
// disk named, and the user may try again, which takes the lock once there is room.
TEST_F(DataRootLockFaults, ADiskWithoutRoomForTheLockRefusesUntilTheUserTriesAgainWithRoom)
{
    QDir().mkpath(dataRoot());
    const QString folder = QDir(dataRoot()).absolutePath();
    for (const int answer : {mrCancel, mrYes}) {
        SCOPED_TRACE(answer == mrYes ? "try again" : "give up");
        int failures = 1;
        LockFileOpenFault fault([folder, &failures](const QByteArray &file, int flags) {
            if (!(flags & O_CREAT) || !QFile::decodeName(file).startsWith(folder) || failures == 0)
                return 0;
            --failures;
            return ENOSPC;
        });
        test.prompter.expectQuestion(QStringLiteral("disk is full"), answer);
        TShellContext shell;
        EXPECT_EQ(LockDataRoot(shell), answer == mrYes);
        EXPECT_EQ(bool(shell.RootLock), answer == mrYes);
        EXPECT_EQ(QFileInfo::exists(lockFile()), answer == mrYes);
        ASSERT_FALSE(test.prompter.questions().empty());
        EXPECT_TRUE(test.prompter.questions().back().text.contains(QDir::toNativeSeparators(folder)));
    }
}

// Two users of one computer on a shared data folder, each program of its own user: the lock left by
// one that was killed is taken over by the other, and whichever holds the lock keeps the other
// out. In a folder where only a file's owner may replace it, another user's lock is not taken
// over. This needs a program of another user, which only the superuser can start.
TEST(DataRootLockAccounts, TwoUsersOnASharedFolderKeepEachOtherOut)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "starting a program of another user needs the superuser";
    const uid_t nobody = 65534;
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    const QString lockFile = DataRootLock::FileOf(shared.path());
    const QByteArray lockName = QFile::encodeName(lockFile);
    const auto leaveStaleLock = [&] {
        shared.write(QStringLiteral("vandrel.lock"), StaleLockOfThisComputer());
        ASSERT_EQ(::chmod(lockName.constData(), 0644), 0);
    };

    leaveStaleLock();
    QProcess other;
    ASSERT_EQ(StartLockHolder(other, shared.path(), nobody), QStringLiteral("locked"));
    struct stat status = {};
    ASSERT_EQ(::stat(lockName.constData(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody);
    DataRootLock mine(shared.path());
    EXPECT_EQ(mine.Acquire(), DataRootLock::TOutcome::HeldHere);
    EXPECT_TRUE(mine.RefusalMessage().contains(QString::number(other.processId())));
    ::kill(pid_t(other.processId()), SIGKILL);
    other.waitForFinished(10000);

    ASSERT_EQ(mine.Acquire(), DataRootLock::TOutcome::Acquired);
    QProcess refused;
    EXPECT_EQ(StartLockHolder(refused, shared.path(), nobody), QStringLiteral("refused"));
    refused.waitForFinished(10000);
}

TEST(DataRootLockAccounts, AnotherUsersLockInAFolderOfOwnersOnlyIsNotTakenOver)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "starting a program of another user needs the superuser";
    TempDataRoot shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    shared.write(QStringLiteral("vandrel.lock"), StaleLockOfThisComputer());
    const QByteArray lockName = QFile::encodeName(DataRootLock::FileOf(shared.path()));
    ASSERT_EQ(::chmod(lockName.constData(), 0644), 0);

    QProcess other;
    EXPECT_EQ(StartLockHolder(other, shared.path(), 65534), QStringLiteral("refused"));
    other.waitForFinished(10000);
    EXPECT_EQ(shared.read(QStringLiteral("vandrel.lock")), StaleLockOfThisComputer());
}

} // namespace
