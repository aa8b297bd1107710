#pragma once

#include "foundation/operation_result.h"

#include <QString>

// Whole-folder operations for moving the data root and seeding the shared data folder. None of
// them overwrites a file that is already at the target, follows a symbolic link into another
// folder, or works on a target inside its own source.

// Moves every file and folder inside source into target (created when missing); source itself
// stays. Folders that exist on both sides are merged. An entry whose name is taken by a file at
// the target stays in the source. True when everything was moved.
bool MoveFolderContents(const QString &source, const QString &target);

// Copies the folder source, with all its files and subfolders, into target: the copy is
// target/<name of source>/. Each file is copied whole through the program's file copy, or not at
// all. Succeeds when every file was copied or was there already; else the failure names the files
// that were not. lastFile (a path inside source, when given) is copied after every other file and
// only when all of them are in, so that its copy says the copy is whole.
OperationResult CopyFolderContents(const QString &source, const QString &target, const QString &lastFile = {});

// Copies the files and subfolders inside source into target (created when missing), keeping
// every file that target holds already. True when every file was copied or was there already.
bool CopyMissingFiles(const QString &source, const QString &target);
