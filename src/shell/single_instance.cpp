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

QString lockFileIn(const QString &folder, const QString &name)
{
    const QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    QDir().mkpath(base);
    return QDir(base).filePath(name);
}

QString userName()
{
    const passwd *user = ::getpwuid(::getuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString();
}

// The holder's lines, as Qt's lock files have them: process, program, host, machine and boot; then
// the user, which Qt's lock files leave out.
QByteArray singleInstanceLockContent()
{
    const QString program =
        QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QString();
    return QByteArray::number(qint64(::getpid())) + '\n' + program.toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId()
        + '\n' + userName().toUtf8() + '\n';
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

// A lock file that cannot be opened for writing (a folder the user may only read) still tells,
// when it is there, whether another process holds it.
SingleInstanceGuard::TOutcome outcomeWithoutWriting(const QString &fileName)
{
    return SystemLockHeld(fileName) ? SingleInstanceGuard::TOutcome::Held : SingleInstanceGuard::TOutcome::Unavailable;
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
    const QByteArray name = QFile::encodeName(m_fileName);
    // A second try covers a holder that ended and removed its file between our open and our lock.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int handle = openLockFile(name, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (handle < 0)
            return outcomeWithoutWriting(m_fileName);
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            ::close(handle);
            return held ? TOutcome::Held : TOutcome::Unavailable;
        }
        if (singleInstanceLockIsNamed(handle, name)) {
            // The content only tells who holds the lock; a start goes on without it.
            (void)writeSingleInstanceLockContent(handle);
            m_handle = handle;
            return TOutcome::Acquired;
        }
        ::close(handle);
    }
    return TOutcome::Held;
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

QString SingleInstanceGuard::SecondInstanceMessage()
{
    return QStringLiteral("You have tried to start a second instance of Vandrel\r\n"
                          "Please continue to work with you original instance,\r\n"
                          "or close your first instance and restart Vandrel");
}
