#pragma once

#include <QString>
#include <QStringList>

// The reference files the program ships with, read-only, and their copy in the shared data
// folder (TPreferences::ResourcesFolder), which downloads bring up to date.

// The folder settings' InstalledResourcesFolder when set; otherwise the first existing of
// <program folder>/../share/vandrel/resources and vandrel/resources in the system's generic data
// folders; empty when there is none.
QString InstalledResourcesFolder();

// Copies every shipped file that the resources folder lacks into it; the files it holds already,
// downloaded ones among them, are kept. False when there are no shipped files or a file could
// not be copied (that is told to the user); true otherwise.
bool SeedSharedDataFolder();

// The reference file name (relative, such as "icons/help.svg") as the program reads it: the copy in
// the resources folder, or while that folder lacks it, the shipped copy when there is one. A first
// start copies the reference files only after its main window is shown, and what the window needs
// before comes from the shipped copy. The resources folder's name when neither exists.
QString SharedDataFile(const QString &name);
// The names as SharedDataFile gives them, in their order, the folders looked up once for all.
QStringList SharedDataFiles(const QStringList &names);

// A user's working file that starts as a copy of a shipped file (the web-service feeds and the
// brand list of a first start off line): copies <ResourcesFolder><shippedName> to target when
// target does not exist yet, creating its folder when missing. A file at target is never
// replaced, also not a damaged one. True when target exists afterwards; false when there is no
// shipped copy or it could not be copied.
bool SeedFileFromResources(const QString &shippedName, const QString &target);
