#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Files from outside read only up to a size no real file of their kind comes near, so that a huge
// or endless file is refused before it costs time and memory.

// Whether the file holds more than maxBytes bytes; a file that does not exist does not.
bool FileLargerThan(const QString &fileName, qint64 maxBytes);

// The refusal of a file larger than maxBytes: the file's name and the limit.
QString FileTooLargeText(const QString &fileName, qint64 maxBytes);

// The whole file when it holds at most maxBytes bytes. A larger file (one that grows past the
// limit while it is read among them) is refused with FileTooLargeText and not read; a file that
// cannot be read gives no bytes either. error (when given) then says why.
std::optional<QByteArray> LoadFileBytesWithin(const QString &fileName, qint64 maxBytes, QString *error = nullptr);
