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

namespace {
// Copies one reference file without waiting for the disk (a start copies dozens of them, and a
// wait for each would cost more than the rest of the start). The copy is written under a temporary
// name and renamed, so no incomplete file ever carries the real name.
bool copyReferenceFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = in.readAll();
    const QString part = target + QStringLiteral(".part");
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    out.close();
    if (written && QFile::rename(part, target))
        return true;
    QFile::remove(part);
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
