/*
 * Checks that WriteRichText and ReadRichText are inverses of each other and that the reader copes
 * with foreign, plain and damaged streams. Written documents are read back and compared as whole
 * values, so text, paragraph breaks and formats count together. Two fixture files and short inline
 * streams feed the reader alone, with the expected documents or texts spelled out by hand. A
 * failed comparison of documents prints both through PrintTo.
 */
#include "horses/rich_text.h"
#include "support/fixture_files.h"

#include <gtest/gtest.h>
#include <ostream>

// Failures show the document: each run's text with its attributes, "|" between paragraphs.
void PrintTo(const TRichText &document, std::ostream *out)
{
    // GoogleTest finds this overload by argument-dependent lookup, so it must stay in the
    // namespace of TRichText and not move into the unnamed namespace below.
    for (const TRichTextParagraph &paragraph : document.Paragraphs) {
        for (const TRichTextRun &run : paragraph.Runs) {
            const TRichTextFormat &f = run.Format;
            *out << "[" << run.Text.toStdString() << " f=" << f.FontName.toStdString() << " hp=" << f.HalfPoints
                 << (f.Bold ? " b" : "") << (f.Italic ? " i" : "") << (f.Underline ? " u" : "");
            // The stream keeps its number base, so without the return to decimal the next run's
            // half-point size would print in hexadecimal.
            if (f.Color)
                *out << " c=" << std::hex << *f.Color << std::dec;
            *out << "]";
        }
        *out << " | ";
    }
}

namespace {

TRichTextFormat RichTestFormat(const QString &font, int halfPoints, bool bold, bool italic, bool underline,
                               std::optional<quint32> color)
{
    // Values are matched to the members by position: three neighbouring bools would swap silently
    // if their order changed. The colour is 0xRRGGBB, so 0xC00000 is written as red 192, green 0,
    // blue 0.
    return TRichTextFormat{font, halfPoints, bold, italic, underline, color};
}

// A document with every attribute, set and not set, letters outside ASCII and the RTF's own
// special characters.
TRichText RichTestDocument()
{
    TRichText document;
    // An empty font name, size 0 and no colour stand for attributes that are not set. One empty
    // paragraph lies between text and one ends the document, so a reader that drops either fails
    // the comparison.
    document.Paragraphs = {
        TRichTextParagraph{{
            {QStringLiteral("Plain "), {}},
            {QStringLiteral("bold"), RichTestFormat(QStringLiteral("Segoe UI"), 20, true, false, false, 0x0000FF)},
            {QStringLiteral(" italic ø å ü €"),
             RichTestFormat(QStringLiteral("Arial"), 28, false, true, false, 0xC00000)},
            {QStringLiteral("under{braces}\\back"), RichTestFormat(QString(), 0, false, false, true, std::nullopt)},
        }},
        TRichTextParagraph{},
        TRichTextParagraph{{
            {QStringLiteral("Łódź \u2603 tab\there\u2028next line"),
             RichTestFormat(QStringLiteral("Arial"), 20, true, true, true, std::nullopt)},
            {QStringLiteral(" back to plain"), {}},
        }},
        TRichTextParagraph{},
    };
    return document;
}

TEST(RichTextTest, WriteReadWriteGivesTheSameDocumentAndBytes)
{
    const TRichText document = RichTestDocument();
    const QByteArray written = WriteRichText(document);
    const TRichText read = ReadRichText(written);
    EXPECT_EQ(read, document) << written.toStdString();
    // Equal bytes on the second pass show that the writer's output depends only on what the reader
    // gives back.
    EXPECT_EQ(WriteRichText(read), written);
}

TEST(RichTextTest, WriterOutputIsPlainAsciiWithCodePageBytesAndUnicodeEscapes)
{
    const QByteArray written = WriteRichText(RichTestDocument());
    // Fonts are numbered by first use: the bold run brings Segoe UI as 0, the italic run Arial as
    // 1, and the later Arial run adds no second entry.
    EXPECT_TRUE(
        written.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Segoe UI;}{\\f1\\fnil Arial;}}"))
        << written.toStdString();
    // The lone semicolon leaves entry 0 without a colour, so blue becomes colour 1 and dark red
    // colour 2.
    EXPECT_TRUE(written.contains("{\\colortbl ;\\red0\\green0\\blue255;\\red192\\green0\\blue0;}"));
    EXPECT_TRUE(written.contains("\\'f8 \\'e5 \\'fc \\'80")) << written.toStdString();
    // 321 is the decimal code point of Ł (U+0141); the question mark is the substitute for readers
    // that do not know the Unicode escape.
    EXPECT_TRUE(written.contains("\\u321?")) << "Ł is not in Windows-1252";
    EXPECT_TRUE(written.contains("under\\{braces\\}\\\\back"));
    // Where char is signed, a byte such as 0xF8 is negative and would pass the limit; the cast to
    // uchar makes the comparison count.
    for (const char byte : written)
        EXPECT_LT(uchar(byte), 0x80);
}

TEST(RichTextTest, EmptyDocumentsSurvive)
{
    const struct
    {
        const char *name;
        TRichText document;
    } cases[] = {
        {"empty", TRichText{}},
        {"two empty lines", TRichText{{TRichTextParagraph{}, TRichTextParagraph{}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray written = WriteRichText(c.document);
        EXPECT_EQ(ReadRichText(written), c.document) << written.toStdString();
    }
}

TEST(RichTextTest, RichEditStreamIsReadWithTextAndAttributes)
{
    const TRichText read = ReadRichText(FixtureBytes(QStringLiteral("horses/diary/richedit.rtf")));
    const QString segoe = QStringLiteral("Segoe UI");
    const TRichTextFormat blue = RichTestFormat(segoe, 20, false, false, false, 0x0000FF);
    TRichTextFormat blueBold = blue;
    blueBold.Bold = true;
    TRichTextFormat blueItalic = blue;
    blueItalic.Italic = true;
    TRichTextFormat blueUnderline = blue;
    blueUnderline.Underline = true;
    TRichText expected;
    // The space between the italic and the underlined words has neither attribute, so it is
    // expected as a run of its own.
    expected.Paragraphs = {
        TRichTextParagraph{{{QStringLiteral("Notater 12. mars: sør-ås hest, "), blue},
                            {QStringLiteral("müde"), blueBold},
                            {QStringLiteral(" etter ritt"), blue}}},
        TRichTextParagraph{{{QStringLiteral("Kostnad 250 €"), blueItalic},
                            {QStringLiteral(" "), blue},
                            {QStringLiteral("understreket"), blueUnderline}}},
        TRichTextParagraph{}, // the picture's paragraph
        TRichTextParagraph{{{QStringLiteral("Rød tekst {i klammer}"),
                             RichTestFormat(QStringLiteral("Arial"), 28, false, false, false, 0xC00000)}}},
    };
    EXPECT_EQ(read, expected) << read.PlainText().toStdString();
}

TEST(RichTextTest, CodePageAndUnicodeSkipCountAreFollowed)
{
    const TRichText read = ReadRichText(FixtureBytes(QStringLiteral("horses/diary/codepage.rtf")));
    ASSERT_EQ(read.Paragraphs.size(), 1u);
    EXPECT_EQ(read.PlainText(), QStringLiteral("Łojek š")) << "style sheet and information skipped, \\uc2 honoured";
    EXPECT_EQ(read.Paragraphs[0].Runs[0].Format.FontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(read.Paragraphs[0].Runs[0].Format.HalfPoints, 24);
}

// Font names are written like text, letters outside Windows-1252 as \uN?, and must read back so;
// a font name is one line.
TEST(RichTextTest, FontNamesOutsideTheCodePageSurvive)
{
    TRichText document;
    document.Paragraphs = {
        TRichTextParagraph{{{QStringLiteral("Łojek"),
                             RichTestFormat(QStringLiteral("Tahomź Łącki"), 24, false, false, false, std::nullopt)}}}};
    const QByteArray written = WriteRichText(document);
    EXPECT_EQ(ReadRichText(written), document) << written.toStdString();

    // Bytes 9F and BA are ź and ş in code page 1250 but Ÿ and º in 1252, so the name shows which
    // page was applied to the font table.
    const TRichText fromCodePage =
        ReadRichText(QByteArray("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fnil Tahom\\'9f\\'ba;}}\\f0 x}"));
    ASSERT_EQ(fromCodePage.Paragraphs.size(), 1u);
    ASSERT_EQ(fromCodePage.Paragraphs[0].Runs.size(), 1u);
    EXPECT_EQ(fromCodePage.Paragraphs[0].Runs[0].Format.FontName, QStringLiteral("Tahomźş"));
    EXPECT_EQ(ReadRichText(WriteRichText(fromCodePage)), fromCodePage);

    // A raw tab inside a font name is dropped, not turned into a space.
    const TRichText tabInName = ReadRichText(QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari\tal;}}\\f0 x}"));
    EXPECT_EQ(tabInName.Paragraphs[0].Runs[0].Format.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(ReadRichText(WriteRichText(tabInName)), tabInName);
}

TEST(RichTextTest, StreamsThatAreNotRichTextAreReadAsPlainLines)
{
    // The byte F8 before "r" is not valid UTF-8, so that stream is read as Windows-1252. CR LF
    // counts as one break, and the one at the very end opens no further paragraph: two lines give
    // two paragraphs. An empty stream still gives one.
    const struct
    {
        const char *name;
        QByteArray stream;
        QString text;
        size_t paragraphs;
    } cases[] = {
        {"empty", QByteArray(), QString(), 1},
        {"UTF-8 lines", QByteArray("Kj\xc3\xb8pt 3. mai\r\nS\xc3\xa5r\r\n"), QStringLiteral("Kjøpt 3. mai\nSår"), 2},
        {"Windows-1252", QByteArray("s\xf8r"), QStringLiteral("sør"), 1},
        {"a brace but no rtf", QByteArray("{not rich}"), QStringLiteral("{not rich}"), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TRichText read = ReadRichText(c.stream);
        EXPECT_EQ(read.PlainText(), c.text);
        EXPECT_EQ(read.Paragraphs.size(), c.paragraphs);
    }
}

TEST(RichTextTest, DamagedStreamsGiveWhatCanBeRead)
{
    // An escape with a single hex digit yields no character. A minus without digits is no
    // parameter, so it stays as text after the unknown word. For the binary case, the three bytes
    // after the delimiting space are the first three braces; the fourth closes the group, and "b"
    // is text again. The 5000 nested groups check that depth alone neither stops the reader nor
    // loses the "x".
    const struct
    {
        const char *name;
        QByteArray stream;
        QString text;
    } cases[] = {
        {"cut short", QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par Wor"),
         QStringLiteral("Hello\nWor")},
        {"cut in an escape", QByteArray("{\\rtf1 ab\\'f"), QStringLiteral("ab")},
        {"unknown words and a lone minus", QByteArray("{\\rtf1\\zork12 a\\foo- b}"), QStringLiteral("a- b")},
        {"font and colour out of range", QByteArray("{\\rtf1\\f99\\cf7\\fs-4 x}"), QStringLiteral("x")},
        {"binary data skipped", QByteArray("{\\rtf1 a{\\*\\blob\\bin3 }}}}b}"), QStringLiteral("ab")},
        {"a note after the group", QByteArray("{\\rtf1 a\\par}\r\nWebHorse received"),
         QStringLiteral("a\nWebHorse received")},
        {"deep nesting", QByteArray("{\\rtf1 ") + QByteArray(5000, '{') + "x" + QByteArray(5000, '}') + "}",
         QStringLiteral("x")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TRichText read = ReadRichText(c.stream);
        EXPECT_EQ(read.PlainText(), c.text);
        // Whatever was salvaged must itself be a document that the writer can store and the reader
        // can restore unchanged, including the run whose font, colour and size were out of range.
        EXPECT_EQ(ReadRichText(WriteRichText(read)), read);
    }
}

} // namespace
