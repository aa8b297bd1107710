#pragma once

#include <QString>

// The scrambled user tokens by which the web service knows the user.
//
// A token is a short text (random characters and the zero-padded user ID) XOR-ed with a
// scrambling table and a key string, chained by a running XOR and written as lower-case
// hexadecimal digits. The keys and tables come from the active web-service settings.

// count characters with codes drawn uniformly from 0 to 126 (control characters included).
QString RandomChars(int count);

// The hexadecimal digits of text scrambled with the service table and key. Each pair of
// characters gives four digits, the second character's first; the last character of a text of
// odd length contributes nothing.
QString ScrambleToken(const QString &text, const QString &key);
// The same with the web-horse table, over the UTF-8 bytes of text.
QString ScrambleWebHorseToken(const QString &text, const QString &key);

// The key string of a key index: 0 the first, 1 the second, 2 and 3 the third, 4 the fourth;
// empty for any other index.
QString TokenKey(int keyIndex);

// The token of a text (usually a user ID) for key index 0 to 4. For index 3 the text is
// scrambled as it is; for the others it is first prefixed with 4 random characters and padded
// with "0" to at least 8 characters. Any other index gives an empty text.
QString ServiceToken(const QString &text, int keyIndex);
// ServiceToken with the web-horse table.
QString WebHorseServiceToken(const QString &text, int keyIndex);

// 3 random characters and the user ID padded with "0" to 7 digits, scrambled with the third key.
QString UserToken(int userID);
