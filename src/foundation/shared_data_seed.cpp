#include "foundation/shared_data_seed.h"

#include "foundation/folder_settings.h"
#include "foundation/folder_transfer.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString InstalledResourcesFolder()
{
    const QString configured = ActiveFolders().InstalledResourcesFolder;
    if (!configured.isEmpty())
        return configured;
    QStringList candidates{QDir(TPreferences::ProgramFolder()).filePath(QStringLiteral("../share/vandrel/resources"))};
    candidates += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("vandrel/resources"),
                                            QStandardPaths::LocateDirectory);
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
    if (CopyMissingFiles(installed, resources))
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
