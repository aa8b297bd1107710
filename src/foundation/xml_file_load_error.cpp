#include "foundation/xml_file_load_error.h"

#include "foundation/file_keeping.h"
#include "foundation/line_end.h"
#include "foundation/translate_text.h"

#include <QFileInfo>

namespace {

// Where a damaged file is set aside: its name with "_Error" appended, or, when an earlier damaged
// file holds that name, a dated name no file has yet, so that the earlier one is kept.
QString FreeErrorPath(const QString &fullPath)
{
    const QString errorPath = fullPath + QStringLiteral("_Error");
    const QFileInfo target(errorPath);
    return target.exists() || target.isSymLink() ? DatedFreeFileName(fullPath, QStringLiteral("_Error")) : errorPath;
}

QString LoadErrorMessage(const QString &fullPath, const QString &parserMessage, const QString &errorPath, bool moved)
{
    QString text = TranslateText(QStringLiteral("CouldNotOpenTxt")) + u' '
        + TranslateTextLowerFirst(QStringLiteral("FileTxt")) + u' ' + QFileInfo(fullPath).fileName() + CRLF + fullPath
        + CRLF + TranslateText(QStringLiteral("ErrorMessageTxt")) + u':' + CRLF + CRLF + parserMessage + CRLF + CRLF;
    if (!moved) {
        text += TranslateText(QStringLiteral("CouldNotRenameFileTxt")) + u' ' + errorPath + CRLF + CRLF;
    }
    text += TranslateText(QStringLiteral("SendErrorFileToVandrelTxt")) + u':' + CRLF + (moved ? errorPath : fullPath);
    return text;
}
} // namespace

QString XMLFileLoadError(const QString &fullPath, const QString &parserMessage)
{
    return XMLFileLoadErrorMovedTo(fullPath, parserMessage, FreeErrorPath(fullPath));
}

QString XMLFileLoadErrorMovedTo(const QString &fullPath, const QString &parserMessage, const QString &errorPath,
                                bool *moved)
{
    const bool left = bool(MoveFileAside(fullPath, errorPath));
    if (moved)
        *moved = left;
    return LoadErrorMessage(fullPath, parserMessage, errorPath, left);
}
