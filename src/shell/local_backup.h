#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/operation_result.h"

class TUserDataStore;
class TUserPreferences;

// The local backup: the user's data files copied into a dated folder "Save_dd_mm_yyyy/" inside the
// backup folder. What is copied: the files directly in the save folder's UserData/ (not the
// pictures below it) and, for each valid country whose feed folder exists, the files directly in
// Feeds/<code>/; not the copies the program set aside there (the history file "UserData.$$$",
// "*.bak_<time>", "*_Error", "*_NotReadInFull" copies). The copy is made in a folder of a working
// name ("Unfinished_Save_dd_mm_yyyy_<time>") and takes the dated name only when every file is in,
// so that no backup cut short looks whole. A second backup on the same day that completes replaces
// the first one whole; one that fails leaves the first as it was and removes its working folder.

// A file the program set aside beside the user's files, not the user's data, which a backup leaves
// out: the history file and its temporary copy, and the copies kept of files replaced, not read or
// set aside ("UserData.xml.bak_<time>", "Contacts.xml_Error", "UserData.$$$_Error_<time>",
// "UserData.xml_NotReadInFull_<time>_2", "UserData.$$$_NoStables_<time>").
bool IsCopySetAside(const QString &fileName);

// "Save_" + two-digit day + "_" + two-digit month + "_" + the year + "/".
QString BackupFolderName(const QDate &day);

struct TLocalBackupResult
{
    QString Folder;
    bool FolderMade = false;
    // The files that could not be copied, each with the reason.
    QStringList Failures;

    bool Complete() const { return FolderMade && Failures.isEmpty(); }
};

// Copies the user's files of saveFolder into backupFolder (its parents created when missing).
TLocalBackupResult CopyUserDataToBackup(const QString &saveFolder, const QString &backupFolder);

// Where a backup of that day goes: inside the default backup folder, or, when the user picked a
// folder, inside that one.
QString BackupTargetFolder(const QString &pickedFolder, const QDate &day);

// The backup into backupFolder. writeUserFiles (when given) first writes the session's stables and
// own feeds to their files, so that the backup holds them; when it fails, nothing is copied and the
// failure is told. Unless silent the user is told where the data went; a backup that could not be
// made is always told. Only a complete one sets the last backup date (when given) to today.
TLocalBackupResult BackupLocalTo(const QString &backupFolder, bool silent, TUserPreferences *preferences,
                                 const std::function<OperationResult()> &writeUserFiles = {});

// The backup into the default backup folder. Unless silent the user is told where the data went. A
// backup that could not be made is always told, since the user asked for it; only a complete one
// sets the last backup date of the preferences (when given) to today.
TLocalBackupResult BackupLocal(bool silent, TUserPreferences *preferences);

// What a backup of the session first writes: the stables ("UserData.xml") and the user's own feeds.
// A failure is returned, not told.
OperationResult WriteSessionUserFiles(TUserDataStore &store);
