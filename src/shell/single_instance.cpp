#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString lockFileIn(const QString &folder)
{
    const QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    QDir().mkpath(base);
    return QDir(base).filePath(QStringLiteral("vandrel.lock"));
}

// The holder's lines, as Qt's lock files have them: process, program, host, machine and boot.
QByteArray singleInstanceLockContent()
{
    const QString program =
        QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : QString();
    return QByteArray::number(qint64(::getpid())) + '\n' + program.toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId()
        + '\n';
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
} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &folder) : m_fileName(lockFileIn(folder)) {}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_handle < 0)
        return;
    // Removed while still locked, so no other start can lock the file on its way out.
    ::unlink(QFile::encodeName(m_fileName).constData());
    ::close(m_handle);
}

bool SingleInstanceGuard::TryAcquire()
{
    if (m_handle >= 0)
        return true;
    const QByteArray name = QFile::encodeName(m_fileName);
    // A second try covers a holder that ended and removed its file between our open and our lock.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int handle = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (handle < 0)
            return false;
        if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
            ::close(handle);
            return false;
        }
        if (singleInstanceLockIsNamed(handle, name)) {
            // The content only tells who holds the lock; a start goes on without it.
            (void)writeSingleInstanceLockContent(handle);
            m_handle = handle;
            return true;
        }
        ::close(handle);
    }
    return false;
}

QString SingleInstanceGuard::SecondInstanceMessage()
{
    return QStringLiteral("You have tried to start a second instance of Vandrel\r\n"
                          "Please continue to work with you original instance,\r\n"
                          "or close your first instance and restart Vandrel");
}
