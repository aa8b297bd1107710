#include "nutrition/xml_child_element_scanner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The children of the document element as the quick scan finds them, each part's text.
QList<QByteArray> QuickParts(const QByteArray &document)
{
    QByteArray text = document;
    XmlChildElementScanner scanner(text, XmlChildElementScanner::Mode::Quick);
    QList<QByteArray> parts;
    if (!scanner.readRoot())
        return parts;
    qsizetype start = 0;
    qsizetype end = 0;
    while (scanner.nextChildPart(start, end))
        parts << document.mid(start, end - start);
    EXPECT_TRUE(scanner.error().isEmpty()) << scanner.error().toStdString();
    return parts;
}

// The quick scan ends each child at its end tag wherever that lies, also where names that begin
// like the child's (StableName) or a comment come before it, and at every distance from the
// start of the text.
TEST(XmlChildElementScanner, QuickScanEndsEachChildAtItsEndTag)
{
    const QByteArray fillers[] = {"", "<StableName>x</StableName>", "<!-- </Stabl -->", "<N a=\"</Stablx\"/>",
                                  "<StableName/><Stables>1</Stables>"};
    for (const QByteArray &filler : fillers) {
        for (int padding = 0; padding < 48; ++padding) {
            const QByteArray first = "<Stable>" + QByteArray(padding, 'a') + filler + "</Stable >";
            const QByteArray second = "<Stable n=\"2\">" + filler + QByteArray(padding % 17, 'b') + "</Stable>";
            const QByteArray document =
                "<?xml version=\"1.0\"?>\r\n<StableCollection>" + first + "\r\n  " + second + "</StableCollection>";
            EXPECT_EQ(QuickParts(document), (QList<QByteArray>{first, second}))
                << filler.toStdString() << " " << padding;
        }
    }
}

TEST(XmlChildElementScanner, QuickScanOfAChildWithoutEndTagFails)
{
    QByteArray text = "<StableCollection><Stable>" + QByteArray(40, 'a') + "</StableName></StableCollection>";
    XmlChildElementScanner scanner(text, XmlChildElementScanner::Mode::Quick);
    ASSERT_TRUE(scanner.readRoot());
    qsizetype start = 0;
    qsizetype end = 0;
    EXPECT_FALSE(scanner.nextChildPart(start, end));
    EXPECT_FALSE(scanner.error().isEmpty());
}

} // namespace
