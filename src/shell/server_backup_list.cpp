#include "shell/server_backup_list.h"

#include "foundation/http_client.h"
#include "foundation/outside_dates.h"
#include "foundation/outside_numbers.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/web_service_urls.h"
#include "foundation/xml_reader.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

const QString BackupListCRLF = QStringLiteral("\r\n");

QString InvalidListText(const QString &why)
{
    return TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ') + TranslateText(QStringLiteral("InvalidTxt"))
        + QLatin1Char(' ') + TranslateTextLowerFirst(QStringLiteral("InformationTxt")) + QStringLiteral(" (JSon)")
        + BackupListCRLF + why;
}

QString NotOnServerText()
{
    return QStringLiteral("VarnokBackupFile ") + TranslateText(QStringLiteral("NotFoundOnServerTxt"));
}

// The largest size the list takes for a byte count: every whole number up to it is a double of its
// own.
constexpr double LargestBackupByteCount = 9007199254740992.0; // 2^53

bool IsBackupByteCount(double bytes)
{
    return bytes >= 0 && bytes <= LargestBackupByteCount && std::floor(bytes) == bytes; // false for NaN too
}

// The backup ID of a member, given as a number or a text: a whole number the window can ask the
// service for; none for anything else.
std::optional<int> BackupIDOf(const QJsonValue &ID)
{
    if (ID.isString())
        return CheckedWholeNumber(ID.toString(), OutsideRange::RecordID);
    const double number = ID.toDouble(std::numeric_limits<double>::quiet_NaN());
    if (!ID.isDouble() || !OutsideRange::RecordID.Holds(number) || std::floor(number) != number)
        return std::nullopt;
    return int(number);
}

// The value as JSON writes it (a text in quotes).
QString JsonValueText(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The text of a JSON member as the list shows it: a number without decimals, a text as it is.
QString BackupMemberText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', 0);
    if (value.isString())
        return value.toString();
    return JsonValueText(value);
}

// A failed request: its status and what came, or why nothing came.
QString RequestFailureText(const HttpResponse &reply)
{
    if (reply.status == 0)
        return reply.error;
    QString text = TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ') + QString::number(reply.status);
    if (!reply.error.isEmpty())
        text += QStringLiteral(", ") + reply.error;
    return text;
}

// The backups list's row of one member of the reply; none, with why, for a timestamp that is no date,
// a size that is no byte count or an ID that is no backup ID.
std::optional<TServerBackupRow> BackupRowOf(const QJsonObject &backup, QString &why)
{
    const QString timestamp = BackupMemberText(backup.value(QStringLiteral("timestamp")));
    const std::optional<QDate> date = BackupTimestampDate(timestamp);
    if (!date) {
        why = TranslateKey("ServerBackupNotADateTxt").arg(timestamp);
        return std::nullopt;
    }
    const QJsonValue size = backup.value(QStringLiteral("size"));
    if (!size.isDouble() || !IsBackupByteCount(size.toDouble())) {
        why = TranslateKey("ServerBackupNotASizeTxt").arg(JsonValueText(size));
        return std::nullopt;
    }
    const QJsonValue ID = backup.value(QStringLiteral("id"));
    const std::optional<int> backupID = BackupIDOf(ID);
    if (!backupID) {
        why = TranslateKey("ServerBackupNotAnIdTxt").arg(JsonValueText(ID));
        return std::nullopt;
    }
    return TServerBackupRow{QString::number(*backupID), *date, BackupSizeText(size.toDouble())};
}

} // namespace

QString BackupSizeText(double bytes)
{
    if (!IsBackupByteCount(bytes))
        return QString();
    if (bytes < 1024)
        return QStringLiteral("%1 bytes").arg(qint64(bytes));
    static const char *const units[] = {"KB", "MB", "GB", "TB"};
    double value = bytes / 1024;
    int unit = 0;
    while (unit < 3 && value >= 1024) {
        value /= 1024;
        ++unit;
    }
    return QLocale().toString(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

std::optional<QDate> BackupTimestampDate(const QString &text)
{
    QString bare = text;
    bare.remove(QLatin1Char('"'));
    const QDate date = QDate::fromString(bare.trimmed(), QStringLiteral("yyyy-MM-dd"));
    // A backup was made on a day from 1900 to 2199, as every date from outside names.
    if (!date.isValid() || CheckedOutsideDate(QDateToDateTime(date), text, TOutsideDateRule::AnyDay).Date == NoDate)
        return std::nullopt;
    return date;
}

TServerBackupList ParseServerBackupList(const QByteArray &reply)
{
    TServerBackupList list;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError) {
        list.Failure = InvalidListText(error.errorString());
        return list;
    }
    if (!document.isArray()) {
        list.Failure = InvalidListText(TranslateKey("ServerReplyIsNoJsonArrayTxt"));
        return list;
    }
    QStringList refused;
    qsizetype row = 0;
    for (const QJsonValue &element : document.array()) {
        ++row;
        if (!element.isObject())
            continue;
        QString why;
        if (std::optional<TServerBackupRow> read = BackupRowOf(element.toObject(), why))
            list.Rows.push_back(std::move(*read));
        else
            refused << TranslateKey("ServerBackupRowRefusedTxt").arg(QString::number(row), why);
    }
    list.Listed = true;
    list.Log = QString::number(list.Rows.size()) + QLatin1Char(' ')
        + TranslateText(QStringLiteral("AvailableBackupFilesTxt")) + BackupListCRLF
        + TranslateText(QStringLiteral("DblClickToDownloadTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("BackupTxt")) + BackupListCRLF;
    if (!refused.isEmpty())
        list.Failure = InvalidListText(refused.join(BackupListCRLF));
    return list;
}

TServerBackupList btnGetUserBackupListClick(HttpClient &http, int userID)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const HttpResponse reply = http.get(QUrl(BackupListURL(userID)));
    QApplication::restoreOverrideCursor();
    if (!reply.ok()) {
        TServerBackupList list;
        list.Failure = list.Log = RequestFailureText(reply) + BackupListCRLF + NotOnServerText();
        return list;
    }
    return ParseServerBackupList(reply.body);
}

QString DownloadedBackupFileName(int backupID)
{
    return TPreferences::TempFolder() + QStringLiteral("VarnokBackupFileID") + QString::number(backupID)
        + QStringLiteral(".xml");
}

TBackupDownload DownloadServerBackup(HttpClient &http, int userID, int backupID)
{
    TBackupDownload download;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const HttpResponse reply = http.get(QUrl(BackupGetURL(userID, backupID)));
    QApplication::restoreOverrideCursor();
    if (!reply.ok()) {
        download.Failure = download.Log = RequestFailureText(reply) + BackupListCRLF + NotOnServerText();
        return download;
    }
    // Only a whole user-data export is kept for the install.
    XmlDocument document;
    if (!document.loadText(reply.body) || !document.hasDocumentElement("VandrelUserDataExport")) {
        const QString why = document.errorMessage().isEmpty() ? TranslateKey("ServerReplyIsNoUserDataExportTxt")
                                                              : document.errorMessage();
        download.Failure = download.Log = TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
            + TranslateText(QStringLiteral("BackupTxt")) + QStringLiteral(" ID = ") + QString::number(backupID)
            + BackupListCRLF + why;
        return download;
    }
    const QString fileName = DownloadedBackupFileName(backupID);
    const OperationResult saved = SaveBytesToFile(fileName, reply.body);
    if (!saved) {
        download.Failure = download.Log = saved.message;
        return download;
    }
    download.Ready = true;
    download.FileName = fileName;
    download.Log = TranslateText(QStringLiteral("BackupTxt")) + QLatin1Char(' ')
        + TranslateTextLowerFirst(QStringLiteral("ReceivedTxt")) + BackupListCRLF
        + TranslateText(QStringLiteral("FileNameTxt")) + QStringLiteral(": ") + fileName + BackupListCRLF;
    return download;
}
