#pragma once

#include <QString>

// Whole-folder operations for moving the data root and seeding the shared data folder. None of
// them overwrites a file that is already at the target, follows a symbolic link into another
// folder, or works on a target inside its own source.

// Moves every file and folder inside source into target (created when missing); source itself
// stays. Folders that exist on both sides are merged. An entry whose name is taken by a file at
// the target stays in the source. True when everything was moved.
bool MoveFolderContents(const QString &source, const QString &target);

// Copies the folder source, with all its files and subfolders, into target: the copy is
// target/<name of source>/. True when every file was copied or was there already.
bool CopyFolderContents(const QString &source, const QString &target);

// Copies the files and subfolders inside source into target (created when missing), keeping
// every file that target holds already. True when every file was copied or was there already.
bool CopyMissingFiles(const QString &source, const QString &target);
