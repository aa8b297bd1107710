#include "foundation/shared_data_seed.h"

#include "foundation/folder_routines.h"
#include "foundation/folder_settings.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/program_version.h"
#include "foundation/reference_file_versions.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
// Copies size bytes from the start of the open file from to the open file to, with a small buffer
// of its own: for file systems that cannot copy between files themselves.
bool copyThroughBuffer(int from, int to, off_t size)
{
    char buffer[16384];
    off_t done = 0;
    while (done < size) {
        const ssize_t read = ::pread(from, buffer, sizeof buffer, done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        ssize_t written = 0;
        while (written < read) {
            const ssize_t step = ::write(to, buffer + written, size_t(read - written));
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0)
                return false;
            written += step;
        }
        done += read;
    }
    return true;
}

// Copies size bytes from the start of the open file from to the open file to. The system copies
// from file to file itself: no buffer of the program's is filled and emptied, which for the dozens
// of files of a first start costs more than the copy.
bool copyFileContent(int from, int to, off_t size)
{
    off_t done = 0;
    while (done < size) {
        const ssize_t step = ::sendfile(to, from, &done, size_t(size - done));
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0 && done == 0 && (errno == EINVAL || errno == ENOSYS))
            return copyThroughBuffer(from, to, size);
        if (step <= 0)
            return false;
    }
    return true;
}

// Writes the size bytes of the open file from to a new file at path, over a leftover of an earlier
// try, without waiting for the disk. The calls go straight to the system: each check Qt's file
// classes add costs more than the copy.
bool writeCopy(int from, off_t size, const QByteArray &path)
{
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    const bool copied = copyFileContent(from, file, size);
    const bool closed = ::close(file) == 0;
    return copied && closed;
}

// Gives the file at from the name to, in place of the file that has that name.
bool renameReplacing(const QByteArray &from, const QByteArray &to)
{
    return ::rename(from.constData(), to.constData()) == 0;
}

// Gives the file at from the name to, unless a file has that name already.
bool renameWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without the exclusive rename: Qt's own way, which checks the name first.
    return (errno == EINVAL || errno == ENOSYS) && QFile::rename(QFile::decodeName(from), QFile::decodeName(to));
}

// Whether a copy takes the place of a file of its name.
enum class CopyMode { KeepExisting, Replace };

// Copies one reference file without waiting for the disk (a start copies dozens of them, and a
// wait for each would cost more than the rest of the start). The copy is written under a temporary
// name and renamed, so no incomplete file ever carries the real name.
bool copyReferenceFile(const QByteArray &source, const QByteArray &target, CopyMode mode = CopyMode::KeepExisting)
{
    const int from = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (from < 0)
        return false;
    struct stat status = {};
    if (::fstat(from, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(from);
        return false;
    }
    const QByteArray part = target + ".part";
    const QString name = QFile::decodeName(target);
    // The steps go through the check every write and rename of the program passes.
    const bool written = CheckFileStep(TFileStep::Write, name) && writeCopy(from, status.st_size, part);
    ::close(from);
    if (written && CheckFileStep(TFileStep::Rename, name)
        && (mode == CopyMode::Replace ? renameReplacing(part, target) : renameWithoutReplacing(part, target)))
        return true;
    ::unlink(part.constData());
    return false;
}

// What an entry of a folder is to the copy: a folder of its own, a link to a folder, a file (or a
// link to one), or anything else (a broken link among them).
enum class EntryKind { Folder, LinkedFolder, File, Other };

// The kind of the entry at path, from the type its folder's listing gave; a link, or any entry on
// a file system that gives no types, is asked for its status.
EntryKind entryKind(const QByteArray &path, unsigned char listedType)
{
    if (listedType == DT_DIR)
        return EntryKind::Folder;
    if (listedType == DT_REG)
        return EntryKind::File;
    if (listedType != DT_LNK && listedType != DT_UNKNOWN)
        return EntryKind::Other;
    struct stat status = {};
    if (::lstat(path.constData(), &status) != 0)
        return EntryKind::Other;
    const bool link = S_ISLNK(status.st_mode);
    if (link && ::stat(path.constData(), &status) != 0)
        return EntryKind::Other;
    if (S_ISDIR(status.st_mode))
        return link ? EntryKind::LinkedFolder : EntryKind::Folder;
    return S_ISREG(status.st_mode) ? EntryKind::File : EntryKind::Other;
}

struct FolderEntry
{
    QByteArray name;
    EntryKind kind;
};

// The entries of folder, hidden ones too; none when it cannot be listed. The kinds come with the
// listing, so a start after the first asks nothing about each file.
std::optional<std::vector<FolderEntry>> listFolder(const QByteArray &folder)
{
    DIR *listing = ::opendir(folder.constData());
    if (!listing)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            entries.push_back({name, entryKind(folder + '/' + name, entry->d_type)});
    }
    ::closedir(listing);
    return entries;
}

// Copies every file of the source tree that the target tree lacks; folders linked from elsewhere
// are left out. A name the target folder holds already (a file, a folder or a link to either) is
// kept as it is.
bool copyMissingReferenceFiles(const QByteArray &source, const QByteArray &target)
{
    if (!QDir().mkpath(QFile::decodeName(target)))
        return false;
    const std::optional<std::vector<FolderEntry>> shipped = listFolder(source);
    const std::optional<std::vector<FolderEntry>> held = listFolder(target);
    if (!shipped || !held)
        return false;
    QSet<QByteArray> present;
    for (const FolderEntry &entry : *held)
        if (entry.kind != EntryKind::Other)
            present.insert(entry.name);
    bool ok = true;
    for (const FolderEntry &entry : *shipped) {
        const QByteArray from = source + '/' + entry.name;
        const QByteArray to = target + '/' + entry.name;
        if (entry.kind == EntryKind::Folder)
            ok = copyMissingReferenceFiles(from, to) && ok;
        else if (entry.kind == EntryKind::File && !present.contains(entry.name) && entry.name != ShippedHistoryName)
            ok = copyReferenceFile(from, to) && ok;
    }
    return ok;
}
// The files of the source tree by their names relative to it ("icons/help.svg"), as
// copyMissingReferenceFiles walks it.
void listShippedFiles(const QByteArray &source, const QString &prefix, QStringList &names)
{
    const std::optional<std::vector<FolderEntry>> shipped = listFolder(source);
    if (!shipped)
        return;
    for (const FolderEntry &entry : *shipped) {
        const QString name = prefix + QFile::decodeName(entry.name);
        if (entry.kind == EntryKind::Folder)
            listShippedFiles(source + '/' + entry.name, name + QLatin1Char('/'), names);
        else if (entry.kind == EntryKind::File && name != QLatin1String(ShippedHistoryName))
            names << name;
    }
}

struct CopiesUpdate
{
    bool Ok = true;
    QStringList NotTaken; // shipped files whose changed copies were kept
};

// Compares the copies in resources with the shipped files at every start, by the shipped files'
// digests: a shipped file the record holds as the one its copy was last compared with leaves the
// copy alone. Otherwise a copy nobody changed since it was copied (or, copied by a program that
// kept no record, that an earlier version shipped) is replaced by the shipped file; a changed copy
// is kept, and named when a file it was not compared with before ships.
CopiesUpdate updateReferenceCopies(const QString &installed, const QString &resources)
{
    const QString recordFile = QDir(resources).filePath(QLatin1String(ReferenceCopyRecordName));
    TReferenceCopyRecord record = ReadReferenceCopyRecord(recordFile);
    CopiesUpdate update;
    bool recordChanged = record.ProgramVersion != ProgramVersionText();
    // Read only when a copy without a record has to be judged.
    std::optional<QMultiHash<QString, QByteArray>> history;
    QStringList names;
    listShippedFiles(QFile::encodeName(installed), QString(), names);
    for (const QString &name : std::as_const(names)) {
        const QString shippedFile = QDir(installed).filePath(name);
        const QByteArray shipped = FileDigest(shippedFile);
        const auto recordedEntry = record.ShippedDigests.constFind(name);
        const std::optional<QByteArray> recorded =
            recordedEntry != record.ShippedDigests.constEnd() ? std::optional(recordedEntry.value()) : std::nullopt;
        if (shipped.isEmpty() || recorded == shipped)
            continue;
        const QString copyFile = QDir(resources).filePath(name);
        const QByteArray copy = FileDigest(copyFile);
        if (copy.isEmpty())
            continue; // not copied; a later start tries again
        if (!recorded && !history)
            history = ReadShippedHistory(QDir(installed).filePath(QLatin1String(ShippedHistoryName)));
        const TReferenceCopyAction action =
            DecideReferenceCopy(shipped, copy, recorded, history ? history->values(name) : QList<QByteArray>{});
        if (action == TReferenceCopyAction::Replace
            && !copyReferenceFile(QFile::encodeName(shippedFile), QFile::encodeName(copyFile), CopyMode::Replace)) {
            update.Ok = false;
            continue;
        }
        if (action == TReferenceCopyAction::KeepChanged)
            update.NotTaken << name;
        record.ShippedDigests.insert(name, shipped);
        recordChanged = true;
    }
    if (!recordChanged)
        return update;
    record.ProgramVersion = ProgramVersionText();
    update.Ok = WriteReferenceCopyRecord(recordFile, record) && update.Ok;
    return update;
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
    if (!IsPathInsideFolder(resources, installed)
        && copyMissingReferenceFiles(QFile::encodeName(QDir::cleanPath(installed)),
                                     QFile::encodeName(QDir::cleanPath(resources)))) {
        const CopiesUpdate update = updateReferenceCopies(installed, resources);
        if (!update.NotTaken.isEmpty())
            ShowClassicMessage(TranslateKey("ChangedReferenceCopiesKeptTxt")
                                   .arg(ProgramVersionText(), update.NotTaken.join(QStringLiteral("\r\n")),
                                        QDir::toNativeSeparators(resources), QDir::toNativeSeparators(installed)));
        if (update.Ok)
            return true;
    }
    ShowClassicMessage(TranslateKey("CouldNotCopyReferenceFilesTxt").arg(installed, resources));
    return false;
}

QStringList SharedDataFiles(const QStringList &names)
{
    const QString resources = TPreferences::ResourcesFolder();
    // Looked up at the first name that the resources folder lacks.
    std::optional<QString> installed;
    QStringList files;
    files.reserve(names.size());
    for (const QString &name : names) {
        const QString copy = resources + name;
        if (QFileInfo::exists(copy)) {
            files << copy;
            continue;
        }
        if (!installed)
            installed = InstalledResourcesFolder();
        const QString shipped = installed->isEmpty() ? QString() : QDir(*installed).filePath(name);
        files << (!shipped.isEmpty() && QFileInfo::exists(shipped) ? shipped : copy);
    }
    return files;
}

QString SharedDataFile(const QString &name)
{
    return SharedDataFiles({name}).constFirst();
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
