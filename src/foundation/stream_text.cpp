#include "foundation/stream_text.h"

#include "foundation/base64_text.h"
#include "foundation/windows1252.h"

#include <QBuffer>
#include <QFileDevice>
#include <QStringDecoder>

namespace {
const QString LineBreak = QStringLiteral("\r\n");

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

QString decodedText(const QByteArray &bytes)
{
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}
} // namespace

bool Base64ToStream(QIODevice &stream, const QString &base64)
{
    const QString text = DecodeBase64Text(base64);
    if (text.isEmpty())
        return true;
    return writeAll(stream, (text + LineBreak).toUtf8());
}

bool StringsToStream(QIODevice &stream, const QStringList &strings)
{
    if (!stream.isSequential() && !stream.seek(0))
        return false;
    QString text;
    for (const QString &line : strings)
        text += line + LineBreak;
    return writeAll(stream, text.toUtf8()) && truncateAtPosition(stream);
}

QStringList StreamToStrings(QIODevice &stream)
{
    if (!stream.isSequential())
        stream.seek(0);
    return splitLines(decodedText(stream.readAll()));
}
