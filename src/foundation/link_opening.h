#pragma once

#include <QString>

// Opens a "mailto:", "http:" or "https:" link (scheme in any case) with the user's mail program or
// browser; any other text is ignored. At most the first 2047 characters are used. True when the
// link was handed over.
bool OpenMailOrWebLink(const QString &text);

// Opens a web address or a local file with the program the desktop chooses for it.
class TOpenDefaultBrowser
{
public:
    static bool Open(const QString &command);
};
