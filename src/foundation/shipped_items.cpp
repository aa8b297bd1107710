#include "foundation/shipped_items.h"

#include "foundation/program_version.h"
#include "foundation/shared_data_seed.h"

#include <QDir>

TShippedItems::TShippedItems(const QString &collectionName, const QString &recordFile)
    : FCollectionName(collectionName), FRecordFile(recordFile)
{
}

bool TShippedItems::ShippedFileIsNew(const QString &shippedFile)
{
    FRecord = ReadReferenceCopyRecord(FRecordFile);
    FShippedFileDigest = FileDigest(shippedFile);
    return !FShippedFileDigest.isEmpty() && FRecord.ShippedDigests.value(FCollectionName) != FShippedFileDigest;
}

QList<int> TShippedItems::ItemsToTake(const std::map<int, QByteArray> &shipped,
                                      const std::function<std::optional<QByteArray>(int)> &working)
{
    std::optional<QMultiHash<QString, QByteArray>> history;
    QList<int> take;
    for (const auto &[id, digest] : shipped) {
        const QString key = QString::number(id);
        const auto entry = FRecord.ShippedDigests.constFind(key);
        const std::optional<QByteArray> recorded =
            entry != FRecord.ShippedDigests.constEnd() ? std::optional(entry.value()) : std::nullopt;
        const std::optional<QByteArray> copy = working(id);
        if (!copy) {
            // New to the copy: taken. Lost after it was compared (withdrawn, removed): kept away.
            if (!recorded) {
                take << id;
                FRecord.ShippedDigests.insert(key, digest);
            }
            continue;
        }
        if (!recorded && !history) {
            const QString installed = InstalledResourcesFolder();
            history = installed.isEmpty()
                ? QMultiHash<QString, QByteArray>{}
                : ReadShippedHistory(QDir(installed).filePath(QLatin1String(ShippedHistoryName)));
        }
        const QList<QByteArray> everShipped =
            recorded ? QList<QByteArray>{} : history->values(FCollectionName + QLatin1Char('#') + key);
        if (DecideReferenceCopy(digest, *copy, recorded, everShipped) == TReferenceCopyAction::Replace)
            take << id;
        FRecord.ShippedDigests.insert(key, digest);
    }
    return take;
}

bool TShippedItems::WriteRecord()
{
    FRecord.ProgramVersion = ProgramVersionText();
    FRecord.ShippedDigests.insert(FCollectionName, FShippedFileDigest);
    return WriteReferenceCopyRecord(FRecordFile, FRecord);
}
