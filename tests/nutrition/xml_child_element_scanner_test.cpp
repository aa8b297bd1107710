#include "nutrition/xml_child_element_scanner.h"
#include "nutrition/xml_file_child_parts.h"

#include <gtest/gtest.h>

#include <QBuffer>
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

// What a scan finds: the document element's name, every child's place and the error it ends with.
struct ScanOutcome
{
    QByteArray rootName;
    QList<QPair<qsizetype, qsizetype>> parts;
    QString error;

    bool operator==(const ScanOutcome &) const = default;
};

std::ostream &operator<<(std::ostream &out, const ScanOutcome &outcome)
{
    out << outcome.rootName.toStdString() << " [";
    for (const auto &part : outcome.parts)
        out << part.first << "-" << part.second << " ";
    return out << "] " << outcome.error.toStdString();
}

// Scans the document with the scanner, making each call again while it needs more text.
ScanOutcome Scan(XmlChildElementScanner &scanner, const std::function<void()> &giveMore)
{
    ScanOutcome outcome;
    const auto whole = [&](const auto &call) {
        for (;;) {
            if (call())
                return true;
            if (!scanner.needsMore())
                return false;
            giveMore();
        }
    };
    if (whole([&] { return scanner.readRoot(); })) {
        outcome.rootName = scanner.rootName();
        qsizetype start = 0;
        qsizetype end = 0;
        while (whole([&] { return scanner.nextChildPart(start, end); }))
            outcome.parts << qMakePair(start, end);
    }
    outcome.error = scanner.error();
    return outcome;
}

ScanOutcome ScanWhole(const QByteArray &document, XmlChildElementScanner::Mode mode)
{
    QByteArray text = document;
    XmlChildElementScanner scanner(text, mode);
    return Scan(scanner, [] { FAIL() << "the whole text never needs more"; });
}

// The document given piece by piece, each time pieceSize bytes more after what the scanner keeps.
ScanOutcome ScanInPieces(const QByteArray &document, XmlChildElementScanner::Mode mode, qsizetype pieceSize)
{
    qsizetype given = std::min(pieceSize, document.size());
    QByteArray text = document.left(given);
    XmlChildElementScanner scanner(text, mode, XmlChildElementScanner::Feed::InPieces);
    return Scan(scanner, [&] {
        const qsizetype from = scanner.keepFrom();
        EXPECT_LE(from, given);
        given = std::min(given + pieceSize, document.size());
        text = document.mid(from, given - from);
        scanner.continueWith(from, given == document.size());
    });
}

const QByteArray SoundCollection = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                   "<!-- made by hand -->\r\n"
                                   "<!DOCTYPE StableCollection [ <!ENTITY e \"]>\"> <!-- ]> --> ]>\r\n"
                                   "<StableCollection version=\"3\">\r\n"
                                   "  <Stable a='x&gt;y'><StableName>North</StableName></Stable>\r\n"
                                   "  <?keep this?>\r\n"
                                   "  <!-- a comment -->\r\n"
                                   "  <Stable/>\r\n"
                                   "  <Stable><Note><![CDATA[ x ]]></Note><Horse><Name>A</Name></Horse></Stable >\r\n"
                                   "</StableCollection>\r\n"
                                   "<!-- saved -->\r\n";

// The scanner fed in pieces of every size finds what it finds in the whole text: the same parts
// of sound documents, and the same error at the same place in damaged ones, in both modes.
TEST(XmlChildElementScanner, ScanInPiecesFindsWhatTheWholeTextScanFinds)
{
    struct Case
    {
        const char *name;
        QByteArray document;
        bool soundWhenQuick = false;
        bool soundWhenCareful = false;
    };
    const auto replaced = [](QByteArray text, const QByteArray &from, const QByteArray &to) {
        EXPECT_GE(text.indexOf(from), 0) << from.toStdString();
        return text.replace(from, to);
    };
    const Case cases[] = {
        {"sound", SoundCollection, true, true},
        {"bare", "<StableCollection><Stable>1</Stable><Stable>2</Stable></StableCollection>", true, true},
        {"empty document element", "<?xml version=\"1.0\"?><StableCollection/>\n<!-- x -->", true, true},
        {"cut short", SoundCollection.left(SoundCollection.indexOf("</Note>") + 3)},
        {"cut short in the epilogue", SoundCollection.chopped(6)},
        {"damaged root end", replaced(SoundCollection, "</StableCollection>", "</StableCollectio>")},
        {"null character in a child", replaced(SoundCollection, "North", QByteArray("No\0th", 5))},
        {"null character between children", replaced(SoundCollection, "  <!-- a", QByteArray(" \0<!-- a", 8))},
        {"comment with a fake end tag", replaced(SoundCollection, "<StableName>", "<!-- </Stable> --><StableName>"),
         false, true},
        {"CDATA with a fake end tag", replaced(SoundCollection, " x ]]>", "</Stable> ]]>"), false, true},
        {"content after the document element", SoundCollection + "<Stable/>"},
        {"text before the document element", "x<StableCollection/>"},
        {"damaged instruction", replaced(SoundCollection, "<?keep this?>", "<? keep?>")},
        {"damaged tag", replaced(SoundCollection, "<Stable/>", "<Stable <x/>")},
        {"another encoding", replaced(SoundCollection, "utf-8", "ISO-8859-1")},
        {"unfinished declaration", "<?xml version=\"1.0\" <StableCollection/>"},
        {"unfinished document type", "<!DOCTYPE StableCollection [ <!ENTITY e \"x\"> <StableCollection/>"},
        {"empty", ""},
    };
    for (const Case &c : cases) {
        for (const auto mode : {XmlChildElementScanner::Mode::Quick, XmlChildElementScanner::Mode::Careful}) {
            const ScanOutcome whole = ScanWhole(c.document, mode);
            const bool quick = mode == XmlChildElementScanner::Mode::Quick;
            EXPECT_EQ(whole.error.isEmpty(), quick ? c.soundWhenQuick : c.soundWhenCareful) << c.name << whole;
            for (qsizetype pieceSize = 1; pieceSize <= c.document.size() + 1; ++pieceSize)
                ASSERT_EQ(ScanInPieces(c.document, mode, pieceSize), whole)
                    << c.name << ", pieces of " << pieceSize << ", quick "
                    << (mode == XmlChildElementScanner::Mode::Quick);
        }
    }
}

// Cut short anywhere, a document fails in pieces as it fails whole.
TEST(XmlChildElementScanner, ScanInPiecesOfADocumentCutShortAnywhereFailsAsTheWholeTextScan)
{
    for (qsizetype length = 0; length < SoundCollection.size(); ++length) {
        const QByteArray document = SoundCollection.left(length);
        const ScanOutcome whole = ScanWhole(document, XmlChildElementScanner::Mode::Quick);
        for (const qsizetype pieceSize : {1, 2, 3, 7, 16, 64})
            ASSERT_EQ(ScanInPieces(document, XmlChildElementScanner::Mode::Quick, pieceSize), whole)
                << length << " bytes, pieces of " << pieceSize;
    }
}

// The parts found in a file read through a small block are those of the whole text, whatever the
// block's size, also where markup is longer than the block; a damaged file says why.
TEST(XmlChildElementScanner, FileScanFindsThePartsOfTheWholeText)
{
    QByteArray long_ = SoundCollection;
    long_.replace("North", QByteArray(300, 'n'));
    for (const QByteArray &document : {SoundCollection, long_, SoundCollection.chopped(30)}) {
        const ScanOutcome whole = ScanWhole(document, XmlChildElementScanner::Mode::Quick);
        for (const qsizetype blockSize : {1, 5, 64, 1000}) {
            QByteArray bytes = document;
            QBuffer device(&bytes);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            XmlFileChildParts found;
            QString error;
            const bool scanned = FindXmlFileChildParts(device, XmlChildElementScanner::Mode::Quick, "StableCollection",
                                                       found, &error, blockSize);
            ScanOutcome outcome{found.rootName, {}, error};
            for (const XmlChildPart &part : found.parts)
                outcome.parts << qMakePair(qsizetype(part.start), qsizetype(part.end));
            EXPECT_EQ(scanned, whole.error.isEmpty()) << blockSize;
            EXPECT_EQ(outcome, whole) << blockSize;
            EXPECT_EQ(found.size, scanned ? document.size() : found.size);
        }
    }
}

// The quick scan in pieces keeps no more of a long child than the end of its name's end tag that
// a piece may cut off: a large child is never held whole.
TEST(XmlChildElementScanner, QuickScanInPiecesHoldsNoLongChildWhole)
{
    const QByteArray child = "<Big>" + QByteArray(20000, 'b') + "</Big >";
    const QByteArray document = "<StableCollection>" + child + "<Stable/></StableCollection>";
    constexpr qsizetype PieceSize = 64;
    qsizetype given = PieceSize;
    QByteArray text = document.left(given);
    XmlChildElementScanner scanner(text, XmlChildElementScanner::Mode::Quick, XmlChildElementScanner::Feed::InPieces);
    qsizetype longestText = text.size();
    const ScanOutcome outcome = Scan(scanner, [&] {
        const qsizetype from = scanner.keepFrom();
        given = std::min(given + PieceSize, document.size());
        text = document.mid(from, given - from);
        longestText = std::max(longestText, text.size());
        scanner.continueWith(from, given == document.size());
    });
    EXPECT_EQ(outcome, ScanWhole(document, XmlChildElementScanner::Mode::Quick));
    EXPECT_EQ(outcome.parts.size(), 2);
    EXPECT_LE(longestText, PieceSize + qsizetype(sizeof("</Big")));
}

// Another document element is not scanned on.
TEST(XmlChildElementScanner, FileScanStopsAtAnotherDocumentElement)
{
    QByteArray bytes = "<FeedCollection><Feed/></FeedCollection>";
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    XmlFileChildParts found;
    QString error;
    EXPECT_FALSE(FindXmlFileChildParts(device, XmlChildElementScanner::Mode::Quick, "StableCollection", found, &error));
    EXPECT_EQ(found.rootName, QByteArray("FeedCollection"));
    EXPECT_TRUE(found.parts.empty());
    EXPECT_TRUE(error.isEmpty());
}

} // namespace
