// The web service's reply listing the user's backups: a JSON array of objects with "id",
// "timestamp" and "size". What must hold for every reply:
// - a reply that is no JSON array lists nothing and is told;
// - a JSON array is listed; its objects come as rows in their order, each one as it comes alone,
//   and the list is told exactly when an object was refused;
// - a row's ID is the backup's own: a number or a text comes back as that very whole number,
//   which the window can read as the backup ID to download;
// - a row's date is the timestamp's, and its size text tells the byte count it was given: below
//   1024 the count itself, above it the count in its unit to two decimals.
#include "fuzz_environment.h"
#include "fuzz_horses.h"

#include "shell/server_backup_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// The size text must name the size: "<n> bytes" below 1024, else the size in KB, MB, GB or TB
// rounded to two decimals.
void RequireSizeTextOf(double bytes, const QString &text)
{
    if (bytes < 1024) {
        RequireFuzz(text == QStringLiteral("%1 bytes").arg(qint64(bytes)) && double(qint64(bytes)) == bytes,
                    "a size below 1024 is not told as its byte count");
        return;
    }
    const QStringList parts = text.split(QLatin1Char(' '));
    RequireFuzz(parts.size() == 2, "a size text is no number and unit");
    const QStringList units = {QStringLiteral("KB"), QStringLiteral("MB"), QStringLiteral("GB"), QStringLiteral("TB")};
    const qsizetype unit = units.indexOf(parts[1]);
    RequireFuzz(unit >= 0, "a size text names no unit");
    bool isNumber = false;
    const double shown = QLocale().toDouble(parts[0], &isNumber);
    const double inUnit = bytes / std::pow(1024.0, double(unit + 1));
    RequireFuzz(isNumber && std::fabs(shown - inUnit) <= 0.005 + inUnit * 1e-12,
                "a size text does not tell the byte count");
    RequireFuzz(unit == 3 || inUnit < 1024, "a size text is not in the largest unit below it");
}

// The row read of an object of the reply.
void RequireRowOf(const QJsonObject &backup, const TServerBackupRow &row)
{
    const QJsonValue ID = backup.value(QStringLiteral("id"));
    if (ID.isDouble()) {
        bool isNumber = false;
        const int backupID = row.ID.toInt(&isNumber);
        RequireFuzz(isNumber && double(backupID) == ID.toDouble(), "a backup's ID is listed as another number");
    } else {
        RequireFuzz(ID.isString() && row.ID.toInt() == ID.toString().trimmed().toInt(),
                    "a backup's ID text is listed as another number");
    }
    RequireFuzz(row.Date.isValid()
                    && row.Date
                        == BackupTimestampDate(backup.value(QStringLiteral("timestamp")).toString()).value_or(row.Date),
                "a backup's date is not its timestamp's");
    const QJsonValue size = backup.value(QStringLiteral("size"));
    RequireFuzz(size.isDouble(), "a size that is no number is listed");
    RequireSizeTextOf(size.toDouble(), row.SizeText);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment::Get();
    const QByteArray reply = FuzzBytes(data, size);
    const TServerBackupList list = ParseServerBackupList(reply);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        RequireFuzz(!list.Listed && list.Rows.empty() && !list.Failure.isEmpty(),
                    "a reply that is no JSON array is listed or not told");
        return 0;
    }
    RequireFuzz(list.Listed, "a JSON array is not listed");
    std::vector<std::pair<QJsonObject, TServerBackupRow>> alone;
    bool refused = false;
    for (const QJsonValue &element : document.array()) {
        if (!element.isObject())
            continue;
        const TServerBackupList one =
            ParseServerBackupList(QJsonDocument(QJsonArray{element}).toJson(QJsonDocument::Compact));
        refused = refused || one.Rows.empty();
        if (!one.Rows.empty())
            alone.emplace_back(element.toObject(), one.Rows.front());
    }
    RequireFuzz(refused != list.Failure.isEmpty(), "a list is told without a refused row, or not told with one");
    RequireFuzz(list.Rows.size() == alone.size(), "the rows are not the reply's objects that read alone");
    for (size_t at = 0; at < list.Rows.size(); ++at) {
        const TServerBackupRow &row = list.Rows[at];
        RequireFuzz(row.ID == alone[at].second.ID && row.Date == alone[at].second.Date
                        && row.SizeText == alone[at].second.SizeText,
                    "a row differs from the row its object gives alone");
        RequireRowOf(alone[at].first, row);
    }
    return 0;
}
