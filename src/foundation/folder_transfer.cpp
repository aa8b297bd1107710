#include "foundation/folder_transfer.h"

#include "foundation/file_keeping.h"
#include "foundation/folder_routines.h"
#include "foundation/translate_text.h"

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

// Copies every file of the source tree that the target tree lacks, each whole or not at all, but
// for heldBack (an absolute path; none when empty). What could not be copied goes to failures.
void copyTree(const QString &source, const QString &target, QStringList &failures, const QString &heldBack = {})
{
    if (!QDir().mkpath(target)) {
        failures << TranslateKey("FolderCouldNotBeMadeTxt").arg(QDir::toNativeSeparators(target));
        return;
    }
    const QFileInfoList entries = QDir(source).entryInfoList(EntryFilter);
    for (const QFileInfo &entry : entries) {
        const QString destination = child(target, entry.fileName());
        if (entry.isSymLink() && entry.isDir())
            continue;
        if (entry.isDir()) {
            copyTree(entry.absoluteFilePath(), destination, failures, heldBack);
        } else if (entry.absoluteFilePath() != heldBack && !QFileInfo::exists(destination)) {
            if (const OperationResult copied = CopyFileAside(entry.absoluteFilePath(), destination); !copied)
                failures << copied.message;
        }
    }
}

bool copyWholeTree(const QString &source, const QString &target)
{
    QStringList failures;
    copyTree(source, target, failures);
    return failures.isEmpty();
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
    if (MoveFileAside(entry.absoluteFilePath(), destination))
        return true;
    // Another file system: copy, then remove the original only when the copy is whole.
    const bool copied = entry.isDir() ? copyWholeTree(entry.absoluteFilePath(), destination)
                                      : bool(CopyFileAside(entry.absoluteFilePath(), destination));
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

OperationResult CopyFolderContents(const QString &source, const QString &target, const QString &lastFile)
{
    const QFileInfo folder(source);
    if (!folder.isDir() || isSameOrInside(target, source))
        return OperationResult::failure(TranslateKey("NoFolderToCopyOrTargetInsideTxt").arg(QDir::toNativeSeparators(source)));
    const QString copy = child(target, QDir(folder.absoluteFilePath()).dirName());
    const QString last = lastFile.isEmpty() ? QString() : QFileInfo(child(source, lastFile)).absoluteFilePath();
    QStringList failures;
    copyTree(source, copy, failures, last);
    if (!failures.isEmpty())
        return OperationResult::failure(failures.join(QStringLiteral("\r\n")));
    const QString lastCopy = child(copy, lastFile);
    if (last.isEmpty() || !QFileInfo::exists(last) || QFileInfo::exists(lastCopy))
        return OperationResult::success();
    return CopyFileAside(last, lastCopy);
}

bool CopyMissingFiles(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isDir() || isSameOrInside(target, source))
        return false;
    return copyWholeTree(source, target);
}
