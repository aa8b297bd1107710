#include "foundation/text_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
const QByteArray Utf8ByteOrderMark("\xEF\xBB\xBF");

QString fileError(const QString &fileName, const QString &cause)
{
    return QDir::toNativeSeparators(fileName) + QStringLiteral(": ") + cause;
}
} // namespace

std::optional<QString> LoadUTF8TextFile(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = fileError(fileName, file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = fileError(fileName, file.errorString());
        return std::nullopt;
    }
    if (bytes.startsWith(Utf8ByteOrderMark))
        bytes.remove(0, Utf8ByteOrderMark.size());
    return QString::fromUtf8(bytes);
}

OperationResult SaveBytesToFile(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return OperationResult::failure(fileError(fileName, file.errorString()));
    // A short write (a full disk, a size limit) can pass unnoticed through the write buffer, so the
    // size that reached the disk is checked before the new file replaces the old one.
    const bool written = file.write(bytes) == bytes.size() && file.flush() && file.size() == bytes.size();
    if (!written) {
        const QString cause = file.error() != QFileDevice::NoError ? file.errorString()
                                                                     : QStringLiteral("the file could not be written in full");
        file.cancelWriting();
        return OperationResult::failure(fileError(fileName, cause));
    }
    if (!file.commit())
        return OperationResult::failure(fileError(fileName, file.errorString()));
    return OperationResult::success();
}

OperationResult SaveUTF8TextFile(const QString &fileName, const QString &text)
{
    return SaveBytesToFile(fileName, Utf8ByteOrderMark + text.toUtf8());
}

OperationResult SaveTextLines(const QString &fileName, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return SaveUTF8TextFile(fileName, text);
}
