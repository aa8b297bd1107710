#include "foundation/base64_text.h"
#include "foundation/file_size.h"
#include "foundation/stream_text.h"
#include "foundation/text_encoding.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// "Hőmérséklet" (Hungarian) and "Ærø": letters the 8-bit Western code page cannot all hold.
const QString Hungarian = QString::fromUtf8("H\xc5\x91m\xc3\xa9rs\xc3\xa9klet");
const QString Danish = QString::fromUtf8("\xc3\x86r\xc3\xb8");

class StreamText : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(buffer.open(QIODevice::ReadWrite)); }

    QBuffer buffer;
};

TEST_F(StreamText, StringsRoundTripThroughAStream)
{
    const QStringList lines{QStringLiteral("first"), Hungarian, QString(), Danish};
    ASSERT_TRUE(StringsToStream(buffer, lines));
    EXPECT_EQ(buffer.data(),
              (QStringLiteral("first\r\n") + Hungarian + QStringLiteral("\r\n\r\n") + Danish + QStringLiteral("\r\n"))
                  .toUtf8());
    EXPECT_EQ(StreamToStrings(buffer), lines);
}

TEST_F(StreamText, StringsToStreamReplacesALongerContent)
{
    ASSERT_TRUE(StringsToStream(buffer, {QStringLiteral("a long first line"), QStringLiteral("and a second")}));
    ASSERT_TRUE(StringsToStream(buffer, {QStringLiteral("x")}));
    EXPECT_EQ(buffer.data(), "x\r\n");
    EXPECT_EQ(StreamToStrings(buffer), QStringList{QStringLiteral("x")});
    ASSERT_TRUE(StringsToStream(buffer, {}));
    EXPECT_EQ(buffer.data(), "");
}

TEST_F(StreamText, StringsToStreamCutsAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("diary.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(StringsToStream(file, {QString(100, QLatin1Char('z'))}));
    ASSERT_TRUE(StringsToStream(file, {QStringLiteral("short")}));
    file.close();
    EXPECT_EQ(FileSize64(file.fileName()), 7);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "short\r\n");
}

TEST_F(StreamText, StringsToStreamWritesFromTheStartWhereverThePositionIs)
{
    buffer.write("0123456789");
    ASSERT_TRUE(StringsToStream(buffer, {QStringLiteral("ab")}));
    EXPECT_EQ(buffer.data(), "ab\r\n");
}

TEST_F(StreamText, WritesToAReadOnlyStreamFail)
{
    QByteArray content("kept");
    QBuffer readOnly(&content);
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    EXPECT_FALSE(StringsToStream(readOnly, {QStringLiteral("x")}));
    EXPECT_FALSE(Base64ToStream(readOnly, EncodeBase64Text(QStringLiteral("x"))));
    EXPECT_EQ(content, "kept");
}

TEST_F(StreamText, Base64ToStreamAppendsTheDecodedLineAsUtf8)
{
    buffer.write("head\r\n");
    ASSERT_TRUE(Base64ToStream(buffer, EncodeBase64Text(Hungarian)));
    EXPECT_EQ(buffer.data(), QByteArray("head\r\n") + Hungarian.toUtf8() + "\r\n");
    EXPECT_EQ(StreamToStrings(buffer), (QStringList{QStringLiteral("head"), Hungarian}));
}

TEST_F(StreamText, Base64ToStreamWritesNothingForAnEmptyText)
{
    buffer.write("head");
    EXPECT_TRUE(Base64ToStream(buffer, QString()));
    EXPECT_TRUE(Base64ToStream(buffer, QStringLiteral("\r\n  ")));
    EXPECT_EQ(buffer.data(), "head");
}

struct LinesCase
{
    const char *name;
    QByteArray bytes;
    QStringList lines;
};

void PrintTo(const LinesCase &c, std::ostream *os)
{
    *os << c.name;
}

class StreamToStringsReads : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(StreamToStringsReads, EncodingAndLineBreaks)
{
    QByteArray bytes = GetParam().bytes;
    QBuffer stream(&bytes);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    stream.seek(stream.size()); // read from the start, wherever the stream stands
    EXPECT_EQ(StreamToStrings(stream), GetParam().lines);
}

QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

INSTANTIATE_TEST_SUITE_P(
    StreamText, StreamToStringsReads,
    ::testing::Values(LinesCase{"Empty", QByteArray(), QStringList()}, LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"NoFinalBreak", "a\r\nb", {"a", "b"}},
                      LinesCase{"EmptyLineKept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
                      LinesCase{"LoneLfAndCr", "a\nb\rc", {"a", "b", "c"}},
                      LinesCase{"Utf8WithoutMark", Danish.toUtf8() + "\r\n", {Danish}},
                      LinesCase{"Utf8WithMark", "\xef\xbb\xbf" + Hungarian.toUtf8(), {Hungarian}},
                      LinesCase{
                          "Utf16LittleEndian", utf16(Hungarian + "\r\nx", QStringConverter::Utf16LE), {Hungarian, "x"}},
                      LinesCase{"Utf16BigEndian", utf16(Danish, QStringConverter::Utf16BE), {Danish}},
                      // Not UTF-8: the 8-bit Western code page, including its letters in 0x80-0x9F.
                      LinesCase{"Windows1252",
                                "G\xf6"
                                "d \x80 \x8a\r\n\xc6r\xf8",
                                {QString::fromUtf8("G\xc3\xb6"
                                                   "d \xe2\x82\xac \xc5\xa0"),
                                 Danish}}),
    [](const ::testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

TEST(Windows1252, MapsEveryByte)
{
    EXPECT_EQ(DecodeWindows1252("A\xe9\x80\x9f\x81\xff"),
              QString::fromUtf8("A\xc3\xa9\xe2\x82\xac\xc5\xb8") + QChar(0x81) + QChar(0xFF));
    EXPECT_EQ(DecodeWindows1252(QByteArray()), QString());
}

TEST(FileSize64, SizeOfAFileOrZero)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile visible(folder.filePath(QStringLiteral("five.txt")));
    ASSERT_TRUE(visible.open(QIODevice::WriteOnly));
    visible.write("12345");
    visible.close();
    QFile hidden(folder.filePath(QStringLiteral(".hidden")));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.write("123");
    hidden.close();

    EXPECT_EQ(FileSize64(visible.fileName()), 5);
    EXPECT_EQ(FileSize64(hidden.fileName()), 3);
    EXPECT_EQ(FileSize64(folder.filePath(QStringLiteral("missing.txt"))), 0);
    EXPECT_EQ(FileSize64(folder.path()), 0);
    EXPECT_EQ(FileSize64(QString()), 0);
}
} // namespace
