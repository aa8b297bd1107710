#include "foundation/text_file_conversions.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_encoding.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"

#include <QFileInfo>

bool CopyTextFile(const QString &source, const QString &target)
{
    const std::optional<QByteArray> bytes = LoadFileBytes(source);
    return bytes && SaveBytesToFile(target, *bytes);
}

bool ResaveTextFileAsUTF8(const QString &file)
{
    if (!QFileInfo(file).isFile()) {
        ShowClassicMessage(TranslateKey("ProxyFileNotFoundTxt").arg(file));
        return false;
    }
    const std::optional<QByteArray> bytes = LoadFileBytes(file);
    if (bytes && SaveBytesToFile(file, EncodeUtf8WithBom(DecodeTextFileBytes(*bytes))))
        return true;
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ') + file);
    return false;
}

QString FileNameAndText(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return {};
    const std::optional<QByteArray> bytes = LoadFileBytes(file);
    if (!bytes)
        return {};
    QString result = file + QLatin1Char('\r');
    for (const QString &line : SplitTextLines(DecodeTextFileBytes(*bytes)))
        result += line + QStringLiteral("\r\n");
    return result;
}
