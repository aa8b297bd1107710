#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

// Texts kept in byte streams (a stable's diary, for one). Lines end in CR LF; texts are written as
// UTF-8 without a byte-order mark, so plain ASCII content has the same bytes as in the 8-bit code
// page of older streams.

// Decodes a Base64 text (of UTF-8) and, when the result is not empty, writes it at the stream's
// current position as one line followed by CR LF. False when the write fails.
bool Base64ToStream(QIODevice &stream, const QString &base64);
// Replaces the stream's content by the lines, each followed by CR LF. A buffer or file is cut to
// what was written, so no bytes of a longer earlier content remain. False when the write fails.
bool StringsToStream(QIODevice &stream, const QStringList &strings);
// The lines of the whole stream, read from its start. A byte-order mark selects UTF-8 or UTF-16;
// without one the bytes are read as UTF-8 when they are valid UTF-8, else as Windows-1252. Lines
// end at CR LF, CR or LF; a final line break adds no empty line.
QStringList StreamToStrings(QIODevice &stream);
