#pragma once

#include <QSet>
#include <QString>

// The characters a file name of the program may not hold: $ % & + , . / : ; ? and backslash.
bool IsIllegalFileNameChar(QChar c);

// True when the name holds none of the illegal characters. Otherwise the user is told which
// characters are illegal, each as often as it occurs, and the answer is false.
bool IsLegalFileName(const QString &name);

// The name made safe as one component of a path: every illegal character becomes "_", blanks and
// control characters are trimmed from both ends and control characters inside become "_".
// The result is never empty ("_"), never "." or "..", and never holds a folder separator; a name
// longer than MaxFileNameBytes bytes of UTF-8 is cut at a character boundary (and trimmed again).
// Every name that a user or a file supplies becomes part of a path only through this function.
QString LegalizeFileName(const QString &name);

// The longest file name, in bytes of UTF-8, that the file systems of the program take.
inline constexpr qsizetype MaxFileNameBytes = 255;

// The legal file name of name cut to at most maxBytes bytes of UTF-8 (never empty), for a name that
// is one part of a longer file name.
QString LegalFileNamePart(const QString &name, qsizetype maxBytes);

// The name as one part of longer file names (a report's, a folder's), at most maxBytes bytes of
// UTF-8, told apart from the part of every other name: the name itself when it is a legal file
// name of that length; otherwise its legal form, cut to leave room for "~" and eight hexadecimal
// digits of a digest of the whole name, so that "Star/1" and "Star_1", or two long names that
// begin alike, name files of their own. Names that differ only in letter case give parts that do
// too. For a maxBytes below 10 it is LegalFileNamePart.
QString DistinctFileNamePart(const QString &name, qsizetype maxBytes);

// The legal file name of name followed by suffix (".xml"): the legal name is cut so that the whole
// fits in MaxFileNameBytes.
QString LegalFileName(const QString &name, const QString &suffix);

// True when the two names give one legal file name with the suffix, letters compared without regard
// to case (as some file systems compare them): things of those names would share one file.
bool LegalFileNamesClash(const QString &a, const QString &b, const QString &suffix = QString());

// Gives the things written into one folder a file each, however alike their names.
class UniqueFileNames
{
public:
    // LegalFileName(name, suffix); when that clashes with a name given before, " (2)", " (3)", ...
    // comes before the suffix, the name cut to make room.
    QString Take(const QString &name, const QString &suffix);

private:
    QSet<QString> m_given; // case-folded
};

// name with the first occurrence of pattern (case-sensitive) replaced; name itself when the
// pattern is empty or does not occur.
QString ReplaceFirstInName(const QString &name, const QString &pattern, const QString &replacement);

// Renames every file of the folder (not of its subfolders) whose name contains the pattern, by
// replacing its first occurrence in the file name; a file whose new name would be empty is left
// alone. A rename that fails, or that would move the
// file out of the folder, is told to the user and the other files are still renamed.
// Nothing happens when the folder does not exist.
void RenameFilesContaining(const QString &folder, const QString &pattern, const QString &replacement);
