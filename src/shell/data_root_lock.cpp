#include "shell/data_root_lock.h"

#include "foundation/preferences.h"

#include <QDir>
#include <QFile>

namespace {
QString HolderText(const TLockHolder &holder)
{
    QString text = QStringLiteral("Vandrel (process ") + QString::number(holder.Process) + QLatin1Char(')');
    if (!holder.User.isEmpty())
        text += QStringLiteral(" of the user ") + holder.User;
    return text + QStringLiteral(" on the computer ") + (holder.Host.isEmpty() ? QStringLiteral("?") : holder.Host);
}
} // namespace

DataRootLock::DataRootLock(const QString &root) : m_root(root), m_guard(root, TPreferences::DataRootLockName()) {}

QString DataRootLock::FileOf(const QString &root)
{
    return QDir(root).filePath(TPreferences::DataRootLockName());
}

DataRootLock::TOutcome DataRootLock::Acquire()
{
    m_holder = ReadLockHolder(FileOf(m_root));
    if (m_holder && !m_holder->OnThisMachine())
        return TOutcome::HeldElsewhere;
    switch (m_guard.Acquire()) {
    case SingleInstanceGuard::TOutcome::Acquired:
        m_holder.reset();
        return TOutcome::Acquired;
    case SingleInstanceGuard::TOutcome::Held:
        m_holder = ReadLockHolder(FileOf(m_root));
        return TOutcome::HeldHere;
    case SingleInstanceGuard::TOutcome::Unavailable:
        break;
    }
    return TOutcome::Unavailable;
}

bool DataRootLock::InUse(const QString &root, std::optional<TLockHolder> *holder)
{
    const std::optional<TLockHolder> named = ReadLockHolder(FileOf(root));
    if (holder)
        *holder = named;
    return (named && !named->OnThisMachine()) || SystemLockHeld(FileOf(root));
}

QString DataRootLock::RefusalMessage() const
{
    return RefusalMessage(m_root, m_holder);
}

QString DataRootLock::RefusalMessage(const QString &root, const std::optional<TLockHolder> &holder)
{
    const QString newLine = QStringLiteral("\r\n");
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(root));
    const bool elsewhere = holder && !holder->OnThisMachine();
    QString text = QStringLiteral("Vandrel's data folder is in use:") + newLine + folder + newLine + newLine
        + (holder ? HolderText(*holder) : QStringLiteral("Another Vandrel on this computer"))
        + QStringLiteral(" works with these data now. Two programs on one data folder would each write over the "
                         "other's work.")
        + newLine + newLine + QStringLiteral("Please close that Vandrel first, then try again.");
    if (elsewhere)
        text += newLine + newLine + QStringLiteral("If Vandrel surely no longer runs on ") + holder->Host
            + QStringLiteral(" (it ended without closing), delete this file and start again:") + newLine
            + QDir::toNativeSeparators(FileOf(root));
    return text;
}
