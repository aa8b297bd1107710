/*
 * Writes the user-data export to a temporary file, reads it back and posts those bytes to the
 * server. btnPostBackupXMLClick shows the wait cursor around Upload, which does the steps in order
 * and returns at the first that fails, with the same text for the log and the user.
 */
#include "shell/server_backup_upload.h"

#include "foundation/http_client.h"
#include "foundation/preferences.h"
#include "foundation/progress_reporter.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/web_service_urls.h"
#include "shell/user_data_export.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>

QString UserBackupFileName()
{
    return TPreferences::TempFolder() + QStringLiteral("UserBackup.xml");
}

namespace {

QString NotSavedText(const QString &fileName, const HttpResponse &reply)
{
    const QString text = TranslateKey("ServerDidNotSaveFileTxt").arg(fileName) + QStringLiteral("\r\n\r\n");
    // Status 0 leaves only the error to tell. Any other status is shown with its code, the error
    // if there is one, and the body of the reply.
    if (reply.status == 0)
        return text + reply.error;
    QString code = TranslateKey("ServerReplyCodeTxt").arg(QString::number(reply.status));
    if (!reply.error.isEmpty())
        code += QStringLiteral(", ") + reply.error;
    return text + code + QStringLiteral("\r\n\r\n") + QString::fromUtf8(reply.body);
}

TBackupUploadResult Upload(HttpClient &http, const TNavigationTree &tree, int userID)
{
    // Saved starts as false, so the early returns below need to set only the texts.
    TBackupUploadResult result;
    const QString fileName = UserBackupFileName();
    const OperationResult written = MakeExportBackupFileAside(tree, fileName, Progress());
    if (!written) {
        result.Failure = result.Log = written.message;
        return result;
    }
    // A file that cannot be read back is no backup: nothing is sent, and nothing is said saved.
    const std::optional<QByteArray> content = LoadFileBytes(fileName);
    if (!content || content->isEmpty()) {
        result.Failure = result.Log = TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
            + TranslateTextLowerFirst(QStringLiteral("ReadingTxt")) + QStringLiteral("\r\n") + fileName;
        return result;
    }
    // The file field carries the bare name "UserBackup.xml", without the path of the temporary
    // folder.
    const std::vector<MultipartField> fields{
        {QStringLiteral("user_id"), QByteArray::number(userID), QString(), QByteArray()},
        {QStringLiteral("content"), *content, QFileInfo(fileName).fileName(), QByteArray()},
    };
    const HttpResponse reply = http.postMultipart(QUrl(BackupCreateURL(userID)), fields);
    result.Saved = reply.ok();
    if (result.Saved)
        result.Log = TranslateText(QStringLiteral("BackupTxt")) + QLatin1Char(' ')
            + TranslateTextLowerFirst(QStringLiteral("SavedOnServerTxt")) + QStringLiteral(" !\r\n\r\n")
            + TranslateText(QStringLiteral("SelectTxt")) + QLatin1Char(' ')
            + TranslateTextLowerFirst(QStringLiteral("TaskTxt"));
    else
        result.Failure = result.Log = NotSavedText(fileName, reply);
    return result;
}

} // namespace

TBackupUploadResult btnPostBackupXMLClick(HttpClient &http, const TNavigationTree &tree, int userID)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each return of Upload comes back here, so the one restore matches the one set; Qt keeps
    // override cursors on a stack and each needs its own restore.
    TBackupUploadResult result = Upload(http, tree, userID);
    QApplication::restoreOverrideCursor();
    return result;
}
