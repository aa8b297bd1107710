#include "foundation/base64_text.h"

#include <QList>

#include <gtest/gtest.h>

namespace {
TEST(Base64Text, EncodesTheUtf8BytesOfTheText)
{
    EXPECT_EQ(EncodeBase64Text(QString()), "");
    EXPECT_EQ(EncodeBase64Text(QStringLiteral("Man")), "TWFu");
    EXPECT_EQ(EncodeBase64Text(QStringLiteral("Ma")), "TWE=");
    // "Hő" is 48 C5 91 in UTF-8.
    EXPECT_EQ(EncodeBase64Text(QString::fromUtf8("H\xc5\x91")), "SMWR");
}

TEST(Base64Text, BreaksLinesAfter76Characters)
{
    // 57 bytes fill exactly one line of 76 characters.
    EXPECT_EQ(EncodeBase64Bytes(QByteArray(57, 'x')).size(), 76);
    const QByteArray twoLines = EncodeBase64Bytes(QByteArray(114, 'x'));
    EXPECT_EQ(twoLines, QByteArray(57, 'x').toBase64() + "\r\n" + QByteArray(57, 'x').toBase64());

    const QByteArray encoded = EncodeBase64Bytes(QByteArray(1000, 'y'));
    const QList<QByteArray> lines = encoded.split('\n');
    ASSERT_GT(lines.size(), 1);
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i], lines[i].left(76) + "\r") << "line " << i;
    EXPECT_LE(lines.last().size(), 76);
    EXPECT_FALSE(lines.last().contains('\r'));
}

TEST(Base64Text, DecodingIgnoresLineBreaksAndBlanks)
{
    const QString text = QString(300, QLatin1Char('k')) + QStringLiteral(" end");
    const QString wrapped = EncodeBase64Text(text);
    ASSERT_TRUE(wrapped.contains(QLatin1String("\r\n")));
    QString unwrapped = wrapped;
    unwrapped.remove(QLatin1String("\r\n"));
    QString spaced = unwrapped;
    spaced.insert(10, QLatin1String("  \t"));
    spaced.insert(40, QLatin1Char('\n'));
    EXPECT_EQ(DecodeBase64Text(wrapped), text);
    EXPECT_EQ(DecodeBase64Text(unwrapped), text);
    EXPECT_EQ(DecodeBase64Text(spaced), text);
}

TEST(Base64Text, NonAsciiTextsRoundTrip)
{
    const QString texts[] = {
        QString::fromUtf8("G\xc3\xb6"
                          "d\xc3\xb6ll\xc5\x91 \xe2\x80\x93 \xc3\x86r\xc3\xb8 \xc3\x9f"),
        QString::fromUtf8("\xf0\x9f\x90\x8e \xe6\x97\xa5\xe6\x9c\xac"),
        QString(200, QChar(0x0151)),
    };
    for (const QString &text : texts)
        EXPECT_EQ(DecodeBase64Text(EncodeBase64Text(text)), text);
}

TEST(Base64Text, GarbageDecodesWithoutCrashing)
{
    EXPECT_EQ(DecodeBase64Text(QStringLiteral("!!!")), "");
    EXPECT_EQ(DecodeBase64Text(QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac")), "");
    EXPECT_EQ(DecodeBase64Text(QString()), "");
    // Characters outside the alphabet are skipped, wherever they stand.
    EXPECT_EQ(DecodeBase64Text(QStringLiteral("@@@TW#F u")), "Man");
    for (const char *garbage : {"====", "A", "AB=C=D", "TWFu====TWFu"})
        EXPECT_NO_THROW(DecodeBase64Text(QString::fromLatin1(garbage))) << garbage;
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(static_cast<char>(b));
    EXPECT_NO_THROW(DecodeBase64Bytes(everyByte));
    // Base64 of bytes that are not UTF-8 decodes to replacement characters, not to a crash.
    EXPECT_FALSE(DecodeBase64Text(QString::fromLatin1(QByteArray("\xff\xfe\xc3").toBase64())).isEmpty());
}
} // namespace
