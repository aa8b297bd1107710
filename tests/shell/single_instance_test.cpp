#include "shell/single_instance.h"
#include "support/temp_data_root.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <csignal>
#include <gtest/gtest.h>

namespace {
// Starts the lock holder on the folder and waits for its first line.
QString startHolder(QProcess &holder, const QString &folder)
{
    holder.start(QStringLiteral(VANDREL_LOCK_HOLDER), {folder});
    if (!holder.waitForStarted(10000) || !holder.waitForReadyRead(10000))
        return QStringLiteral("no answer");
    return QString::fromLatin1(holder.readLine()).trimmed();
}
} // namespace

TEST(SingleInstance, ASecondInstanceIsRefusedWhileTheFirstRunsAndAcceptedAfterItWasKilled)
{
    TempDataRoot runtime;
    QProcess first;
    ASSERT_EQ(startHolder(first, runtime.path()), QStringLiteral("locked"));

    SingleInstanceGuard second(runtime.path());
    EXPECT_FALSE(second.TryAcquire());
    QProcess third;
    EXPECT_EQ(startHolder(third, runtime.path()), QStringLiteral("refused"));
    third.waitForFinished(10000);
    EXPECT_EQ(third.exitCode(), 2);

    // A killed instance cannot remove its lock; the lock names a process that is gone.
    ASSERT_EQ(::kill(pid_t(first.processId()), SIGKILL), 0);
    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_TRUE(runtime.exists(QStringLiteral("vandrel.lock")));
    EXPECT_TRUE(second.TryAcquire());

    // Now this process holds the lock and a new start is refused.
    QProcess fourth;
    EXPECT_EQ(startHolder(fourth, runtime.path()), QStringLiteral("refused"));
    fourth.waitForFinished(10000);
}

TEST(SingleInstance, AnEndedInstanceRemovesItsLockAndTheLockNamesItsHolder)
{
    TempDataRoot runtime;
    {
        SingleInstanceGuard first(runtime.path());
        ASSERT_TRUE(first.TryAcquire());
        EXPECT_TRUE(first.TryAcquire());
        const QList<QByteArray> lines = runtime.read(QStringLiteral("vandrel.lock")).split('\n');
        ASSERT_GE(lines.size(), 5);
        EXPECT_EQ(lines[0], QByteArray::number(QCoreApplication::applicationPid()));
        EXPECT_EQ(lines[4], QSysInfo::bootUniqueId());
        SingleInstanceGuard second(runtime.path());
        EXPECT_FALSE(second.TryAcquire());
    }
    EXPECT_FALSE(runtime.exists(QStringLiteral("vandrel.lock")));
    SingleInstanceGuard next(runtime.path());
    EXPECT_TRUE(next.TryAcquire());
}

// A copy of the program that locks with Qt's own lock file and this one keep each other out.
TEST(SingleInstance, AQtLockFileAndTheGuardRefuseEachOther)
{
    TempDataRoot runtime;
    const QString name = QDir(runtime.path()).filePath(QStringLiteral("vandrel.lock"));
    {
        QLockFile older(name);
        older.setStaleLockTime(0);
        ASSERT_TRUE(older.tryLock(0));
        SingleInstanceGuard guard(runtime.path());
        EXPECT_FALSE(guard.TryAcquire());
    }
    SingleInstanceGuard guard(runtime.path());
    ASSERT_TRUE(guard.TryAcquire());
    QLockFile older(name);
    older.setStaleLockTime(0);
    EXPECT_FALSE(older.tryLock(0));
}
