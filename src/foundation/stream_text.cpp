#include "foundation/stream_text.h"

#include "foundation/base64_text.h"
#include "foundation/line_end.h"
#include "foundation/text_encoding.h"

#include <QBuffer>
#include <QFileDevice>

namespace {

bool writeAll(QIODevice &stream, const QByteArray &bytes)
{
    return stream.write(bytes) == bytes.size();
}

// Cuts a buffer or file at the current position.
bool truncateAtPosition(QIODevice &stream)
{
    if (auto *buffer = qobject_cast<QBuffer *>(&stream)) {
        buffer->buffer().truncate(buffer->pos());
        return true;
    }
    if (auto *file = qobject_cast<QFileDevice *>(&stream))
        return file->resize(file->pos());
    return true;
}

} // namespace

bool Base64ToStream(QIODevice &stream, const QString &base64)
{
    const QString text = DecodeBase64Text(base64);
    if (text.isEmpty())
        return true;
    return writeAll(stream, (text + CRLF).toUtf8());
}

bool StringsToStream(QIODevice &stream, const QStringList &strings)
{
    if (!stream.isSequential() && !stream.seek(0))
        return false;
    QString text;
    for (const QString &line : strings)
        text += line + CRLF;
    return writeAll(stream, text.toUtf8()) && truncateAtPosition(stream);
}

QStringList StreamToStrings(QIODevice &stream)
{
    if (!stream.isSequential())
        stream.seek(0);
    return SplitTextLines(DecodeTextFileBytes(stream.readAll()));
}
