#pragma once

#include "foundation/folder_settings.h"
#include "support/temp_data_root.h"

// Puts the known folders below a temporary root: "My Documents/", "Common Documents/" and the
// shipped reference files "installed/resources/" (none of them created here).
inline void UseTempKnownFolders(FolderSettings &folders, const TempDataRoot &root)
{
    folders.DocumentsFolder = root.filePath(QStringLiteral("My Documents"));
    folders.CommonDocumentsFolder = root.filePath(QStringLiteral("Common Documents"));
    folders.InstalledResourcesFolder = root.filePath(QStringLiteral("installed/resources"));
}
