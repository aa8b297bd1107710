#pragma once

#include <QString>

// The characters a file name of the program may not hold: $ % & + , . / : ; ? and backslash.
bool IsIllegalFileNameChar(QChar c);

// True when the name holds none of the illegal characters. Otherwise the user is told which
// characters are illegal, each as often as it occurs, and the answer is false.
bool IsLegalFileName(const QString &name);

// The name made safe as one component of a path: every illegal character becomes "_", blanks and
// control characters are trimmed from both ends and control characters inside become "_".
// The result is never empty ("_"), never "." or "..", and never holds a folder separator.
// Every name that a user or a file supplies becomes part of a path only through this function.
QString LegalizeFileName(const QString &name);

// name with the first occurrence of pattern (case-sensitive) replaced; name itself when the
// pattern is empty or does not occur.
QString ReplaceFirstInName(const QString &name, const QString &pattern, const QString &replacement);

// Renames every file of the folder (not of its subfolders) whose name contains the pattern, by
// replacing its first occurrence in the file name; a file whose new name would be empty is left
// alone. A rename that fails, or that would move the
// file out of the folder, is told to the user and the other files are still renamed.
// Nothing happens when the folder does not exist.
void RenameFilesContaining(const QString &folder, const QString &pattern, const QString &replacement);
