#include "foundation/html_fragments.h"

#include <QImage>
#include <QPainter>
#include <QStringDecoder>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
struct PieceCase
{
    const char *name;
    QString piece;
    QString expected;
};

TEST(HtmlFragments, PiecesAreTheReportsOwnMarkup)
{
    const QString titleStart =
        QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>");
    const PieceCase cases[] = {
        {"page end", HTMLPageEnd(), QStringLiteral("</body></html>")},
        {"page end 2", HTMLPageEnd2(), QStringLiteral("</body></html>")},
        {"frame start", HTMLFrameTableStart(),
         QStringLiteral(
             "<table table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
             "bgcolor=\"#000000\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" cellpadding=\"3\">")},
        {"frame end", HTMLFrameTableEnd(), QStringLiteral("</table></tr></table>")},
        {"grid start", HTMLGridTableStart(),
         QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"3\" bgcolor=\"#000000\" "
                        "style=\"background-color:#000000\">")},
        {"grid end", HTMLGridTableEnd(), QStringLiteral("</table>")},
        {"header row", HTMLHeaderRowStart(), QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">")},
        {"row end", HTMLRowEnd(), QStringLiteral("</tr>")},
        {"title bar", HTMLTitleBar(QStringLiteral("L"), QStringLiteral("R")),
         titleStart
             + "<td align=\"left\"><font face=\"Arial\" size=\"3\"><b>L</td><td align=\"right\"><font "
               "face=\"Arial\" size=\"3\"><b>R</td></tr></table>"},
        {"title bar with rule", HTMLTitleBarWithRule(QStringLiteral("L"), QStringLiteral("R")),
         titleStart
             + "<td align=\"left\"><font face=\"Arial\" size=\"3\"><b>L</td><td align=\"right\"><font "
               "face=\"Arial\" size=\"3\"><b>R</td></tr><tr><td colspan=\"2\"><hr size=\"2\" "
               "noshade></td></tr></table>"},
        {"sized, not bold", HTMLTitleBarSized(QStringLiteral("L"), QStringLiteral("R"), 2, false),
         titleStart
             + "<td align=\"left\"><font face=\"Arial\" size=\"2\">L</td><td align=\"right\"><font "
               "face=\"Arial\" size=\"3\">R</td></tr></table>"},
        {"sized, bold", HTMLTitleBarSized(QStringLiteral("L"), QStringLiteral("R"), 4, true),
         titleStart
             + "<td align=\"left\"><font face=\"Arial\" size=\"4\"><b>L</td><td align=\"right\"><font "
               "face=\"Arial\" size=\"3\"><b>R</td></tr></table>"},
    };
    for (const PieceCase &c : cases)
        EXPECT_EQ(c.piece, c.expected) << c.name;
}

TEST(HtmlFragments, HeadHoldsTheStyleSheetAndOpensTheBody)
{
    EXPECT_EQ(HTMLPageHead(), HTMLHeadText);
    EXPECT_TRUE(HTMLHeadText.startsWith(QStringLiteral("<html><head><meta http-equiv=\"Content-Type\"")));
    EXPECT_TRUE(
        HTMLHeadText.contains(QStringLiteral("\rtable {border: 1px solid #000000; background-color:#FFFFFF;}\r")));
    EXPECT_TRUE(HTMLHeadText.endsWith(
        QStringLiteral("<style type=\"text/css\"> P.breakhere </style></head>\r<body bgcolor=\"#FFFFFF\">")));
    EXPECT_FALSE(HTMLHeadText.contains(QLatin1Char('\n')));
}

// The style sheet sits in an HTML comment that opens where it closes, so that a browser reads its
// rules, the first one (the tables') included, and an old reader without styles skips them.
TEST(HtmlFragments, TheHeadsStyleSheetSitsInAWholeComment)
{
    const qsizetype styleStart = HTMLHeadText.indexOf(QStringLiteral("<style type=\"text/css\">"));
    const qsizetype styleEnd = HTMLHeadText.indexOf(QStringLiteral("</style>"));
    ASSERT_GE(styleStart, 0);
    ASSERT_GT(styleEnd, styleStart);
    const QString style = HTMLHeadText.mid(styleStart, styleEnd - styleStart);
    EXPECT_EQ(style.count(QStringLiteral("<!--")), 1);
    EXPECT_EQ(style.count(QStringLiteral("-->")), 1);
    EXPECT_LT(style.indexOf(QStringLiteral("<!--")), style.indexOf(QStringLiteral("table {")));
    EXPECT_GT(style.indexOf(QStringLiteral("-->")), style.indexOf(QStringLiteral("td{")));
}

// A page of a header row and two rows in the table that starts with start, drawn 400 pixels wide.
QImage DrawnTable(const QString &start, const QString &end)
{
    QTextDocument document;
    document.setHtml(HTMLPageHead() + start + HTMLHeaderRowStart() + "<th width=\"70%\">Feed</th><th>kg</th>"
                     + HTMLRowEnd() + "<tr bgcolor=\"#FFFFFF\"><td>Hay</td><td>9.00</td></tr>"
                     + "<tr bgcolor=\"#FFFFFF\"><td>Oats</td><td>1.50</td></tr>" + end + HTMLPageEnd());
    document.setTextWidth(400);
    QImage image(400, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    return image;
}

// The one-table grid is drawn to the pixel as the frame table with its inner table is: black lines
// between the cells and around them, the header row green.
TEST(HtmlFragments, TheGridTableLooksAsTheFrameTableDoes)
{
    const QImage frame = DrawnTable(HTMLFrameTableStart(), HTMLFrameTableEnd());
    const QImage grid = DrawnTable(HTMLGridTableStart(), HTMLGridTableEnd());
    EXPECT_EQ(grid, frame);
    // Not two empty pictures: the lines and the header row are there.
    int black = 0;
    int green = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            black += frame.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
            green += frame.pixel(x, y) == qRgb(0xCC, 0xFF, 0xCC) ? 1 : 0;
        }
    EXPECT_GT(black, 2 * 390) << "the lines above and below the header row";
    EXPECT_GT(green, 390 * 10) << "the header row";
}

// A page written as UTF-8 without byte-order mark (mailed, pasted or opened by another program)
// must be decoded as UTF-8 from its own declaration.
TEST(HtmlFragments, PageDeclaresTheEncodingItIsWrittenIn)
{
    const QString page = HTMLPageHead() + QStringLiteral("Åse Ødegård – Fôr") + HTMLPageEnd();
    QStringDecoder decoder = QStringDecoder::decoderForHtml(page.toUtf8());
    ASSERT_TRUE(decoder.isValid());
    EXPECT_EQ(QString(decoder.decode(page.toUtf8())), page);
}
} // namespace
