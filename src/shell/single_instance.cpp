#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
TLockFileOpen &installedLockFileOpen()
{
    static TLockFileOpen open;
    return open;
}

int openLockFile(const QByteArray &name, int flags, mode_t mode = 0)
{
    const TLockFileOpen &open = installedLockFileOpen();
    return open ? open(name.constData(), flags, mode) : ::open(name.constData(), flags, mode);
}

// Writable for whom the user's umask lets write it: in a folder shared by a group, the group's
// other users take over a lock left by a killed program of this user.
constexpr mode_t LockFileMode = 0666;

QString lockFileIn(const QString &folder, const QString &name)
{
    const QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    return QDir(base).filePath(name);
}

QString userNameOf(uid_t user)
{
    const passwd *entry = ::getpwuid(user);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

// The holder's lines, as Qt's lock files have them: process, program, host, machine and boot; then
// the user, which Qt's lock files leave out.
QByteArray singleInstanceLockContent()
{
    const QString program =
        QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QString();
    return QByteArray::number(qint64(::getpid())) + '\n' + program.toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId()
        + '\n' + userNameOf(::getuid()).toUtf8() + '\n';
}

// True when the open file is still the one the name leads to: a holder that ends removes its file,
// and a lock taken on the removed file would guard nothing.
bool singleInstanceLockIsNamed(int handle, const QByteArray &name)
{
    struct stat held = {};
    struct stat named = {};
    return ::fstat(handle, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

bool writeSingleInstanceLockContent(int handle)
{
    const QByteArray content = singleInstanceLockContent();
    return ::ftruncate(handle, 0) == 0
        && ::pwrite(handle, content.constData(), size_t(content.size()), 0) == content.size();
}

// Makes the lock file's folder when it is missing: 0, else the system's error.
int makeLockFolder(const QByteArray &folder)
{
    if (QDir().mkpath(QFile::decodeName(folder)))
        return 0;
    // Made again for its cause, which mkpath does not tell.
    return ::mkdir(folder.constData(), 0777) == 0 ? 0 : errno;
}

bool lockFolderWritable(const QByteArray &folder)
{
    return ::faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) == 0;
}

// The folder cannot be written here: no program of this user can write there either.
bool lockFolderRefused(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT;
}
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &folder, const QString &name)
    : m_fileName(lockFileIn(folder, name))
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_handle < 0)
        return;
    // Removed while still locked, so no other start can lock the file on its way out.
    ::unlink(QFile::encodeName(m_fileName).constData());
    ::close(m_handle);
}

SingleInstanceGuard::TOutcome SingleInstanceGuard::Acquire()
{
    if (m_handle >= 0)
        return TOutcome::Acquired;
    m_error = 0;
    const QByteArray name = QFile::encodeName(m_fileName);
    const QByteArray folder = QFile::encodeName(QFileInfo(m_fileName).absolutePath());
    if (const int error = makeLockFolder(folder))
        return lockFolderRefused(error) ? TOutcome::Unavailable : failed(error);
    // Another try covers a holder that ended and removed its file between our open and our lock.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (const std::optional<TOutcome> outcome = tryLock(name, folder))
            return *outcome;
    }
    return TOutcome::Held;
}

std::optional<SingleInstanceGuard::TOutcome> SingleInstanceGuard::tryLock(const QByteArray &name,
                                                                          const QByteArray &folder)
{
    const int handle = openLockFile(name, O_RDWR | O_CREAT | O_CLOEXEC, LockFileMode);
    if (handle < 0)
        return cannotOpen(errno, name, folder);
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(handle);
        return error == EWOULDBLOCK ? TOutcome::Held : failed(error);
    }
    if (!singleInstanceLockIsNamed(handle, name)) {
        ::close(handle);
        return std::nullopt;
    }
    // The content only tells who holds the lock; a start goes on without it (a disk without room
    // for its bytes).
    (void)writeSingleInstanceLockContent(handle);
    m_handle = handle;
    return TOutcome::Acquired;
}

std::optional<SingleInstanceGuard::TOutcome> SingleInstanceGuard::cannotOpen(int error, const QByteArray &name,
                                                                             const QByteArray &folder)
{
    // A folder the user may only read: a lock held there still tells that another program works in
    // it; else there is nothing to keep from being written over.
    if (!lockFolderWritable(folder))
        return SystemLockHeld(m_fileName) ? TOutcome::Held : TOutcome::Unavailable;
    if (error == EACCES || error == EPERM)
        return takeOverUnwritable(name);
    return failed(error);
}

// A lock file this user may not write: another user's. Its holder runs while the system's lock of
// the file is held; else its program is gone, and the file, held locked meanwhile so that no other
// start takes it in between, is replaced by one of this user.
std::optional<SingleInstanceGuard::TOutcome> SingleInstanceGuard::takeOverUnwritable(const QByteArray &name)
{
    const int held = openLockFile(name, O_RDONLY | O_CLOEXEC);
    if (held < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        m_error = errno;
        return TOutcome::NotTakenOver;
    }
    if (::flock(held, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(held);
        if (error == EWOULDBLOCK)
            return TOutcome::Held;
        m_error = error;
        return TOutcome::NotTakenOver;
    }
    if (!singleInstanceLockIsNamed(held, name)) {
        ::close(held);
        return std::nullopt;
    }
    const TOutcome outcome = replaceUnheld(name);
    ::close(held);
    return outcome;
}

SingleInstanceGuard::TOutcome SingleInstanceGuard::replaceUnheld(const QByteArray &name)
{
    const QByteArray fresh = name + '.' + QByteArray::number(qint64(::getpid()));
    // A file of that name is what a killed program of the same process number left.
    ::unlink(fresh.constData());
    const int handle = openLockFile(fresh, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, LockFileMode);
    if (handle < 0)
        return failed(errno);
    // Nobody else knows the new file yet: its lock is there for the taking.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(handle);
        ::unlink(fresh.constData());
        return failed(error);
    }
    (void)writeSingleInstanceLockContent(handle);
    if (::rename(fresh.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(fresh.constData());
        ::close(handle);
        // A folder where only a file's owner may replace it.
        if (error != EACCES && error != EPERM)
            return failed(error);
        m_error = error;
        return TOutcome::NotTakenOver;
    }
    m_handle = handle;
    return TOutcome::Acquired;
}

SingleInstanceGuard::TOutcome SingleInstanceGuard::failed(int error)
{
    m_error = error;
    return TOutcome::Failed;
}

bool SystemLockHeld(const QString &fileName)
{
    const int handle = openLockFile(QFile::encodeName(fileName), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    bool held = false;
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0)
        ::flock(handle, LOCK_UN);
    else
        held = errno == EWOULDBLOCK;
    ::close(handle);
    return held;
}

TLockFileOpen SetLockFileOpen(TLockFileOpen open)
{
    return std::exchange(installedLockFileOpen(), std::move(open));
}

bool TLockHolder::OnThisMachine() const
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!Machine.isEmpty() && !machine.isEmpty())
        return Machine == machine;
    return Host == QSysInfo::machineHostName();
}

std::optional<TLockHolder> ReadLockHolder(const QString &fileName)
{
    const int handle = openLockFile(QFile::encodeName(fileName), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return std::nullopt;
    }
    // A lock file holds a few short lines; of a larger file only its start is read.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    TLockHolder holder;
    bool number = false;
    holder.Process = lines.value(0).trimmed().toLongLong(&number);
    if (!number || holder.Process <= 0)
        return std::nullopt;
    holder.Program = QString::fromUtf8(lines.value(1)).trimmed();
    holder.Host = QString::fromUtf8(lines.value(2)).trimmed();
    holder.Machine = lines.value(3).trimmed();
    holder.Boot = lines.value(4).trimmed();
    holder.User = QString::fromUtf8(lines.value(5)).trimmed();
    return holder;
}

QString LockFileOwner(const QString &fileName)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return QString();
    const QString name = userNameOf(status.st_uid);
    return name.isEmpty() ? QString::number(status.st_uid) : name;
}

QString SingleInstanceGuard::SecondInstanceMessage()
{
    return QStringLiteral("You have tried to start a second instance of Vandrel\r\n"
                          "Please continue to work with you original instance,\r\n"
                          "or close your first instance and restart Vandrel");
}
