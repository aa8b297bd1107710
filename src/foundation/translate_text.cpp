#include "foundation/translate_text.h"

// Provisional: until the translation organizer is in place every lookup gives the key.
QString TranslateText(const QString &key) { return key; }
QString TranslateTextUpperFirst(const QString &key) { return key; }
QString TranslateTextLowerFirst(const QString &key) { return key; }
QString TranslateTextCountryCase(const QString &key) { return key; }
