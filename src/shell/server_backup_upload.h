#pragma once

#include <QString>

class HttpClient;
class TNavigationTree;

// The upload of a server backup: the user-data export file is written to the temporary folder as
// "UserBackup.xml" and posted to the backup endpoint as a multipart form with the field "user_id"
// and the file field "content".

// The temporary folder's "UserBackup.xml".
QString UserBackupFileName();

struct TBackupUploadResult
{
    // The service answered 200.
    bool Saved = false;
    // The line for the server-backup window's log.
    QString Log;
    // What to tell the user when the upload failed; empty after a success.
    QString Failure;
};

TBackupUploadResult btnPostBackupXMLClick(HttpClient &http, const TNavigationTree &tree, int userID);
