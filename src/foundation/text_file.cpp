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

OperationResult SaveUTF8TextFile(const QString &fileName, const QString &text)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return OperationResult::failure(fileError(fileName, file.errorString()));
    const QByteArray bytes = Utf8ByteOrderMark + text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return OperationResult::failure(fileError(fileName, cause));
    }
    if (!file.commit())
        return OperationResult::failure(fileError(fileName, file.errorString()));
    return OperationResult::success();
}

OperationResult SaveTextLines(const QString &fileName, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return SaveUTF8TextFile(fileName, text);
}
