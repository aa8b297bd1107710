#include "foundation/reference_file_versions.h"

#include "foundation/text_file.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace {
// "<digest> <name>" split at its first space; nothing when the line is not one.
std::optional<std::pair<QByteArray, QString>> digestLine(const QByteArray &line)
{
    const qsizetype space = line.indexOf(' ');
    if (space != 64)
        return std::nullopt;
    const QByteArray digest = line.left(space);
    for (const char c : digest) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return std::nullopt;
    }
    const QString name = QString::fromUtf8(line.mid(space + 1).trimmed());
    if (name.isEmpty())
        return std::nullopt;
    return std::pair{digest, name};
}

QList<QByteArray> fileLines(const QString &fileName)
{
    const std::optional<QByteArray> bytes = LoadFileBytes(fileName);
    return bytes ? bytes->split('\n') : QList<QByteArray>{};
}
} // namespace

QByteArray FileDigest(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

TReferenceCopyRecord ReadReferenceCopyRecord(const QString &fileName)
{
    TReferenceCopyRecord record;
    for (const QByteArray &line : fileLines(fileName)) {
        if (line.startsWith("version "))
            record.ProgramVersion = QString::fromUtf8(line.mid(8).trimmed());
        else if (const auto entry = digestLine(line))
            record.ShippedDigests.insert(entry->second, entry->first);
    }
    return record;
}

bool WriteReferenceCopyRecord(const QString &fileName, const TReferenceCopyRecord &record)
{
    QStringList names = record.ShippedDigests.keys();
    names.sort();
    QByteArray bytes = "version " + record.ProgramVersion.toUtf8() + '\n';
    for (const QString &name : names)
        bytes += record.ShippedDigests.value(name) + ' ' + name.toUtf8() + '\n';
    return bool(SaveBytesToFile(fileName, bytes));
}

QMultiHash<QString, QByteArray> ReadShippedHistory(const QString &fileName)
{
    QMultiHash<QString, QByteArray> history;
    for (const QByteArray &line : fileLines(fileName)) {
        if (const auto entry = digestLine(line))
            history.insert(entry->second, entry->first);
    }
    return history;
}

TReferenceCopyAction DecideReferenceCopy(const QByteArray &shippedDigest, const QByteArray &copyDigest,
                                         const std::optional<QByteArray> &recorded,
                                         const QList<QByteArray> &everShipped)
{
    if (copyDigest == shippedDigest)
        return TReferenceCopyAction::Keep;
    if (recorded) {
        if (copyDigest == *recorded)
            return TReferenceCopyAction::Replace;
        return *recorded == shippedDigest ? TReferenceCopyAction::Keep : TReferenceCopyAction::KeepChanged;
    }
    if (everShipped.contains(copyDigest))
        return TReferenceCopyAction::Replace;
    // A file the history does not know may have shipped in other forms.
    const bool newerShipped = everShipped.isEmpty()
        || std::any_of(everShipped.begin(), everShipped.end(), [&](const QByteArray &d) { return d != shippedDigest; });
    return newerShipped ? TReferenceCopyAction::KeepChanged : TReferenceCopyAction::Keep;
}

QByteArray TextDigest(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}
