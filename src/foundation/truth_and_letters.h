#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Truth values as the files store them, and small letter and blank helpers.

// "True" or "False".
QString BoolToTrueFalse(bool value);
// True only when the trimmed text is "TRUE" in any letter case; "1" and "yes" are false.
bool IsTrueText(const QString &text);
// A Boolean as the stable and web-horse files store it: "-1", "0", "True", "False" (any letter
// case) or another whole number (true unless 0); none for any other text, the empty one included.
std::optional<bool> StoredBoolean(const QString &text);

// The text with its first character upper-cased when it is "a" to "z"; other characters stay.
QString UpperCaseFirstLetter(const QString &text);
// The text with its first character lower-cased when it is "A" to "Z"; other characters stay.
QString LowerCaseFirstLetter(const QString &text);

// n blanks; empty for 0 or less.
QString Blanks(int count);
// Appends `count` CR LF pairs to the text.
void AppendLineBreaks(QString &text, int count);

// The sum of the 16-bit (UTF-16) character codes of the text; 0 for an empty text. Used in the
// change checksums of the model objects.
qint64 CharCodeSum(const QString &text);
