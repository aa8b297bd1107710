#pragma once

#include <QByteArray>
#include <QString>

struct WebServiceSettings;

// Token material of the tests (the real keys are deployment secrets), and the web service's side
// of the tokens: a decoder that recovers the scrambled text from the hexadecimal digits.

// Installs test keys, test tables and test hosts ("https://production.test/", ...).
void UseTestWebService(WebServiceSettings &settings);

// The character codes (low bytes) of the text a token was made of: the hexadecimal digits are
// read four at a time (the second character's byte first), the running XOR is undone and the
// table and key are taken off again. An odd last character of the text is not in the token.
QByteArray DecodeTestToken(const QString &hex, const QString &table, const QString &key);
