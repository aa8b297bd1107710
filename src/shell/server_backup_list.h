#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class HttpClient;

// The backups the web service holds for the user, and the download of one of them.

// A byte count as the list shows it: below 1024 "<n> bytes", then KB, MB, GB and TB with two
// decimals and the locale's decimal separator (1536 gives "1.50 KB"). A value that is no byte
// count (negative, not whole, above 2^53, not finite) gives no text.
QString BackupSizeText(double bytes);

// A backup's timestamp: every double quote removed, blanks trimmed, then year-month-day
// (yyyy-MM-dd). None when the rest is not such a date, or names no day from 1900 to 2199.
std::optional<QDate> BackupTimestampDate(const QString &text);

struct TServerBackupRow
{
    QString ID;
    QDate Date;
    QString SizeText;
};

struct TServerBackupList
{
    // The rows read: every row of the list but those refused.
    std::vector<TServerBackupRow> Rows;
    // The reply was read as a list (rows may have been refused).
    bool Listed = false;
    // The lines for the window's log.
    QString Log;
    // What to tell the user when the list could not be had or read, or which rows it refused;
    // empty otherwise.
    QString Failure;
};

// Reads a list reply: a JSON array of objects with "id", "timestamp" and "size". A row whose
// timestamp is no date, whose size is no byte count or whose ID (a number or a text) is no record
// number the download can ask for is refused and told with its place in the array ("Row 2: Not a
// size: -1"); the rows after it are read.
TServerBackupList ParseServerBackupList(const QByteArray &reply);

// Asks the service for the user's backups.
TServerBackupList btnGetUserBackupListClick(HttpClient &http, int userID);

// The temporary folder's "VarnokBackupFileID" + ID + ".xml".
QString DownloadedBackupFileName(int backupID);

struct TBackupDownload
{
    // The backup lies in FileName, a user-data export read whole; only then may it be installed.
    bool Ready = false;
    QString FileName;
    QString Log;
    // What to tell the user when the download failed; empty after a success.
    QString Failure;
};

// Downloads the backup. Only a complete reply with status 200 whose document element is
// VandrelUserDataExport is written to the temporary file; anything else prepares no file.
TBackupDownload DownloadServerBackup(HttpClient &http, int userID, int backupID);
