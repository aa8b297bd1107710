#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Windows-1252, the 8-bit code page of the program's older text files. The five bytes the code
// page leaves undefined keep their own code point, as Windows decodes them.
QString DecodeWindows1252(const QByteArray &bytes);

// The text of a file's bytes: the byte-order mark decides the encoding (UTF-8, UTF-16 little or
// big endian) and is not part of the text; without one the bytes are UTF-8 when they are valid
// UTF-8, otherwise Windows-1252.
QString DecodeTextFileBytes(const QByteArray &bytes);

// UTF-8 with a byte-order mark, as the program writes its report and text files.
QByteArray EncodeUtf8WithBom(const QString &text);

// The lines of a text, split at CR LF, CR or LF; a line break at the end adds no empty line.
QStringList SplitTextLines(const QString &text);
