#include "foundation/text_files.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_encoding.h"
#include "foundation/translate_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool ReadFile(const QString &file, QByteArray &bytes)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    bytes = source.readAll();
    return source.error() == QFileDevice::NoError;
}

bool WriteFile(const QString &file, const QByteArray &bytes)
{
    QSaveFile target(file);
    return target.open(QIODevice::WriteOnly) && target.write(bytes) == bytes.size() && target.commit();
}

// The lines of a text; a line ends at CR LF, LF or CR, and a line break at the very end does not
// start another line.
} // namespace

bool CopyTextFile(const QString &source, const QString &target)
{
    QByteArray bytes;
    return ReadFile(source, bytes) && WriteFile(target, bytes);
}

bool ResaveTextFileAsUTF8(const QString &file)
{
    if (!QFileInfo(file).isFile()) {
        ShowClassicMessage(QStringLiteral("File not found: ") + file);
        return false;
    }
    QByteArray bytes;
    if (ReadFile(file, bytes) && WriteFile(file, EncodeUtf8WithBom(DecodeTextFileBytes(bytes))))
        return true;
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ') + file);
    return false;
}

QString FileNameAndText(const QString &file)
{
    QByteArray bytes;
    if (!QFileInfo(file).isFile() || !ReadFile(file, bytes))
        return {};
    QString result = file + QLatin1Char('\r');
    for (const QString &line : SplitTextLines(DecodeTextFileBytes(bytes)))
        result += line + QStringLiteral("\r\n");
    return result;
}
