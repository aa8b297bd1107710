#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <optional>

// Which shipped version each copy of a reference file in the resources folder was made from, so that
// the files of a newer program replace the copies nobody changed, and never a copy the user (or a
// download) changed.
//
// The record lies in the resources folder: a line "version <program version>" naming the program
// that last compared the copies with its shipped files, then for each copy a line
// "<SHA-256 of the shipped file it was made from, in hex> <name relative to the folder>".
// The installed resources hold the same lines, without a version, for the files earlier versions
// shipped: a copy made before its program kept the record is known by them.
inline constexpr char ReferenceCopyRecordName[] = "ShippedCopies.txt";
inline constexpr char ShippedHistoryName[] = "ShippedHistory.sha256";

struct TReferenceCopyRecord
{
    QString ProgramVersion;
    QHash<QString, QByteArray> ShippedDigests; // relative name -> SHA-256 in hex
};

// The SHA-256 of the file's bytes in hex; empty when it cannot be read.
QByteArray FileDigest(const QString &fileName);

// The record of the file; an empty record when it is missing or unreadable, and the lines that do
// not read as digest and name are passed over.
TReferenceCopyRecord ReadReferenceCopyRecord(const QString &fileName);
bool WriteReferenceCopyRecord(const QString &fileName, const TReferenceCopyRecord &record);

// The digests of earlier shipped versions by relative name; none when the file is missing.
QMultiHash<QString, QByteArray> ReadShippedHistory(const QString &fileName);

// What becomes of a copy when its program's shipped file differs from the one it was made from.
enum class TReferenceCopyAction {
    Keep,        // the copy is the shipped file, or a changed copy of a file that nothing newer replaced
    Replace,     // nobody changed the copy: the shipped file takes its place
    KeepChanged, // the copy was changed and a newer file ships: the copy stays, and the user is told
};
// recorded: the shipped digest the record holds for the copy; everShipped: the digests of every
// version the program ever shipped of the file, the present one among them. Without a record a copy
// that is one of those versions was changed by nobody; a changed copy of a file the history knows
// in one form only has nothing newer to miss.
TReferenceCopyAction DecideReferenceCopy(const QByteArray &shippedDigest, const QByteArray &copyDigest,
                                         const std::optional<QByteArray> &recorded,
                                         const QList<QByteArray> &everShipped);

// The SHA-256 in hex of the text as UTF-8: the digest of one item (a feed, a brand) in the form
// the program writes it.
QByteArray TextDigest(const QString &text);
