#include "shell/data_root_lock.h"

#include "foundation/preferences.h"
#include "shell/shell.h"
#include "shell/shell_context.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSysInfo>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString LockName = QStringLiteral("vandrel.lock");

// Starts the lock holder on the folder's data-root lock and waits for its first line.
QString startRootHolder(QProcess &holder, const QString &folder)
{
    holder.start(QStringLiteral(VANDREL_LOCK_HOLDER), {folder, QStringLiteral("data-root")});
    if (!holder.waitForStarted(10000) || !holder.waitForReadyRead(10000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(holder.readLine()).trimmed();
}

// A second program on the root while the first runs on this computer is refused, with the first
// named; once the first was killed, its lock is taken over.
TEST(DataRootLock, ASecondProgramIsRefusedWhileTheFirstRunsAndTakesOverOnceItWasKilled)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    QProcess first;
    ASSERT_EQ(startRootHolder(first, root.path()), QStringLiteral("locked"));
    const QByteArray held = root.read(LockName);

    DataRootLock second(root.path());
    EXPECT_EQ(second.Acquire(), DataRootLock::TOutcome::HeldHere);
    EXPECT_TRUE(DataRootLock::InUse(root.path()));
    const QString message = second.RefusalMessage();
    EXPECT_TRUE(message.contains(QStringLiteral("process ") + QString::number(first.processId())))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QSysInfo::machineHostName())) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(root.path()))) << message.toStdString();
    EXPECT_EQ(root.read(LockName), held) << "the refused program leaves the lock as it was";

    ASSERT_EQ(::kill(pid_t(first.processId()), SIGKILL), 0);
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_FALSE(DataRootLock::InUse(root.path()));
    EXPECT_EQ(second.Acquire(), DataRootLock::TOutcome::Acquired);
    const std::optional<TLockHolder> holder = ReadLockHolder(root.filePath(LockName));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->Process, QCoreApplication::applicationPid());

    QProcess third;
    EXPECT_EQ(startRootHolder(third, root.path()), QStringLiteral("refused"));
    third.waitForFinished(10000);
}

// A lock file left on a shared folder: one of this computer whose program is gone is taken over;
// one of another computer cannot be checked from here, counts as held and is named with the file to
// delete, and is never changed. The names the file holds are told as they are written, a "%2" among
// them too.
TEST(DataRootLock, ALockOfAnotherComputerIsHeldAndOneLeftOnThisComputerIsTakenOver)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct
    {
        const char *what;
        QByteArray content;
        DataRootLock::TOutcome outcome;
        QStringList told;
    } cases[] = {
        {"another computer",
         "4242\nvandrel\nstable-pc\nmachine-of-the-stable\nboot-of-the-stable\nanna\n",
         DataRootLock::TOutcome::HeldElsewhere,
         {QStringLiteral("Vandrel (process 4242) of the user anna on the computer stable-pc works with these data"),
          QStringLiteral("If Vandrel surely no longer runs on stable-pc (it ended")}},
        {"another host without machine ids",
         "4242\nvandrel\nstable-pc\n\n\nanna\n",
         DataRootLock::TOutcome::HeldElsewhere,
         {QStringLiteral("stable-pc"), QStringLiteral("4242"), QStringLiteral("anna")}},
        {"names with markers",
         "4242\nvandrel\nstable-%1\n\n\nanna-%2\n",
         DataRootLock::TOutcome::HeldElsewhere,
         {QStringLiteral("of the user anna-%2 on the computer stable-%1 works"),
          QStringLiteral("no longer runs on stable-%1 (it")}},
        {"this computer, a program gone",
         "999999\nvandrel\n" + host + '\n' + machine + "\nan-older-boot\nanna\n",
         DataRootLock::TOutcome::Acquired,
         {}},
        {"no holder named", "", DataRootLock::TOutcome::Acquired, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDataRoot root;
        root.write(LockName, c.content);
        DataRootLock lock(root.path());
        EXPECT_EQ(lock.Acquire(), c.outcome);
        if (c.outcome != DataRootLock::TOutcome::HeldElsewhere)
            continue;
        EXPECT_TRUE(DataRootLock::InUse(root.path()));
        EXPECT_EQ(root.read(LockName), c.content);
        const QString message = lock.RefusalMessage();
        for (const QString &part : c.told + QStringList{QDir::toNativeSeparators(root.filePath(LockName))})
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
    }
}

// The program's start on a root another program works in ends with the holder named, through the
// program's messages.
TEST(DataRootLock, TheStartOnAHeldRootTellsWhoHoldsIt)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    UseTempKnownFolders(test.context.folders, root);
    QProcess first;
    ASSERT_EQ(startRootHolder(first, TPreferences::Vandrel3RootFolder()), QStringLiteral("locked"));

    TShellContext shell;
    EXPECT_FALSE(LockDataRoot(shell));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("process ") + QString::number(first.processId())));
    test.prompter.clearMessages();

    first.kill();
    ASSERT_TRUE(first.waitForFinished(10000));
    TShellContext next;
    EXPECT_TRUE(LockDataRoot(next));
    ASSERT_TRUE(next.RootLock);
    EXPECT_TRUE(test.prompter.messages().empty());
}

} // namespace
