#include "support/byte_mutations.h"

#include "foundation/xml_reader.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Texts that go into values: huge and odd numbers, markup, separators and bytes that are not UTF-8.
const char *const Insertions[] = {
    "99999999999999999999999999999999999999999999999999",
    "-2147483649",
    "1e308",
    "-1e-320",
    "NaN",
    "inf",
    "0x7fffffff",
    "1,5.3,2",
    "&amp;&#0;&#xFFFFFFFF;&unknown;",
    "<",
    ">",
    "</",
    "<![CDATA[",
    "\"",
    ";",
    ",",
    "\t",
    "\r\n",
    "\n",
    "\xff\xfe",
    "\xc3",
    "\xed\xa0\x80",
    "\xf8\x88\x80\x80\x80",
    "\xef\xbb\xbf",
    "{",
    "}",
    "[",
    "]",
    ":",
    "null",
};

} // namespace

int ByteMutations::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

int ByteMutations::position(const QByteArray &bytes)
{
    return bytes.isEmpty() ? 0 : uniform(0, int(bytes.size()) - 1);
}

QByteArray ByteMutations::mutate(const QByteArray &original)
{
    QByteArray bytes = original;
    const int rounds = uniform(1, 3);
    for (int i = 0; i < rounds; ++i)
        bytes = mutateOnce(bytes);
    return bytes;
}

std::vector<QByteArray> ByteMutations::variants(const QByteArray &original, int count)
{
    std::vector<QByteArray> result{QByteArray(), original.left(original.size() / 2)};
    for (int i = 0; i < count; ++i)
        result.push_back(mutate(original));
    return result;
}

QByteArray ByteMutations::mutateOnce(QByteArray bytes)
{
    const int at = position(bytes);
    switch (uniform(0, 9)) {
    case 0: // truncated
        return bytes.left(at);
    case 1: { // flipped bits
        if (bytes.isEmpty())
            return bytes;
        const int flips = uniform(1, 8);
        for (int i = 0; i < flips; ++i) {
            const int flipped = position(bytes);
            bytes[flipped] = char(bytes[flipped] ^ (1 << uniform(0, 7)));
        }
        return bytes;
    }
    case 2: { // random bytes inserted
        QByteArray noise;
        const int length = uniform(1, 16);
        for (int i = 0; i < length; ++i)
            noise += char(uniform(0, 255));
        return bytes.insert(at, noise);
    }
    case 3: // a stretch deleted
        return bytes.remove(at, uniform(1, 64));
    case 4: { // an element or line duplicated
        const int start = bytes.lastIndexOf('<', at) >= 0 ? bytes.lastIndexOf('<', at) : at;
        const int end = bytes.indexOf('\n', at);
        const QByteArray piece = bytes.mid(start, std::min<qsizetype>((end < 0 ? bytes.size() : end) - start, 4000));
        const int copies = uniform(1, 50);
        QByteArray repeated;
        for (int i = 0; i < copies; ++i)
            repeated += piece;
        return bytes.insert(start, repeated);
    }
    case 5: { // a closing tag removed
        const int closing = bytes.indexOf("</", at);
        if (closing < 0)
            return bytes.left(at);
        const int end = bytes.indexOf('>', closing);
        return bytes.remove(closing, (end < 0 ? bytes.size() : end + 1) - closing);
    }
    case 6: { // a value replaced by a huge number or an odd text
        const QByteArray text = Insertions[uniform(0, int(std::size(Insertions)) - 1)];
        const int valueStart = bytes.indexOf('>', at);
        if (valueStart < 0)
            return bytes.insert(at, text);
        const int valueEnd = bytes.indexOf('<', valueStart);
        return bytes.replace(valueStart + 1, (valueEnd < 0 ? bytes.size() : valueEnd) - valueStart - 1, text);
    }
    case 7: // a very long text
        return bytes.insert(at, QByteArray(uniform(1000, 70000), "Aé\xff"[uniform(0, 2)]));
    case 8: // an odd text inserted
        return bytes.insert(at, Insertions[uniform(0, int(std::size(Insertions)) - 1)]);
    default: { // invalid UTF-8 scattered
        const int count = uniform(1, 6);
        for (int i = 0; i < count && !bytes.isEmpty(); ++i)
            bytes[position(bytes)] = char(uniform(0x80, 0xff));
        return bytes;
    }
    }
}

QString DescribeBytes(const QByteArray &bytes)
{
    return QStringLiteral("%1 bytes: %2")
        .arg(bytes.size())
        .arg(QString::fromLatin1(bytes.left(60).toPercentEncoding(" <>/=\"")));
}

namespace {

// True when the text must not load: it does not parse in the way the kind of file asks, or (for
// the empty and the half file, i < 2) in any case where the kind has a notion of parsing.
bool MustFailToLoad(const QByteArray &bytes, size_t i, UnparsedFile unparsed)
{
    switch (unparsed) {
    case UnparsedFile::MayLoad:
        return false;
    case UnparsedFile::MustFail:
        return i < 2;
    case UnparsedFile::XmlMustFail: {
        XmlDocument document;
        return i < 2 || !document.loadText(bytes);
    }
    case UnparsedFile::JsonMustFail: {
        // The loaders read the text as UTF-8 first.
        QJsonParseError error;
        (void)QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8(), &error);
        return i < 2 || error.error != QJsonParseError::NoError;
    }
    }
    return false;
}

} // namespace

void LoadEveryVariant(unsigned seed, const QByteArray &original, int count,
                      const std::function<bool(const QByteArray &)> &load, UnparsedFile unparsed)
{
    ASSERT_FALSE(original.isEmpty()) << "no original to damage";
    const std::vector<QByteArray> damaged = ByteMutations(seed).variants(original, count);
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(
            QStringLiteral("seed %1 variant %2, %3").arg(seed).arg(i).arg(DescribeBytes(damaged[i])).toStdString());
        const bool mustFail = MustFailToLoad(damaged[i], i, unparsed);
        const bool loaded = load(damaged[i]);
        if (mustFail) {
            EXPECT_FALSE(loaded) << "a file that does not parse must give a failure";
        }
    }
}
