#include "foundation/base64_text.h"

namespace {
constexpr int LineLength = 76;

bool isBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
        || c == '=';
}
} // namespace

QByteArray EncodeBase64Bytes(const QByteArray &bytes)
{
    const QByteArray plain = bytes.toBase64();
    QByteArray wrapped;
    wrapped.reserve(plain.size() + plain.size() / LineLength * 2);
    for (qsizetype start = 0; start < plain.size(); start += LineLength) {
        if (start > 0)
            wrapped.append("\r\n");
        wrapped.append(plain.mid(start, LineLength));
    }
    return wrapped;
}

QByteArray DecodeBase64Bytes(const QByteArray &base64)
{
    QByteArray clean;
    clean.reserve(base64.size());
    for (char c : base64) {
        if (isBase64Character(c))
            clean.append(c);
    }
    // Padding may only end the text; anything after a "=" inside is ignored like the rest.
    return QByteArray::fromBase64(clean);
}

QString EncodeBase64Text(const QString &text)
{
    return QString::fromLatin1(EncodeBase64Bytes(text.toUtf8()));
}

QString DecodeBase64Text(const QString &base64)
{
    return QString::fromUtf8(DecodeBase64Bytes(base64.toLatin1()));
}
