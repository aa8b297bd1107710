#include "shell/data_root_lock.h"

#include "foundation/preferences.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace {
const QString RootLockNewLine = QStringLiteral("\r\n");

QString HolderText(const TLockHolder &holder)
{
    QString text = QStringLiteral("Vandrel (process ") + QString::number(holder.Process) + QLatin1Char(')');
    if (!holder.User.isEmpty())
        text += QStringLiteral(" of the user ") + holder.User;
    return text + QStringLiteral(" on the computer ") + (holder.Host.isEmpty() ? QStringLiteral("?") : holder.Host);
}

QString RootLockFolderText(const QString &root)
{
    return QDir::toNativeSeparators(QDir::cleanPath(root));
}

const QString RootLockTwoProgramsText = QStringLiteral(
    " works with these data now. Two programs on one data folder would each write over the other's work.");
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
        return m_outcome = TOutcome::HeldElsewhere;
    switch (m_guard.Acquire()) {
    case SingleInstanceGuard::TOutcome::Acquired:
        m_holder.reset();
        return m_outcome = TOutcome::Acquired;
    case SingleInstanceGuard::TOutcome::Held:
        m_holder = ReadLockHolder(FileOf(m_root));
        return m_outcome = TOutcome::HeldHere;
    case SingleInstanceGuard::TOutcome::NotTakenOver:
        return m_outcome = TOutcome::NotTakenOver;
    case SingleInstanceGuard::TOutcome::Failed:
        return m_outcome = TOutcome::Failed;
    case SingleInstanceGuard::TOutcome::Unavailable:
        break;
    }
    return m_outcome = TOutcome::Unavailable;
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
    switch (m_outcome) {
    case TOutcome::NotTakenOver:
        return notTakenOverMessage();
    case TOutcome::Failed:
        return failureMessage();
    case TOutcome::Unavailable:
        return QStringLiteral("Vandrel may not write to this data folder:") + RootLockNewLine
            + RootLockFolderText(m_root);
    case TOutcome::Acquired:
    case TOutcome::HeldHere:
    case TOutcome::HeldElsewhere:
        break;
    }
    return heldMessage();
}

QString DataRootLock::heldMessage() const
{
    const QString &newLine = RootLockNewLine;
    QString text = QStringLiteral("Vandrel's data folder is in use:") + newLine + RootLockFolderText(m_root) + newLine
        + newLine + (m_holder ? HolderText(*m_holder) : QStringLiteral("Another Vandrel on this computer"))
        + RootLockTwoProgramsText + newLine + newLine
        + QStringLiteral("Please close that Vandrel first, then try again.");
    if (m_holder && !m_holder->OnThisMachine())
        text += newLine + newLine + QStringLiteral("If Vandrel surely no longer runs on ") + m_holder->Host
            + QStringLiteral(" (it ended without closing), delete this file and start again:") + newLine
            + QDir::toNativeSeparators(FileOf(m_root));
    return text;
}

// Another user's lock file that this user may not take over: its holder as the file names it, or
// the file's owner when it cannot be read, and the file to delete once that program is gone.
QString DataRootLock::notTakenOverMessage() const
{
    const QString &newLine = RootLockNewLine;
    const QString owner = LockFileOwner(FileOf(m_root));
    const QString ownerText = owner.isEmpty() ? QStringLiteral("another user") : QStringLiteral("the user ") + owner;
    const QString holder = m_holder ? HolderText(*m_holder) : QStringLiteral("A Vandrel of ") + ownerText;
    return QStringLiteral("Vandrel's data folder is in use:") + newLine + RootLockFolderText(m_root) + newLine + newLine
        + holder + RootLockTwoProgramsText + QStringLiteral(" Its lock file is of ") + ownerText
        + QStringLiteral(", and this user may not take it over.") + newLine + newLine
        + QStringLiteral("Please close that Vandrel first, then try again.") + newLine + newLine
        + QStringLiteral("If that Vandrel surely no longer runs (it ended without closing), delete this file (")
        + ownerText + QStringLiteral(" or an administrator can), then start again:") + newLine
        + QDir::toNativeSeparators(FileOf(m_root));
}

QString DataRootLock::failureMessage() const
{
    const QString &newLine = RootLockNewLine;
    const int error = m_guard.Error();
    const bool full = error == ENOSPC || error == EDQUOT;
    return QStringLiteral("Vandrel cannot lock its data folder:") + newLine + RootLockFolderText(m_root) + newLine
        + newLine + (full ? QStringLiteral("The disk is full: the") : QStringLiteral("The"))
        + QStringLiteral(" lock file that keeps a second Vandrel off these data cannot be made (")
        + QString::fromLocal8Bit(std::strerror(error))
        + QStringLiteral("). Without it another Vandrel could write over this one's work.") + newLine + newLine
        + (full ? QStringLiteral("Please make room on the disk, then try again.")
                : QStringLiteral("Please try again once the folder can be written."));
}
