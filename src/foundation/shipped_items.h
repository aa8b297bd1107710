#pragma once

#include "foundation/reference_file_versions.h"

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <optional>

// The items of a shipped collection (the feeds, the brands) in a user's working copy of it. The
// working copy also holds what the user and the web service put there, so a newer program does not
// replace the file: it brings each shipped item that nobody changed up to date, as an update from
// the web service would, and adds the items that are new.
//
// The record beside the working copy ("<SHA-256> <name>" lines, as the reference copies' record)
// holds the digest of the shipped collection file last compared under the collection's name, and
// for each item under its ID the digest of the shipped form it was last compared with. The shipped
// history names an item "<collection name>#<ID>".
class TShippedItems
{
public:
    // collectionName: the shipped file's name ("GlobalFeedCollection.xml"); recordFile: the record
    // beside the working copy.
    TShippedItems(const QString &collectionName, const QString &recordFile);

    // Whether the shipped file is one the working copy was not compared with yet; reads the record.
    bool ShippedFileIsNew(const QString &shippedFile);

    // The IDs of the shipped items the working copy takes: those nobody changed since an earlier
    // version shipped them (by the record, or without one by the shipped history) and those the
    // copy never had. shipped: ID -> digest of the shipped item; working: the digest of the copy's
    // item of the ID, none when it lacks one. An item the copy lost after it was compared stays
    // away. The record takes the shipped digests.
    QList<int> ItemsToTake(const std::map<int, QByteArray> &shipped,
                           const std::function<std::optional<QByteArray>(int)> &working);

    // Records the shipped file as compared.
    bool WriteRecord();

private:
    QString FCollectionName;
    QString FRecordFile;
    QByteArray FShippedFileDigest;
    TReferenceCopyRecord FRecord;
};
