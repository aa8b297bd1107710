#include "foundation/bounded_file.h"

#include "foundation/translate_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {
std::optional<QByteArray> ReadFailure(const QFile &file, QString *error)
{
    if (error)
        *error = QDir::toNativeSeparators(file.fileName()) + QStringLiteral(": ") + file.errorString();
    return std::nullopt;
}
} // namespace

bool FileLargerThan(const QString &fileName, qint64 maxBytes)
{
    const QFileInfo info(fileName);
    return info.isFile() && info.size() > maxBytes;
}

QString FileTooLargeText(const QString &fileName, qint64 maxBytes)
{
    return TranslateKey("FileLargerThanAnyOfItsKindNotReadTxt")
        .arg(QDir::toNativeSeparators(fileName), QLocale::c().formattedDataSize(maxBytes, 0));
}

std::optional<QByteArray> LoadFileBytesWithin(const QString &fileName, qint64 maxBytes, QString *error)
{
    if (FileLargerThan(fileName, maxBytes)) {
        if (error)
            *error = FileTooLargeText(fileName, maxBytes);
        return std::nullopt;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return ReadFailure(file, error);
    }
    // One byte past what is there (or past the limit) tells a file that grew meanwhile, or a
    // device that never ends.
    const qint64 expected = file.isSequential() ? maxBytes : std::min(file.size(), maxBytes);
    QByteArray bytes = file.read(expected + 1);
    if (bytes.size() > expected && bytes.size() <= maxBytes)
        bytes += file.read(maxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError) {
        return ReadFailure(file, error);
    }
    if (bytes.size() > maxBytes) {
        if (error)
            *error = FileTooLargeText(fileName, maxBytes);
        return std::nullopt;
    }
    return bytes;
}
