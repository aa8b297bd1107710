#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Base64 as every file of the program stores names, notes, diaries and translated texts:
// the UTF-8 bytes of the text, the standard alphabet with "=" padding, a CR LF after every
// 76 characters. The decoder skips every character outside the alphabet, so texts with or
// without line breaks decode alike.
QString EncodeBase64Text(const QString &text);
QString DecodeBase64Text(const QString &base64);
// The same from the base64's bytes as a file holds them.
QString DecodeBase64Text(QByteArrayView base64);

QByteArray EncodeBase64Bytes(const QByteArray &bytes);
QByteArray DecodeBase64Bytes(const QByteArray &base64);
