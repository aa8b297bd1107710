#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <functional>

// Files set aside and moved into place. Each step goes through the check of text_file.h, as every
// save does, so that a test can make it fail.

// A name that no file has yet for a copy of the file set aside: the file's path, the tag and the
// date and time of now ("UserData.xml_Error_2024-06-15_12-00-00"), with "_2", "_3", ... after it
// when that name is taken. A copy set aside so never takes the place of an earlier one.
QString DatedFreeFileName(const QString &fileName, const QString &tag);

// A name in the folder that no file has yet for a file of that name: the name itself, else
// "<base> (2).<extension>", "<base> (3).<extension>", ...
QString NumberedFreeFileName(const QString &folder, const QString &name);

// Gives the file the new name in one rename, which needs no free space on the disk. A file that
// already bears the new name is never replaced: the move then fails.
OperationResult MoveFileAside(const QString &fileName, const QString &newName);

// Puts the file in the place of target, replacing it, in one rename. When both are names of one
// file, the file keeps only the target's name.
OperationResult MoveFileOver(const QString &fileName, const QString &target);

// Gives each file in turn the name newNameOf gives it then (so that a free name counts the files
// moved before), through MoveFileAside. All or none: when one cannot be moved (or newNameOf gives
// no name), the files moved before take their names back, and the failure names the file that
// could not be moved and any file that stays under its new name.
OperationResult MoveFilesAside(const QStringList &files, const std::function<QString(const QString &file)> &newNameOf);

// Writes a copy of the file's bytes under newName through SaveBytesToFile, so that no copy is ever
// seen in part under that name. A file that already bears the new name is never replaced.
OperationResult CopyFileAside(const QString &fileName, const QString &newName);

// Replaces target by a copy of the file's bytes through SaveProducedBytesToFile, read and written a
// piece at a time, so that a large file is never held whole in memory. When the file cannot be read
// in full, target stays as it was.
OperationResult CopyFileOver(const QString &fileName, const QString &target);

// Gives newName the bytes the file holds now, without touching the file: a second name of the same
// file where the file system allows it (no free space needed; every save of the program makes a
// new file and renames it into place, so the second name keeps these bytes), else CopyFileAside. A file that already bears the new name is never replaced.
OperationResult KeepFileCopy(const QString &fileName, const QString &newName);

// Removes the file; a file that is not there counts as removed. A failure says which file and why.
OperationResult RemoveFile(const QString &fileName);

// Gives target the bytes the file holds now, through a second name of the file where the file
// system allows it (see KeepFileCopy), put in place in one rename: target is replaced whole or not
// at all. A working name left by an earlier attempt is removed first, and one of a failed attempt
// after it.
OperationResult PutSecondName(const QString &fileName, const QString &target);
