#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The whole file as it stands on the disk. A file that is missing or cannot be read gives no
// bytes; error (when given) then says why.
std::optional<QByteArray> LoadFileBytes(const QString &fileName, QString *error = nullptr);

// The whole file read as UTF-8; a leading UTF-8 byte-order mark is not part of the text.
// A file that is missing or cannot be read gives no text; error (when given) then says why.
std::optional<QString> LoadUTF8TextFile(const QString &fileName, QString *error = nullptr);

// The steps of a save, or of a move or copy of a file, at which the disk can let the program down:
// the bytes reaching the disk (a full disk, an I/O error), the rename that puts a file in its
// place or aside, and the removal of a file.
enum class TFileStep { Write, Rename, Remove };

// A check run before every step of SaveBytesToFile and of the moves and copies of
// file_keeping.h. A failure it returns is what the step reports, and the step is not taken. Tests
// install one to make each step fail in turn; the program runs without one. Returns the check
// that was installed before.
using TFileFaultCheck = std::function<OperationResult(TFileStep step, const QString &fileName)>;
TFileFaultCheck SetFileFaultCheck(TFileFaultCheck check);
// The installed check's verdict on the step; success without a check.
OperationResult CheckFileStep(TFileStep step, const QString &fileName);

// Replaces the file by the bytes. The bytes go to a temporary file first, which replaces the old
// file only when every byte reached the disk, so a failed save keeps the old file. Every file the
// program writes goes through here.
OperationResult SaveBytesToFile(const QString &fileName, const QByteArray &bytes);
// As above, the file's bytes being the pieces one after another, which are never joined in memory.
OperationResult SaveBytesToFile(const QString &fileName, const std::vector<QByteArrayView> &pieces);

// Takes the next piece of a file's bytes; false once a piece could not be written, after which
// the rest need not be made.
using TFileBytesSink = std::function<bool(QByteArrayView piece)>;
// Makes a file's bytes and hands them to the sink piece by piece, in order. A failure it returns
// is the save's.
using TFileBytesProducer = std::function<OperationResult(const TFileBytesSink &write)>;
// As SaveBytesToFile, the file's bytes going to the temporary file as the producer makes them, so
// that they are never held whole in memory. When the producer fails, the old file is kept.
OperationResult SaveProducedBytesToFile(const QString &fileName, const TFileBytesProducer &produce);

// Replaces the file by the UTF-8 byte-order mark followed by the text in UTF-8, with no line
// break added, through SaveBytesToFile.
OperationResult SaveUTF8TextFile(const QString &fileName, const QString &text);

// Saves text lines the way every hand-written file of the program is saved (all XML files among
// them): UTF-8 with byte-order mark, every line ended by CR LF, through SaveBytesToFile.
OperationResult SaveTextLines(const QString &fileName, const QStringList &lines);
// The bytes SaveTextLines writes for the lines.
QByteArray TextLinesBytes(const QStringList &lines);

// As SaveTextLines, but a file that holds these very bytes already is left as it is: nothing is
// written and nothing waits for the disk.
OperationResult SaveChangedTextLines(const QString &fileName, const QStringList &lines);
