#include "foundation/text_file.h"

#include "foundation/huge_page_advice.h"
#include "foundation/text_encoding.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <utility>

namespace {
const QByteArray Utf8ByteOrderMark("\xEF\xBB\xBF");

TFileFaultCheck &InstalledFileFaultCheck()
{
    static TFileFaultCheck check;
    return check;
}

QString fileError(const QString &fileName, const QString &cause)
{
    return QDir::toNativeSeparators(fileName) + QStringLiteral(": ") + cause;
}

// What the open file holds. The bytes go to memory as large as the file, which for a large file is
// fresh from the system: it is advised for large pages before it is written, so that its filling
// does not trap once for every 4 KB, whatever the heap held before. A file that grows or shrinks
// meanwhile gives what it held; a device without a size is read to its end.
QByteArray ReadWholeFile(QFile &file)
{
    const qint64 size = file.isSequential() ? 0 : file.size();
    if (size <= 0)
        return file.readAll();
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    AdviseHugePages(bytes.data(), size_t(bytes.size()));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const qint64 read = file.read(bytes.data() + filled, bytes.size() - filled);
        if (read <= 0)
            break;
        filled += qsizetype(read);
    }
    bytes.truncate(filled);
    if (filled == size && file.error() == QFileDevice::NoError)
        bytes += file.readAll();
    return bytes;
}
} // namespace

TFileFaultCheck SetFileFaultCheck(TFileFaultCheck check)
{
    return std::exchange(InstalledFileFaultCheck(), std::move(check));
}

OperationResult CheckFileStep(TFileStep step, const QString &fileName)
{
    const TFileFaultCheck &check = InstalledFileFaultCheck();
    return check ? check(step, fileName) : OperationResult::success();
}

std::optional<QByteArray> LoadFileBytes(const QString &fileName, QString *error)
{
    QFile file(fileName);
    // Unbuffered: the whole file is read straight into the array, not first into a buffer of the file's.
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        QByteArray bytes = ReadWholeFile(file);
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    if (error)
        *error = fileError(fileName, file.errorString());
    return std::nullopt;
}

std::optional<QString> LoadUTF8TextFile(const QString &fileName, QString *error)
{
    const std::optional<QByteArray> bytes = LoadFileBytes(fileName, error);
    if (!bytes)
        return std::nullopt;
    QByteArrayView text(*bytes);
    if (text.startsWith(Utf8ByteOrderMark))
        text = text.sliced(Utf8ByteOrderMark.size());
    return QString::fromUtf8(text);
}

OperationResult SaveBytesToFile(const QString &fileName, const QByteArray &bytes)
{
    return SaveBytesToFile(fileName, std::vector<QByteArrayView>{QByteArrayView(bytes)});
}

OperationResult SaveBytesToFile(const QString &fileName, const std::vector<QByteArrayView> &pieces)
{
    return SaveProducedBytesToFile(fileName, [&pieces](const TFileBytesSink &write) {
        for (const QByteArrayView piece : pieces)
            if (!write(piece))
                break;
        return OperationResult::success();
    });
}

namespace {
// Starts the disk's writing of what has reached the file every few megabytes, while the rest is
// still being made, so that the sync before the rename waits only for the last of it. Only a
// start: that sync still decides whether the file is whole.
class WritebackStarter
{
public:
    explicit WritebackStarter(QFileDevice &file) : m_file(file) {}

    // The file's size so far; false when what was written could not be handed to the system.
    bool written(qsizetype size)
    {
        if (size - m_started < Step)
            return true;
        if (!m_file.flush())
            return false;
        ::sync_file_range(m_file.handle(), m_started, size - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = size;
        return true;
    }

private:
    static constexpr qsizetype Step = qsizetype(8) << 20;
    QFileDevice &m_file;
    qsizetype m_started = 0;
};
} // namespace

OperationResult SaveProducedBytesToFile(const QString &fileName, const TFileBytesProducer &produce)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return OperationResult::failure(fileError(fileName, file.errorString()));
    if (const OperationResult fault = CheckFileStep(TFileStep::Write, fileName); !fault) {
        file.cancelWriting();
        return OperationResult::failure(fileError(fileName, fault.message));
    }
    // A short write (a full disk, a size limit) can pass unnoticed through the write buffer, so the
    // size that reached the disk is checked before the new file replaces the old one.
    qsizetype size = 0;
    bool written = true;
    WritebackStarter writeback(file);
    const OperationResult produced = produce([&file, &size, &written, &writeback](QByteArrayView piece) {
        written = written && file.write(piece.data(), piece.size()) == piece.size();
        size += piece.size();
        written = written && writeback.written(size);
        return written;
    });
    if (!produced) {
        file.cancelWriting();
        return OperationResult::failure(fileError(fileName, produced.message));
    }
    written = written && file.flush() && file.size() == size;
    if (!written) {
        const QString cause = file.error() != QFileDevice::NoError
            ? file.errorString()
            : TranslateKey("FileCouldNotBeWrittenInFullTxt");
        file.cancelWriting();
        return OperationResult::failure(fileError(fileName, cause));
    }
    if (const OperationResult fault = CheckFileStep(TFileStep::Rename, fileName); !fault) {
        file.cancelWriting();
        return OperationResult::failure(fileError(fileName, fault.message));
    }
    if (!file.commit())
        return OperationResult::failure(fileError(fileName, file.errorString()));
    return OperationResult::success();
}

OperationResult SaveUTF8TextFile(const QString &fileName, const QString &text)
{
    return SaveBytesToFile(fileName, EncodeUtf8WithBom(text));
}

namespace {
QString textOfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}
} // namespace

OperationResult SaveTextLines(const QString &fileName, const QStringList &lines)
{
    return SaveBytesToFile(fileName, TextLinesBytes(lines));
}

QByteArray TextLinesBytes(const QStringList &lines)
{
    return EncodeUtf8WithBom(textOfLines(lines));
}

OperationResult SaveChangedTextLines(const QString &fileName, const QStringList &lines)
{
    const QByteArray bytes = TextLinesBytes(lines);
    if (QFileInfo(fileName).size() == bytes.size()) {
        if (const std::optional<QByteArray> held = LoadFileBytes(fileName); held && *held == bytes)
            return OperationResult::success();
    }
    return SaveBytesToFile(fileName, bytes);
}
