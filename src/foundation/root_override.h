#pragma once

#include "foundation/operation_result.h"

#include <QString>

// The root override file (TPreferences::RootOverrideFileName) lets an installation keep the
// user's data under another root than <My Documents>/Vandrel3/. It holds the document element
// VandrelOverrides with one child RootFolder whose text is the data root.

// Reads the root override file: active is true when the file names a folder (the text of
// RootFolder, trimmed, not empty), and folder is that text. A missing file or RootFolder leaves
// active false. A file that does not parse, or that names a folder by a relative path, is told to
// the user and leaves active false (the file stays as it is, so the user can mend it); the result
// is then false, otherwise true.
bool ReadRootFolderOverride(bool &active, QString &folder);

// Writes the root override file naming folder: the declaration, "<VandrelOverrides>", the
// RootFolder element and "</VandrelOverrides>", UTF-8. Creates the file's folder when missing.
OperationResult WriteRootOverrideFile(const QString &folder);

// The first step of the start: reads the root override file into the folder settings of the
// context and, when the override is active, creates the override root at once.
void InitializeRootOverride();
