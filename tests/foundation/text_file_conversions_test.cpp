#include "foundation/text_encoding.h"
#include "foundation/text_file_conversions.h"
#include "foundation/translate_text.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QFile>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
const QByteArray Bom("\xEF\xBB\xBF");
}

TEST(TextEncoding, ByteOrderMarkThenUtf8ThenWindows1252)
{
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("Hest"), QStringLiteral("Hest")},
        {QByteArray("H\xC3\xB8ns"), QStringLiteral("Høns")},                  // valid UTF-8
        {QByteArray("H\xF8ns \x80 \x93q\x94"), QStringLiteral("Høns € “q”")}, // Windows-1252
        {QByteArray("\xEF\xBB\xBF\xC3\xA6"), QStringLiteral("æ")},            // UTF-8 with mark
        {QByteArray("\xFF\xFE\xE6\x00\x41\x00", 6), QStringLiteral("æA")},    // UTF-16 LE
        {QByteArray("\xFE\xFF\x00\xE6\x00\x41", 6), QStringLiteral("æA")},    // UTF-16 BE
        {QByteArray("ends in half a letter \xC3"), QStringLiteral("ends in half a letter Ã")},
        {QByteArray("\x81\x8D\x8F\x90\x9D"), QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
        {QByteArray(), QString()},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(DecodeTextFileBytes(bytes), text) << bytes.toHex().toStdString();
}

TEST(CopyTextFile, CopiesTheSourceAndReplacesTheTarget)
{
    TempDataRoot root;
    const QByteArray content("<?xml version=\"1.0\"?>\r\n<Horse>Bj\xC3\xB8rk</Horse>\r\n");
    const QString source = root.write(QStringLiteral("a.xml"), content);
    const QString target = root.write(QStringLiteral("b.xml"), "an older and longer text than the copy");
    EXPECT_TRUE(CopyTextFile(source, target));
    EXPECT_EQ(root.read(QStringLiteral("b.xml")), content);
}

TEST(CopyTextFile, MissingSourceLeavesTheTargetAlone)
{
    TestContext test;
    TempDataRoot root;
    const QString target = root.write(QStringLiteral("b.xml"), "keep me");
    EXPECT_FALSE(CopyTextFile(root.filePath(QStringLiteral("missing.xml")), target));
    EXPECT_EQ(root.read(QStringLiteral("b.xml")), "keep me");
    EXPECT_FALSE(CopyTextFile(root.filePath(QStringLiteral("missing.xml")), root.filePath(QStringLiteral("c.xml"))));
    EXPECT_FALSE(root.exists(QStringLiteral("c.xml")));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(ResaveTextFileAsUTF8, Windows1252FileBecomesUtf8WithMark)
{
    TestContext test;
    TempDataRoot root;
    const QString file = root.write(QStringLiteral("list.txt"),
                                    "Bj\xF8rk 12 \x80\r\n\xC6"
                                    "bler\r\n");
    EXPECT_TRUE(ResaveTextFileAsUTF8(file));
    EXPECT_EQ(root.read(QStringLiteral("list.txt")), Bom + QStringLiteral("Bjørk 12 €\r\nÆbler\r\n").toUtf8());

    // Resaving again changes nothing: the mark now says UTF-8.
    EXPECT_TRUE(ResaveTextFileAsUTF8(file));
    EXPECT_EQ(root.read(QStringLiteral("list.txt")), Bom + QStringLiteral("Bjørk 12 €\r\nÆbler\r\n").toUtf8());
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(ResaveTextFileAsUTF8, Utf16FileBecomesUtf8WithMark)
{
    TestContext test;
    TempDataRoot root;
    const QString text = QStringLiteral("Hø\r\n");
    const QByteArray utf16 =
        QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const QString file = root.write(QStringLiteral("u16.txt"), utf16);
    EXPECT_TRUE(ResaveTextFileAsUTF8(file));
    EXPECT_EQ(root.read(QStringLiteral("u16.txt")), Bom + text.toUtf8());
}

TEST(ResaveTextFileAsUTF8, MissingFileIsToldToTheUser)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    const QString file = root.filePath(QStringLiteral("none.txt"));
    EXPECT_FALSE(ResaveTextFileAsUTF8(file));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0], QStringLiteral("File not found: ") + file);
    EXPECT_FALSE(root.exists(QStringLiteral("none.txt")));
}

TEST(FileNameAndText, NameThenLinesEndedByCrLf)
{
    TempDataRoot root;
    const QString file = root.write(QStringLiteral("mail.txt"), "first\nsecond\r\nthird\rlast");
    EXPECT_EQ(FileNameAndText(file), file + QStringLiteral("\rfirst\r\nsecond\r\nthird\r\nlast\r\n"));

    const QString ended = root.write(QStringLiteral("ended.txt"), "B\xC3\xB8rre\r\n\r\n");
    EXPECT_EQ(FileNameAndText(ended), ended + QStringLiteral("\rBørre\r\n\r\n"));

    const QString empty = root.write(QStringLiteral("empty.txt"), "");
    EXPECT_EQ(FileNameAndText(empty), empty + QStringLiteral("\r"));
    EXPECT_EQ(FileNameAndText(root.filePath(QStringLiteral("none.txt"))), QString());
}
