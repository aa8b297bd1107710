#pragma once

#include <QString>

// The user-interface text of a key for the active country: the active country's text, else the
// text of country 44 with "*" appended, else the key itself. Keys compare case-insensitively.
QString TranslateText(const QString &key);
// The same for a key the code writes as a Latin-1 literal.
QString TranslateKey(const char *key);
// TranslateText with the first letter upper-cased when it is "a" to "z".
QString TranslateTextUpperFirst(const QString &key);
// TranslateText with the first letter lower-cased when it is "A" to "Z".
QString TranslateTextLowerFirst(const QString &key);
// The same for a key the code writes as a Latin-1 literal.
QString TranslateKeyLowerFirst(const char *key);
// Lower-cased first letter when the active country is 49, upper-cased otherwise.
QString TranslateTextCountryCase(const QString &key);
