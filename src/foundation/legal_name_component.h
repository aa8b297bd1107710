#pragma once

#include <QString>

// A name that a user or a file supplies, made one component of a path: LegalizeFileName, then cut
// (at a character boundary, trailing blanks dropped) so that its UTF-8 form takes at most maxBytes
// bytes. The default leaves room for the prefixes and suffixes the program adds to a name within
// the 255 bytes a file name may take. Never empty, never "." or "..".
QString LegalNameComponent(const QString &name, int maxBytes = 100);
