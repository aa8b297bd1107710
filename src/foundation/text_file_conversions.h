#pragma once

#include <QString>

// Copies the source file to the target, byte for byte. When the source cannot be read the target
// is left as it was; the target is replaced only once the copy is complete. False on failure;
// nothing is told to the user.
bool CopyTextFile(const QString &source, const QString &target);

// Writes the file again as UTF-8 with a byte-order mark. Its present encoding is taken from its
// byte-order mark; without one it is UTF-8 when valid, otherwise Windows-1252. A missing file or a
// failure is told to the user and gives false.
bool ResaveTextFileAsUTF8(const QString &file);

// The file's name, CR, then every line of its text ended by CR LF; empty when the file does not
// exist or cannot be read.
QString FileNameAndText(const QString &file);
