#pragma once

#include <QString>

// Creates the folder together with every missing parent. True when the folder exists afterwards;
// a failure is told to the user. An empty path does nothing and gives false.
bool ForceFolder(const QString &path);

// Lets the user choose a folder; empty when the user cancels.
QString BrowseForFolder(const QString &title);
// The same with the result as a flag; path receives the chosen folder (empty when cancelled).
bool BrowseForFolderDialog(const QString &title, QString &path);

// True when path lies strictly below root (root itself is not inside). Both are resolved first:
// relative parts, "." and "..", and the symbolic links of the parts that exist. Names compare
// exactly, case included. Every delete, move or recursive operation checks its target with it.
bool IsPathInsideFolder(const QString &path, const QString &root);

// True when both paths name the same folder once resolved as IsPathInsideFolder resolves them.
bool IsSameFolder(const QString &a, const QString &b);
