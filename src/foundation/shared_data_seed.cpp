#include "foundation/shared_data_seed.h"

#include "foundation/folder_routines.h"
#include "foundation/folder_settings.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The whole content of the file at path, read straight through the system's calls: a first
// start reads dozens of files, and each check Qt's file classes add costs more than the reading.
std::optional<QByteArray> readWholeFile(const QByteArray &path)
{
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status = {};
    QByteArray bytes;
    bool read = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode);
    if (read) {
        bytes.resize(qsizetype(status.st_size));
        qsizetype done = 0;
        while (read && done < bytes.size()) {
            const ssize_t step = ::read(file, bytes.data() + done, size_t(bytes.size() - done));
            if (step < 0 && errno == EINTR)
                continue;
            read = step > 0;
            done += read ? step : 0;
        }
    }
    ::close(file);
    if (!read)
        return std::nullopt;
    return bytes;
}

// Writes bytes to a new file at path, over a leftover of an earlier try, without waiting for the
// disk; the calls go straight to the system, as in readWholeFile.
bool writeFileWithoutSync(const QByteArray &path, const QByteArray &bytes)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t step = ::write(file, bytes.constData() + written, size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            break;
        written += step;
    }
    const bool closed = ::close(file) == 0;
    return written == bytes.size() && closed;
}

// Gives the file at from the name to, unless a file has that name already.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the exclusive rename: Qt's own way, which checks the name first.
    return (errno == EINVAL || errno == ENOSYS) && QFile::rename(QFile::decodeName(from), QFile::decodeName(to));
}

// Copies one reference file without waiting for the disk (a start copies dozens of them, and a
// wait for each would cost more than the rest of the start). The copy is written under a temporary
// name and renamed, so no incomplete file ever carries the real name.
bool copyReferenceFile(const QString &source, const QString &target)
{
    const std::optional<QByteArray> bytes = readWholeFile(QFile::encodeName(source));
    if (!bytes)
        return false;
    const QByteArray part = QFile::encodeName(target + QStringLiteral(".part"));
    if (writeFileWithoutSync(part, *bytes) && renameWithoutReplacing(part, QFile::encodeName(target)))
        return true;
    ::unlink(part.constData());
    return false;
}

// Copies every file of the source tree that the target tree lacks; folders linked from elsewhere
// are left out. Each target folder is listed once rather than asked about file by file: a start
// after the first finds every file there.
bool copyMissingReferenceFiles(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target))
        return false;
    const QStringList held =
        QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    const QSet<QString> present(held.begin(), held.end());
    bool ok = true;
    QDirIterator entries(source, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString destination = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink())
            ok = copyMissingReferenceFiles(entry.absoluteFilePath(), destination) && ok;
        else if (entry.isFile() && !present.contains(entry.fileName()))
            ok = copyReferenceFile(entry.absoluteFilePath(), destination) && ok;
    }
    return ok;
}
} // namespace

QString InstalledResourcesFolder()
{
    const QString configured = ActiveFolders().InstalledResourcesFolder;
    if (!configured.isEmpty())
        return configured;
    // Beside the program first; the system's data folders are searched only when it is not there.
    const QString besideProgram =
        QDir(TPreferences::ProgramFolder()).filePath(QStringLiteral("../share/vandrel/resources"));
    if (QFileInfo(besideProgram).isDir())
        return QDir::cleanPath(besideProgram);
    const QStringList candidates = QStandardPaths::locateAll(
        QStandardPaths::GenericDataLocation, QStringLiteral("vandrel/resources"), QStandardPaths::LocateDirectory);
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}

bool SeedSharedDataFolder()
{
    const QString installed = InstalledResourcesFolder();
    if (installed.isEmpty() || !QFileInfo(installed).isDir())
        return false;
    const QString resources = TPreferences::ResourcesFolder();
    if (!IsPathInsideFolder(resources, installed) && copyMissingReferenceFiles(installed, resources))
        return true;
    ShowClassicMessage(QStringLiteral("Could not copy the reference files of Vandrel\r\n") + installed
                       + QStringLiteral("\r\n") + resources);
    return false;
}

bool SeedFileFromResources(const QString &shippedName, const QString &target)
{
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink())
        return existing.exists();
    QFile shipped(TPreferences::ResourcesFolder() + shippedName);
    if (!shipped.open(QIODevice::ReadOnly) || !QDir().mkpath(existing.absolutePath()))
        return false;
    return bool(SaveBytesToFile(target, shipped.readAll()));
}
