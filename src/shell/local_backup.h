#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/operation_result.h"

class TUserDataStore;
class TUserPreferences;

// The local backup: the user's data files copied into a dated folder "Save_dd_mm_yyyy/" inside the
// backup folder. What is copied, by name (user_file_names.h): the user's files directly in the save
// folder's UserData/ (not the pictures below it) and, for each valid country whose feed folder
// exists, the feed collections and feed lists directly in Feeds/<code>/; never the history file, the
// copies the program set aside there nor the temporary files of its saves. The copy is made in a
// folder of a working name ("Unfinished_Save_dd_mm_yyyy_<time>") and takes the dated name only when
// every file is in, so that no backup cut short looks whole. A second backup on the same day that
// completes replaces the first one whole; one that fails leaves the first as it was and removes its
// working folder.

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

// What a backup cut short (a kill, a power cut) leaves in the folder that holds the dated backups:
// its working folder "Unfinished_Save_<day>_<time>", and, when it was cut between stepping the
// earlier backup of the day aside and taking the dated name, that earlier one as
// "Replaced_Save_<day>_<time>" with no "Save_<day>" at all. The unfinished folders are removed; a
// replaced one whose successor never took the dated name takes it back (of several, the newest on
// disk), and one whose successor did is removed. Only folders of those names directly in
// backupRoot are touched, never through a link.
struct TKilledBackups
{
    QStringList PutBack;  // the dated folders given back to the earlier backup
    QStringList Removed;  // the folders removed
    QStringList Failures; // the folders that could not be removed or put back
};
TKilledBackups TidyKilledBackups(const QString &backupRoot);
// What the user is told of it; empty when nothing was left.
QString KilledBackupsMessage(const TKilledBackups &tidied);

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
