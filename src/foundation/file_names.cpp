#include "foundation/file_names.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <QFile>

namespace {

bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

QString TrimmedOfBlanksAndControls(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlankOrControl(text.at(first)))
        ++first;
    while (last > first && IsBlankOrControl(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

// A name that stays inside its folder when it is used as one component of a path.
bool IsSinglePathComponent(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".")
           && name != QLatin1String("..");
}

void ReportRenameFailure(const QString &oldPath)
{
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
                       + TranslateText(QStringLiteral("RenamingIllegalTxt")) + QStringLiteral("\r\n") + oldPath);
}

} // namespace

bool IsIllegalFileNameChar(QChar c)
{
    static const QString illegal = QStringLiteral("$%&+,./:;?\\");
    return illegal.contains(c);
}

bool IsLegalFileName(const QString &name)
{
    QString found;
    for (QChar c : name) {
        if (IsIllegalFileNameChar(c)) {
            found += c;
            found += QLatin1Char(' ');
        }
    }
    if (found.isEmpty())
        return true;
    ShowClassicMessage(TranslateText(QStringLiteral("IllegalNameTxt")) + QStringLiteral(": ") + name
                       + QStringLiteral("\r\n") + found + QStringLiteral("  ")
                       + TranslateText(QStringLiteral("IllegalTxt")));
    return false;
}

QString LegalizeFileName(const QString &name)
{
    QString legal = name;
    for (QChar &c : legal) {
        if (IsIllegalFileNameChar(c))
            c = QLatin1Char('_');
    }
    legal = TrimmedOfBlanksAndControls(legal);
    for (QChar &c : legal) {
        if (c.unicode() < u' ')
            c = QLatin1Char('_');
    }
    return legal.isEmpty() ? QStringLiteral("_") : legal;
}

QString ReplaceFirstInName(const QString &name, const QString &pattern, const QString &replacement)
{
    const qsizetype at = pattern.isEmpty() ? -1 : name.indexOf(pattern, 0, Qt::CaseSensitive);
    if (at < 0)
        return name;
    QString replaced = name;
    return replaced.replace(at, pattern.size(), replacement);
}

void RenameFilesContaining(const QString &folder, const QString &pattern, const QString &replacement)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists() || pattern.isEmpty())
        return;
    // The names are taken before the first rename, so that no file is renamed twice.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &oldName : names) {
        const QString newName = ReplaceFirstInName(oldName, pattern, replacement);
        if (newName == oldName || newName.isEmpty())
            continue;
        const QString oldPath = dir.filePath(oldName);
        if (!IsSinglePathComponent(newName) || !QFile::rename(oldPath, dir.filePath(newName)))
            ReportRenameFailure(oldPath);
    }
}
