#include "foundation/file_names.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"

#include <QCryptographicHash>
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

// The longest start of text that takes at most maxBytes bytes of UTF-8, ending at a character
// boundary (never between the two halves of a surrogate pair).
QString CutToUtf8Bytes(const QString &text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const char32_t c = text.at(end).unicode();
        const bool pair = QChar::isHighSurrogate(c) && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        const qsizetype charBytes = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes + charBytes > maxBytes)
            break;
        bytes += charBytes;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

// The legal name cut to maxBytes bytes of UTF-8.
QString LegalizedWithin(const QString &name, qsizetype maxBytes)
{
    const QString legal = LegalizeFileName(name);
    const QString cut = TrimmedOfBlanksAndControls(CutToUtf8Bytes(legal, maxBytes));
    return cut.isEmpty() ? QStringLiteral("_") : cut;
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
    legal = TrimmedOfBlanksAndControls(CutToUtf8Bytes(legal, MaxFileNameBytes));
    return legal.isEmpty() ? QStringLiteral("_") : legal;
}

QString LegalFileNamePart(const QString &name, qsizetype maxBytes)
{
    return LegalizedWithin(name, maxBytes);
}

QString DistinctFileNamePart(const QString &name, qsizetype maxBytes)
{
    constexpr qsizetype digestChars = 8;
    const QString legal = LegalizedWithin(name, maxBytes);
    if (legal == name || maxBytes <= digestChars + 1)
        return legal;
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex();
    return LegalizedWithin(name, maxBytes - digestChars - 1) + QLatin1Char('~')
        + QString::fromLatin1(digest.left(digestChars));
}

QString LegalFileName(const QString &name, const QString &suffix)
{
    return LegalizedWithin(name, MaxFileNameBytes - suffix.toUtf8().size()) + suffix;
}

bool LegalFileNamesClash(const QString &a, const QString &b, const QString &suffix)
{
    return LegalFileName(a, suffix).compare(LegalFileName(b, suffix), Qt::CaseInsensitive) == 0;
}

QString UniqueFileNames::Take(const QString &name, const QString &suffix)
{
    QString fileName = LegalFileName(name, suffix);
    for (int number = 2; m_given.contains(fileName.toCaseFolded()); ++number) {
        const QString mark = QStringLiteral(" (%1)").arg(number) + suffix;
        fileName = LegalFileName(name, mark);
    }
    m_given.insert(fileName.toCaseFolded());
    return fileName;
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
