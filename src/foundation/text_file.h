#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <optional>

// The whole file as it stands on the disk. A file that is missing or cannot be read gives no
// bytes; error (when given) then says why.
std::optional<QByteArray> LoadFileBytes(const QString &fileName, QString *error = nullptr);

// The whole file read as UTF-8; a leading UTF-8 byte-order mark is not part of the text.
// A file that is missing or cannot be read gives no text; error (when given) then says why.
std::optional<QString> LoadUTF8TextFile(const QString &fileName, QString *error = nullptr);

// Replaces the file by the bytes. The bytes go to a temporary file first, which replaces the old
// file only when every byte reached the disk, so a failed save keeps the old file. Every file the
// program writes goes through here.
OperationResult SaveBytesToFile(const QString &fileName, const QByteArray &bytes);

// Replaces the file by the UTF-8 byte-order mark followed by the text in UTF-8, with no line
// break added, through SaveBytesToFile.
OperationResult SaveUTF8TextFile(const QString &fileName, const QString &text);

// Saves text lines the way every hand-written file of the program is saved (all XML files among
// them): UTF-8 with byte-order mark, every line ended by CR LF, through SaveUTF8TextFile.
OperationResult SaveTextLines(const QString &fileName, const QStringList &lines);
