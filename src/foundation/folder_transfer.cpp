#include "foundation/folder_transfer.h"

#include "foundation/folder_routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr QDir::Filters EntryFilter = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

QString child(const QString &folder, const QString &name)
{
    return QDir(folder).filePath(name);
}

bool isSameOrInside(const QString &path, const QString &folder)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath()) == QDir::cleanPath(QFileInfo(folder).absoluteFilePath())
        || IsPathInsideFolder(path, folder);
}

bool copyTree(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(source).entryInfoList(EntryFilter);
    for (const QFileInfo &entry : entries) {
        const QString destination = child(target, entry.fileName());
        if (entry.isSymLink() && entry.isDir())
            continue;
        if (entry.isDir())
            ok = copyTree(entry.absoluteFilePath(), destination) && ok;
        else if (!QFileInfo::exists(destination))
            ok = QFile::copy(entry.absoluteFilePath(), destination) && ok;
    }
    return ok;
}

bool removeMovedEntry(const QFileInfo &entry, const QString &source)
{
    if (!IsPathInsideFolder(entry.absoluteFilePath(), source))
        return false;
    if (entry.isDir() && !entry.isSymLink())
        return QDir(entry.absoluteFilePath()).removeRecursively();
    return QFile::remove(entry.absoluteFilePath());
}

bool moveEntries(const QString &source, const QString &target);

bool moveEntry(const QFileInfo &entry, const QString &source, const QString &destination)
{
    const QFileInfo there(destination);
    if (there.exists() || there.isSymLink()) {
        if (!entry.isDir() || entry.isSymLink() || !there.isDir())
            return false;
        const bool merged = moveEntries(entry.absoluteFilePath(), destination);
        return merged && QDir().rmdir(entry.absoluteFilePath());
    }
    if (QDir().rename(entry.absoluteFilePath(), destination))
        return true;
    // Another file system: copy, then remove the original only when the copy is whole.
    const bool copied = entry.isDir() ? copyTree(entry.absoluteFilePath(), destination)
                                      : QFile::copy(entry.absoluteFilePath(), destination);
    return copied && removeMovedEntry(entry, source);
}

bool moveEntries(const QString &source, const QString &target)
{
    bool ok = true;
    const QFileInfoList entries = QDir(source).entryInfoList(EntryFilter);
    for (const QFileInfo &entry : entries)
        ok = moveEntry(entry, source, child(target, entry.fileName())) && ok;
    return ok;
}
} // namespace

bool MoveFolderContents(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isDir() || isSameOrInside(target, source) || !QDir().mkpath(target))
        return false;
    return moveEntries(source, target);
}

bool CopyFolderContents(const QString &source, const QString &target)
{
    const QFileInfo folder(source);
    if (!folder.isDir() || isSameOrInside(target, source))
        return false;
    return copyTree(source, child(target, QDir(folder.absoluteFilePath()).dirName()));
}

bool CopyMissingFiles(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isDir() || isSameOrInside(target, source))
        return false;
    return copyTree(source, target);
}
