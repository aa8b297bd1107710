#include "foundation/text_file_conversions.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/text_encoding.h"
#include "foundation/translate_text.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool ReadFile(const QString &file, QByteArray &bytes)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    bytes = source.readAll();
    return source.error() == QFileDevice::NoError;
}

} // namespace

bool CopyTextFile(const QString &source, const QString &target)
{
    QByteArray bytes;
    return ReadFile(source, bytes) && SaveBytesToFile(target, bytes);
}

bool ResaveTextFileAsUTF8(const QString &file)
{
    if (!QFileInfo(file).isFile()) {
        ShowClassicMessage(QStringLiteral("File not found: ") + file);
        return false;
    }
    QByteArray bytes;
    if (ReadFile(file, bytes) && SaveBytesToFile(file, EncodeUtf8WithBom(DecodeTextFileBytes(bytes))))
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
