#include "foundation/xml_file_load_error.h"

#include "foundation/line_end.h"
#include "foundation/file_keeping.h"
#include "foundation/translate_text.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Moves the damaged file to errorPath, replacing an older error file there. False when the file
// is still under its own name.
bool moveToErrorFile(const QString &fullPath, const QString &errorPath)
{
    const QFileInfo target(errorPath);
    if ((target.exists() || target.isSymLink()) && !target.isDir())
        QFile::remove(errorPath);
    return QFile::rename(fullPath, errorPath);
}

QString LoadErrorMessage(const QString &fullPath, const QString &parserMessage, const QString &errorPath, bool moved)
{
    QString text = TranslateText(QStringLiteral("CouldNotOpenTxt")) + u' '
        + TranslateTextLowerFirst(QStringLiteral("FileTxt")) + u' ' + QFileInfo(fullPath).fileName() + CRLF
        + fullPath + CRLF + TranslateText(QStringLiteral("ErrorMessageTxt")) + u':' + CRLF + CRLF
        + parserMessage + CRLF + CRLF;
    if (!moved) {
        text += TranslateText(QStringLiteral("CouldNotRenameFileTxt")) + u' ' + errorPath + CRLF + CRLF;
    }
    text +=
        TranslateText(QStringLiteral("SendErrorFileToVandrelTxt")) + u':' + CRLF + (moved ? errorPath : fullPath);
    return text;
}
} // namespace

QString XMLFileLoadError(const QString &fullPath, const QString &parserMessage)
{
    const QString errorPath = fullPath + QStringLiteral("_Error");
    return LoadErrorMessage(fullPath, parserMessage, errorPath, moveToErrorFile(fullPath, errorPath));
}

QString XMLFileLoadErrorMovedTo(const QString &fullPath, const QString &parserMessage, const QString &errorPath,
                                bool *moved)
{
    const bool left = bool(MoveFileAside(fullPath, errorPath));
    if (moved)
        *moved = left;
    return LoadErrorMessage(fullPath, parserMessage, errorPath, left);
}
