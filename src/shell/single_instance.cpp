#include "shell/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString lockFileIn(const QString &folder)
{
    const QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    QDir().mkpath(base);
    return QDir(base).filePath(QStringLiteral("vandrel.lock"));
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &folder) : m_fileName(lockFileIn(folder)), m_lock(m_fileName)
{
    // Only a lock whose process is gone counts as stale, however old it is.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceGuard::TryAcquire()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

QString SingleInstanceGuard::SecondInstanceMessage()
{
    return QStringLiteral("You have tried to start a second instance of Vandrel\r\n"
                          "Please continue to work with you original instance,\r\n"
                          "or close your first instance and restart Vandrel");
}
