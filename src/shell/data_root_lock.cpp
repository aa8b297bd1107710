/*
 * Decides whether this program may work in a data root, from two sources: the holder named in the
 * lock file and the system's lock, which m_guard takes. Acquire leaves its result in m_outcome and
 * m_holder, and RefusalMessage words its text from these, so it belongs after an Acquire that did
 * not succeed. InUse answers the same question for a given root without keeping or taking
 * anything.
 */
#include "shell/data_root_lock.h"

#include "foundation/preferences.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace {
QString HolderText(const TLockHolder &holder)
{
    const QString process = QString::number(holder.Process);
    const QString host = holder.Host.isEmpty() ? QStringLiteral("?") : holder.Host;
    if (holder.User.isEmpty())
        return TranslateKey("DataFolderLockHolderTxt").arg(process, host);
    return TranslateKey("DataFolderLockHolderOfUserTxt").arg(process, holder.User, host);
}

QString RootLockFolderText(const QString &root)
{
    return QDir::toNativeSeparators(QDir::cleanPath(root));
}
} // namespace

DataRootLock::DataRootLock(const QString &root) : m_root(root), m_guard(root, TPreferences::DataRootLockName()) {}

QString DataRootLock::FileOf(const QString &root)
{
    return QDir(root).filePath(TPreferences::DataRootLockName());
}

DataRootLock::TOutcome DataRootLock::Acquire()
{
    // Read before the guard is tried: the system's lock says nothing about a program on another
    // computer, so the guard might take over a file that is still in use there.
    m_holder = ReadLockHolder(FileOf(m_root));
    if (m_holder && !m_holder->OnThisMachine())
        return m_outcome = TOutcome::HeldElsewhere;
    switch (m_guard.Acquire()) {
    case SingleInstanceGuard::TOutcome::Acquired:
        m_holder.reset();
        return m_outcome = TOutcome::Acquired;
    case SingleInstanceGuard::TOutcome::Held:
        // Read again, as another program may have taken the lock since the first reading, which
        // would then name its predecessor.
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
    // Either sign is enough. A file naming another computer counts as in use with no system lock
    // on it; one left here by a crashed program does not, though the holder is still handed out.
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
        return TranslateKey("DataFolderMayNotBeWrittenTxt").arg(RootLockFolderText(m_root));
    case TOutcome::Acquired:
    case TOutcome::HeldHere:
    case TOutcome::HeldElsewhere:
        break;
    }
    return heldMessage();
}

QString DataRootLock::heldMessage() const
{
    // The holder can be unknown only for a lock held on this computer, since HeldElsewhere is set
    // only from a holder that was read.
    const QString holder = m_holder ? HolderText(*m_holder) : TranslateKey("DataFolderLockHolderOnThisComputerTxt");
    QString text = TranslateKey("DataFolderInUseTxt").arg(RootLockFolderText(m_root), holder);
    if (m_holder && !m_holder->OnThisMachine())
        text += QStringLiteral("\r\n\r\n")
            + TranslateKey("DataFolderLockOfAnotherComputerToDeleteTxt")
                  .arg(m_holder->Host, QDir::toNativeSeparators(FileOf(m_root)));
    return text;
}

// Another user's lock file that this user may not take over: its holder as the file names it, or
// the file's owner when it cannot be read, and the file to delete once that program is gone.
QString DataRootLock::notTakenOverMessage() const
{
    const QString owner = LockFileOwner(FileOf(m_root));
    const QString ownerText = owner.isEmpty() ? TranslateKey("DataFolderLockOfAnotherUserTxt")
                                              : TranslateKey("DataFolderLockOfTheUserTxt").arg(owner);
    const QString holder =
        m_holder ? HolderText(*m_holder) : TranslateKey("DataFolderLockHolderOfOwnerTxt").arg(ownerText);
    return TranslateKey("DataFolderInUseByAnotherUserTxt")
        .arg(RootLockFolderText(m_root), holder, ownerText, QDir::toNativeSeparators(FileOf(m_root)));
}

QString DataRootLock::failureMessage() const
{
    const int error = m_guard.Error();
    // A full disk and a used-up quota get the same text, as the user has to free space in both
    // cases.
    const bool full = error == ENOSPC || error == EDQUOT;
    return TranslateKey(full ? "DataFolderLockNotMadeDiskFullTxt" : "DataFolderLockNotMadeTxt")
        .arg(RootLockFolderText(m_root), QString::fromLocal8Bit(std::strerror(error)));
}
