#include "foundation/user_token.h"

#include "foundation/web_service_settings.h"

#include <QRandomGenerator>
#include <vector>

namespace {
constexpr char HexDigits[] = "0123456789abcdef";
constexpr int ServiceTokenMinimumLength = 8;
constexpr int ServiceTokenRandomLength = 4;
constexpr int UserTokenRandomLength = 3;
constexpr int UserTokenIDDigits = 7;

ushort codeAt(const QString &text, qsizetype position)
{
    return text.isEmpty() ? 0 : text.at(position % text.size()).unicode();
}

void appendHexByte(QString &out, ushort value)
{
    out.append(QLatin1Char(HexDigits[(value >> 4) & 0xF]));
    out.append(QLatin1Char(HexDigits[value & 0xF]));
}

QString scrambleCodes(const std::vector<ushort> &codes, const QString &table, const QString &key)
{
    const qsizetype n = qsizetype(codes.size());
    std::vector<ushort> scrambled(codes.size());
    for (qsizetype i = 0; i < n; ++i)
        scrambled[size_t(i)] = codes[size_t(i)] ^ codeAt(table, i) ^ codeAt(key, i);
    for (qsizetype i = 1; i < n; ++i)
        scrambled[size_t(i)] ^= scrambled[size_t(i - 1)];

    QString hex;
    hex.reserve(n * 2);
    for (qsizetype j = 0; j + 1 < n; j += 2) {
        appendHexByte(hex, scrambled[size_t(j + 1)]);
        appendHexByte(hex, scrambled[size_t(j)]);
    }
    return hex;
}

QString paddedServiceText(const QString &text, int keyIndex)
{
    if (keyIndex == 3)
        return text;
    const qsizetype padding = qMax<qsizetype>(0, ServiceTokenMinimumLength - text.size());
    return RandomChars(ServiceTokenRandomLength) + QString(padding, QLatin1Char('0')) + text;
}

bool isServiceKeyIndex(int keyIndex)
{
    return keyIndex >= 0 && keyIndex <= 4;
}
} // namespace

QString RandomChars(int count)
{
    QString chars;
    chars.reserve(qMax(0, count));
    for (int i = 0; i < count; ++i)
        chars.append(QChar(ushort(QRandomGenerator::global()->bounded(127))));
    return chars;
}

QString ScrambleToken(const QString &text, const QString &key)
{
    std::vector<ushort> codes;
    codes.reserve(size_t(text.size()));
    for (QChar c : text)
        codes.push_back(c.unicode());
    return scrambleCodes(codes, ActiveWebService().ScrambleTable, key);
}

QString ScrambleWebHorseToken(const QString &text, const QString &key)
{
    const QByteArray bytes = text.toUtf8();
    std::vector<ushort> codes;
    codes.reserve(size_t(bytes.size()));
    for (char c : bytes)
        codes.push_back(ushort(static_cast<unsigned char>(c)));
    return scrambleCodes(codes, ActiveWebService().WebHorseScrambleTable, key);
}

QString TokenKey(int keyIndex)
{
    const auto &keys = ActiveWebService().TokenKeys;
    switch (keyIndex) {
    case 0:
        return keys[0];
    case 1:
        return keys[1];
    case 2:
    case 3:
        return keys[2];
    case 4:
        return keys[3];
    default:
        return {};
    }
}

QString ServiceToken(const QString &text, int keyIndex)
{
    if (!isServiceKeyIndex(keyIndex))
        return {};
    return ScrambleToken(paddedServiceText(text, keyIndex), TokenKey(keyIndex));
}

QString WebHorseServiceToken(const QString &text, int keyIndex)
{
    if (!isServiceKeyIndex(keyIndex))
        return {};
    return ScrambleWebHorseToken(paddedServiceText(text, keyIndex), TokenKey(keyIndex));
}

QString UserToken(int userID)
{
    const QString padded = QString::number(userID).rightJustified(UserTokenIDDigits, QLatin1Char('0'));
    return ScrambleToken(RandomChars(UserTokenRandomLength) + padded, TokenKey(2));
}
