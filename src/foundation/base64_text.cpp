#include "foundation/base64_text.h"

namespace {
constexpr int LineLength = 76;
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
    // Qt's decoder skips every character outside the alphabet, the padding among them.
    return QByteArray::fromBase64(base64);
}

QString EncodeBase64Text(const QString &text)
{
    return QString::fromLatin1(EncodeBase64Bytes(text.toUtf8()));
}

QString DecodeBase64Text(const QString &base64)
{
    const QByteArray bytes = base64.toLatin1();
    return DecodeBase64Text(QByteArrayView(bytes));
}

QString DecodeBase64Text(QByteArrayView base64)
{
    return QString::fromUtf8(DecodeBase64Bytes(QByteArray::fromRawData(base64.data(), base64.size())));
}
