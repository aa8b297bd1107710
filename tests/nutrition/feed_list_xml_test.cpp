/*
 * Pins the XML forms of a feed list, mostly by writing a list, reading the result into a fresh one
 * and comparing the two. In the file form the name travels as Base64 while amounts and dates are
 * plain text, which is why locale, separators and unreadable values get tests of their own.
 * Reading merges into the lines a list already has. The later tests use a temporary data root to
 * check saving, streams, file names and the start checksum, and the last ones cover copying and
 * the other text forms.
 */
#include "foundation/base64_text.h"
#include "foundation/clock.h"
#include "foundation/date_text.h"
#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/xml_reader.h"
#include "nutrition/feed_list.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The clock is fixed to this moment where a date may fall back to now, so the fallback can be
// compared exactly.
const QDateTime FixedNow(QDate(2024, 3, 10), QTime(14, 30));

// EXPECT is used because the fatal ASSERT macros need a function returning void; after a parse
// failure the test is marked failed but still goes on to load.
TFeedList ListFromElement(const QByteArray &element)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText(element)) << document.errorMessage().toStdString();
    TFeedList list;
    list.LoadFromXMLNode(document.documentElement());
    return list;
}

// Only the name is encoded; the body goes in as raw XML, so a test can pass malformed values on
// purpose. "Hay" becomes SGF5.
QByteArray NamedElement(const QByteArray &name, const QByteArray &body)
{
    return "<FeedList><Name>" + EncodeBase64Text(QString::fromUtf8(name)).toUtf8() + "</Name>" + body + "</FeedList>";
}

// The folders are redirected in the constructor body, after both members exist. Members are
// destroyed in reverse order, so the root goes before the context that was pointed at it.
class FeedListFileTest : public ::testing::Test
{
protected:
    FeedListFileTest() { UseTempKnownFolders(test.context.folders, root); }

    TestContext test;
    TempDataRoot root;
};
} // namespace

TEST(FeedListXml, WritesTheFeedListElement)
{
    // Amounts are written with the decimal sign of the current locale, so the literal "2.00000"
    // below holds only under a fixed one.
    ScopedLocale locale(QLocale::c());
    TFeedList list(QStringLiteral("Mix"));
    list.SetLastUpdated(EncodeDateTime(2024, 3, 5, 7, 45, 0, 0));
    list.IsMixFeedList = true;
    list.FeedMixFeedType = TFeedType::concentrate;
    TFeedInfo line(1.25, 2.0);
    line.Meals = QStringList{QStringLiteral("1.5"), QStringLiteral("0.5")};
    list.Add(-3, line);
    // This line has no meals, yet an empty Meals element is expected for it. It also follows -3 in
    // the output because lines are written in the order of their IDs.
    list.Add(17, TFeedInfo(0.0, 0.5));

    QStringList lines;
    // The second argument is the indent of the outer element in blanks; each level below adds two.
    // The line after FeedType is not empty but holds the four blanks of its level.
    list.FeedListAsXML(lines, 2);
    const QStringList expected = {
        QStringLiteral("  <FeedList>"),
        QStringLiteral("    <Name>TWl4</Name>"),
        QStringLiteral("    <LastUpdated>05/03/2024/07/45</LastUpdated>"),
        QStringLiteral("    <MixFeedList>True</MixFeedList>"),
        QStringLiteral("    <FeedType>Concentrate</FeedType>"),
        QStringLiteral("    "),
        QStringLiteral("    <FeedInfoList>"),
        QStringLiteral("      <FeedInfo>"),
        QStringLiteral("        <FeedID>-3</FeedID>"),
        QStringLiteral("        <Kilo>2.00000</Kilo>"),
        QStringLiteral("        <Price>1.25000</Price>"),
        QStringLiteral("        <Meals>"),
        QStringLiteral("          <Item>1.5</Item>"),
        QStringLiteral("          <Item>0.5</Item>"),
        QStringLiteral("        </Meals>"),
        QStringLiteral("      </FeedInfo>"),
        QStringLiteral("      <FeedInfo>"),
        QStringLiteral("        <FeedID>17</FeedID>"),
        QStringLiteral("        <Kilo>0.50000</Kilo>"),
        QStringLiteral("        <Price>0.00000</Price>"),
        QStringLiteral("        <Meals>"),
        QStringLiteral("        </Meals>"),
        QStringLiteral("      </FeedInfo>"),
        QStringLiteral("    </FeedInfoList>"),
        QStringLiteral("  </FeedList>"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(FeedListXml, RoundTripUnderAnotherLocale)
{
    // If the date failed to read, it would become 10 March 2024 instead of 31 December 2023, so
    // the fallback cannot pass for a good read.
    FixedClock clock(FixedNow);
    TFeedList list(QStringLiteral("Høst <&> \"Ration\""));
    list.SetLastUpdated(EncodeDateTime(2023, 12, 31, 23, 59, 0, 0));
    list.IsMixFeedList = true;
    list.FeedMixFeedType = TFeedType::vitminmix;
    TFeedInfo line(12.75, 0.125);
    // Meal amounts are kept as text: "0,1" and "0.025" must both come back exactly as entered,
    // whatever the locale does to Kilo and Price.
    line.Meals = QStringList{QStringLiteral("0,1"), QStringLiteral("0.025")};
    list.Add(-3, line);
    list.Add(4, TFeedInfo(0.0, 8.0));

    QStringList lines;
    {
        // The German locale covers the writing only. Reading happens after it is gone, so a file
        // with decimal commas must load on a machine set up differently: "0,12500" has to give
        // 0.125.
        ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        list.FeedListAsXML(lines, 0);
    }
    EXPECT_TRUE(lines.join(QString()).contains(QStringLiteral("<Kilo>0,12500</Kilo>")));
    const TFeedList read = ListFromElement(lines.join(QLatin1Char('\n')).toUtf8());
    EXPECT_EQ(read.FeedListName, list.FeedListName);
    EXPECT_EQ(DateTimeToDDMMYYYYHHNN(read.LastUpdated()), QStringLiteral("31/12/2023/23/59"));
    EXPECT_TRUE(read.IsMixFeedList);
    EXPECT_EQ(read.FeedMixFeedType, TFeedType::vitminmix);
    ASSERT_EQ(read.Count(), 2);
    EXPECT_DOUBLE_EQ(read.GetKilo(-3), 0.125);
    EXPECT_DOUBLE_EQ(read.GetPrice(-3), 12.75);
    EXPECT_EQ(read.GetInfo(-3)->Meals, line.Meals);
    EXPECT_DOUBLE_EQ(read.GetKilo(4), 8.0);
}

TEST(FeedListXml, WithoutMixElementsTheListIsNoMixListAndItsTypeHay)
{
    TFeedList list;
    // Both fields start away from the expected result, so the test fails if loading merely leaves
    // them alone when their elements are absent.
    list.IsMixFeedList = true;
    list.FeedMixFeedType = TFeedType::grain;
    XmlDocument document;
    ASSERT_TRUE(document.loadText(NamedElement("Plain", "<LastUpdated>01/02/2024/10/00</LastUpdated>")));
    list.LoadFromXMLNode(document.documentElement());
    EXPECT_FALSE(list.IsMixFeedList);
    EXPECT_EQ(list.FeedMixFeedType, TFeedType::hay);
}

// A LastUpdated not set (missing, empty or zero) is none and reads as now; one that names no day
// from 1900 to 2199 reads as now too and is told as a problem of the list; the lines are kept
// either way.
TEST(FeedListXml, AnUnreadableLastUpdatedReadsAsNowIsToldAndKeepsTheLines)
{
    TestContext test;
    // The expected problem texts are the shipped wording, so the translation has to be in place
    // before the list is loaded.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    FixedClock clock(FixedNow);
    const QByteArray lines = "<FeedInfoList><FeedInfo><FeedID>5</FeedID><Kilo>2</Kilo></FeedInfo></FeedInfoList>";
    const auto refused = [](const char *text) {
        return QStringLiteral("LastUpdated: \"%1\" is not a date from 01/01/1900 to 31/12/2199")
            .arg(QLatin1String(text));
    };
    // The first three cases count as not set and report nothing. Of the others, "yesterday" is no
    // date, 31/02/2024 has the right form but names no calendar day, and the years 9999 and 0999
    // lie outside the range. Each of these gives exactly one problem, quoting the text as it stood
    // in the file.
    const struct
    {
        QByteArray lastUpdated;
        QStringList problems;
    } cases[] = {
        {QByteArray(), {}},
        {QByteArray("<LastUpdated></LastUpdated>"), {}},
        {QByteArray("<LastUpdated>00/00/0000/00/00</LastUpdated>"), {}},
        {QByteArray("<LastUpdated>yesterday</LastUpdated>"), {refused("yesterday")}},
        {QByteArray("<LastUpdated>31/02/2024/10/00</LastUpdated>"), {refused("31/02/2024/10/00")}},
        {QByteArray("<LastUpdated>31/12/9999/10/00</LastUpdated>"), {refused("31/12/9999/10/00")}},
        {QByteArray("<LastUpdated>05/03/0999/07/45</LastUpdated>"), {refused("05/03/0999/07/45")}},
    };
    for (const auto &c : cases) {
        XmlDocument document;
        ASSERT_TRUE(document.loadText(NamedElement("Hay", c.lastUpdated + lines)));
        TFeedList list;
        QStringList problems;
        // The problem list is optional; other tests here load without it.
        list.LoadFromXMLNode(document.documentElement(), &problems);
        EXPECT_EQ(list.FeedListName, QStringLiteral("Hay"));
        EXPECT_EQ(DateTimeToQDateTime(list.LastUpdated()), FixedNow) << c.lastUpdated.toStdString();
        EXPECT_EQ(list.GetKilo(5), 2.0) << c.lastUpdated.toStdString();
        EXPECT_EQ(problems, c.problems) << c.lastUpdated.toStdString();
    }
}

// Dates with blanks around them and one-digit parts read as written.
TEST(FeedListXml, LastUpdatedReadsByItsSeparators)
{
    const struct
    {
        // The day comes first, so this is 5 March and not 3 May. A blank stands where the written
        // form has its third slash, and a colon where it has the fourth.
        const char *text;
        QDateTime expected;
    } cases[] = {
        {" 5/3/2024 7:05 ", QDateTime(QDate(2024, 3, 5), QTime(7, 5))},
    };
    for (const auto &c : cases) {
        const TFeedList list =
            ListFromElement(NamedElement("Hay", QByteArray("<LastUpdated>") + c.text + "</LastUpdated>"));
        EXPECT_EQ(DateTimeToQDateTime(list.LastUpdated()), c.expected) << c.text;
    }
}

TEST(FeedListXml, UnreadableLinesAreSkippedAndTheFirstOfAnIDKept)
{
    // Three lines survive. The first has no ID, and "7x" and "2.5" are not whole numbers, so they
    // go; " -8 " is read despite its blanks. The Other element takes ID 9 with 5 kilos, which
    // makes the later FeedInfo for 9 a duplicate that is dropped. ID 10 stays, because a bad
    // amount does not cost the line.
    const TFeedList list = ListFromElement(NamedElement("Hay",
                                                        "<LastUpdated>01/02/2024/10/00</LastUpdated>"
                                                        "<FeedInfoList>"
                                                        "<FeedInfo><Kilo>1</Kilo></FeedInfo>"
                                                        "<FeedInfo><FeedID>7x</FeedID><Kilo>2</Kilo></FeedInfo>"
                                                        "<FeedInfo><FeedID>2.5</FeedID><Kilo>3</Kilo></FeedInfo>"
                                                        "<FeedInfo><FeedID> -8 </FeedID><Kilo>4</Kilo></FeedInfo>"
                                                        "<Other><FeedID>9</FeedID><Kilo>5</Kilo></Other>"
                                                        "<FeedInfo><FeedID>9</FeedID><Kilo>6</Kilo></FeedInfo>"
                                                        "<FeedInfo><FeedID>10</FeedID><Kilo>x</Kilo></FeedInfo>"
                                                        "</FeedInfoList>"));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetKilo(-8), 4.0);
    EXPECT_EQ(list.GetKilo(9), 5.0) << "every child element is a line; the first of an ID stays";
    EXPECT_EQ(list.GetKilo(10), 0.0) << "an unreadable amount reads as 0";
    EXPECT_TRUE(list.HasFeed(10));
}

// The children of a line count in any order; of a name given twice the first counts; a line
// without a whole-number FeedID is passed over.
TEST(FeedListXml, LineChildrenInAnyOrderTheFirstOfANameCounts)
{
    // The first line ends up as ID 7 with 2.5 kilos: the later Kilo of 9 and FeedID of 8 are
    // ignored, and "2,5" is read with a decimal comma. Meals and Price standing before the FeedID
    // must not be lost, so a reader cannot wait for the ID before collecting the rest.
    const TFeedList list =
        ListFromElement(NamedElement("L",
                                     "<FeedInfoList>"
                                     "<FeedInfo><Meals><Item>1</Item></Meals><Price>3</Price><Kilo>2,5</Kilo>"
                                     "<FeedID>7</FeedID><Kilo>9</Kilo><FeedID>8</FeedID></FeedInfo>"
                                     "<FeedInfo><Kilo>4</Kilo></FeedInfo>"
                                     "<FeedInfo><FeedID>x</FeedID><Kilo>4</Kilo></FeedInfo>"
                                     "</FeedInfoList>"));
    ASSERT_EQ(list.Lines().size(), 1u);
    ASSERT_TRUE(list.HasFeed(7));
    EXPECT_EQ(list.GetKilo(7), 2.5);
    EXPECT_EQ(list.GetPrice(7), 3.0);
    EXPECT_EQ(list.GetInfo(7)->Meals, QStringList{QStringLiteral("1")});
}

TEST(FeedListXml, ReadingAddsToThePresentLines)
{
    XmlDocument document;
    ASSERT_TRUE(
        document.loadText(NamedElement("B",
                                       "<FeedInfoList><FeedInfo><FeedID>1</FeedID><Kilo>9</Kilo></FeedInfo>"
                                       "<FeedInfo><FeedID>2</FeedID><Kilo>2</Kilo></FeedInfo></FeedInfoList>")));
    // The name is replaced by the one read, but a line already present wins over the file: ID 1
    // keeps 1.0 and not 9, while ID 2 is added. A caller who wants just the file's content has to
    // start from an empty list.
    TFeedList list(QStringLiteral("A"));
    list.Add(1, TFeedInfo(0.0, 1.0));
    list.LoadFromXMLNode(document.documentElement());
    EXPECT_EQ(list.FeedListName, QStringLiteral("B"));
    EXPECT_EQ(list.GetKilo(1), 1.0);
    EXPECT_EQ(list.GetKilo(2), 2.0);

    XmlDocument empty;
    ASSERT_TRUE(empty.loadText("<FeedList/>"));
    list.LoadFromXMLNode(empty.documentElement());
    EXPECT_EQ(list.FeedListName, QStringLiteral("B")) << "an element without children changes nothing";
}

TEST_F(FeedListFileTest, SavedFileHasItsLayoutAndCountsAsUnchanged)
{
    ScopedLocale locale(QLocale::c());
    TFeedList list(QStringLiteral("Hay"));
    list.SetLastUpdated(EncodeDateTime(2024, 3, 5, 7, 45, 0, 0));
    list.Add(7, TFeedInfo(1.5, 2.0));
    const QString fileName = root.filePath(QStringLiteral("Hay.xml"));
    // A successful save sets StartChecksum to the current sum, and that makes the list count as
    // unchanged afterwards.
    ASSERT_TRUE(list.SaveToFile(fileName));
    EXPECT_EQ(list.StartChecksum, list.CheckSumNow());
    EXPECT_NE(list.StartChecksum, 0);

    // Raw bytes are compared so that the byte order mark and the line ends are checked too. The
    // XML declaration is followed by a blank and a lone carriage return, while the lines after it
    // end in a carriage return and a line feed.
    const QByteArray bytes = root.read(QStringLiteral("Hay.xml"));
    EXPECT_TRUE(bytes.startsWith(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r  <FeedList>\r\n    <Name>SGF5</Name>\r\n"))
        << bytes.left(80).toStdString();
    EXPECT_TRUE(bytes.endsWith("  </FeedList>\r\n"));

    TFeedList read;
    ASSERT_TRUE(read.LoadFromFile(fileName));
    EXPECT_EQ(read.FeedListName, QStringLiteral("Hay"));
    EXPECT_EQ(read.GetKilo(7), 2.0);
    EXPECT_EQ(read.StartChecksum, 0) << "loading does not touch the start checksum";
}

TEST_F(FeedListFileTest, AFailedSaveIsToldAndKeepsTheListChanged)
{
    TFeedList list(QStringLiteral("Hay"));
    list.Add(7, TFeedInfo(1.5, 2.0));
    // The folder does not exist, so the file cannot be created. StartChecksum must stay 0 here; if
    // it were updated before the write succeeded, the unsaved list would look unchanged.
    const QString fileName = root.filePath(QStringLiteral("missing folder/Hay.xml"));
    EXPECT_FALSE(list.SaveToFile(fileName));
    // This test installs no translation, so the message is matched by its text keys.
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("ErrorTxt CouldNotSaveTxt: \r\n") + fileName));
    EXPECT_EQ(list.StartChecksum, 0);
}

TEST_F(FeedListFileTest, AnotherRootReadsNothingAndADamagedFileFails)
{
    // Well-formed, but the feed list is not the root element. LoadFromFile reports success and
    // reads nothing, so a true result alone does not prove that a list was found.
    root.write(QStringLiteral("other.xml"), "<FeedCollection><FeedList><Name>SGF5</Name></FeedList></FeedCollection>");
    // The root element is never closed, so parsing fails and the result carries a message.
    root.write(QStringLiteral("damaged.xml"), "<FeedList><Name>SGF5</Name>");
    TFeedList list;
    EXPECT_TRUE(list.LoadFromFile(root.filePath(QStringLiteral("other.xml"))));
    EXPECT_TRUE(list.FeedListName.isEmpty());
    const OperationResult damaged = list.LoadFromFile(root.filePath(QStringLiteral("damaged.xml")));
    EXPECT_FALSE(damaged);
    EXPECT_FALSE(damaged.message.isEmpty());
    EXPECT_FALSE(list.LoadFromFile(root.filePath(QStringLiteral("absent.xml"))));
}

TEST_F(FeedListFileTest, StreamRoundTripAndRejectedStreams)
{
    TFeedList list(QStringLiteral("Oats"));
    list.Add(3, TFeedInfo(1.0, 2.0));
    const QByteArray stream = list.SaveToStream();
    // The stream header differs from that of a file: two full line ends follow the declaration
    // instead of a lone carriage return.
    EXPECT_TRUE(stream.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r\n\r\n  <FeedList>\r\n"));
    TFeedList read;
    ASSERT_TRUE(read.LoadfromStream(stream));
    EXPECT_EQ(read.FeedListName, QStringLiteral("Oats"));
    EXPECT_EQ(read.GetKilo(3), 2.0);
    EXPECT_TRUE(test.prompter.messages().empty());

    // Unparsable text gives a message with something ahead of the last line, whereas a wrong root
    // gives that line alone. Unlike LoadFromFile, the stream reader treats a foreign root as a
    // failure.
    EXPECT_FALSE(read.LoadfromStream("<FeedList><Name>"));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages()[0].endsWith(QStringLiteral("\r\nInvalidTxt feedListTxt XML-stream")));
    EXPECT_FALSE(read.LoadfromStream("<Horse/>"));
    EXPECT_EQ(test.prompter.messages().back(), QStringLiteral("InvalidTxt feedListTxt XML-stream"));
}

TEST_F(FeedListFileTest, FileNamesKeepTheListNameInsideItsFolder)
{
    // Dots and slashes of the leading "../../" each turn into an underscore, six in all, and the
    // slash before passwd becomes one more. Without this the name would lead out of the feeds
    // folder.
    TFeedList list(QStringLiteral("../../etc/passwd"));
    const QString feeds = TPreferences::FeedsFolder();
    EXPECT_TRUE(list.FeedListFileName().startsWith(feeds));
    // The folder part is cut off first, since it contains slashes of its own.
    EXPECT_FALSE(list.FeedListFileName().mid(feeds.size()).contains(QLatin1Char('/')));
    EXPECT_EQ(list.FeedListObjectFileName(), QStringLiteral("______etc_passwd.xml"));
    EXPECT_EQ(list.GlobalFeedlistFileName(), list.FeedListFileName());
    EXPECT_EQ(list.FeedListName, QStringLiteral("../../etc/passwd")) << "the name itself is kept";

    // There is no mirror name until SaveMirrorXML has run, so it is fetched after the save, and
    // before the delete so that the vanished file can still be checked.
    EXPECT_TRUE(list.MirrorFileName().isEmpty());
    ASSERT_TRUE(list.SaveMirrorXML());
    const QString mirror = list.MirrorFileName();
    EXPECT_TRUE(mirror.startsWith(TPreferences::TempFolder() + QStringLiteral("______etc_passwd_")));
    EXPECT_TRUE(mirror.endsWith(QStringLiteral(".xml")));
    EXPECT_FALSE(mirror.mid(TPreferences::TempFolder().size()).contains(QLatin1Char('/')));
    EXPECT_TRUE(QFile::exists(mirror));
    list.DeleteMirrorXMLFile();
    EXPECT_FALSE(QFile::exists(mirror));
}

TEST(FeedListNameTaken, ANameIsTakenWhenItsFilesWouldBeAnotherListsFiles)
{
    // Names clash by the file names they lead to, not by their own text. "Mare/Foal" and
    // "mare:foal" both come to Mare_Foal once case is ignored, and outer blanks do not count. A
    // blank inside a name is kept, so "Mare Foal" remains free. The last name has 241 characters
    // and differs from its counterpart below only in the final one, which shortening cuts away;
    // 200 characters are few enough to stay distinct.
    const QStringList names{QStringLiteral("Mare/Foal"), QStringLiteral("Hay"),
                            QString(240, QLatin1Char('a')) + QLatin1Char('1')};
    const struct
    {
        QString name;
        bool taken;
    } cases[] = {
        {QStringLiteral("Mare_Foal"), true},
        {QStringLiteral("mare:foal"), true},
        {QStringLiteral(" Hay "), true},
        {QStringLiteral("HAY"), true},
        {QStringLiteral("Mare Foal"), false},
        {QStringLiteral("Hay2"), false},
        // Alike as far as the exchange file's name keeps them.
        {QString(240, QLatin1Char('a')) + QLatin1Char('2'), true},
        {QString(200, QLatin1Char('a')), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TFeedList::FeedListNameTaken(c.name, names), c.taken) << c.name.left(20).toStdString();
    EXPECT_FALSE(TFeedList::FeedListNameTaken(QStringLiteral("Hay"), {}));
}

TEST_F(FeedListFileTest, AListWithAVeryLongNameIsSavedUnderAFileNameTheFileSystemTakes)
{
    // The limit is in bytes, not characters: 150 letters of two bytes each make 300, and the nine
    // plain characters bring it to 309, although the name is only 159 characters long. The slash
    // also checks that shortening and replacing work together.
    const QString name = QString(150, QChar(0x00F8)) + QStringLiteral(" hay/oats"); // 309 bytes of UTF-8
    TFeedList list(name);
    list.Add(3, TFeedInfo(1.0, 2.0));
    EXPECT_LE(list.FeedListObjectFileName().toUtf8().size(), MaxFileNameBytes);
    EXPECT_TRUE(list.FeedListObjectFileName().endsWith(QStringLiteral(".xml")));

    // The shortened file name cannot give the full name back; it returns from the Name element
    // inside the file.
    ASSERT_TRUE(list.SaveToFile(list.FeedListFileName()));
    TFeedList back;
    ASSERT_TRUE(back.LoadFromFile(list.FeedListFileName()));
    EXPECT_EQ(back.FeedListName, name) << "the name itself is kept whole";
    EXPECT_EQ(back.GetKilo(3), 2.0);

    // The export file has a longer ending, and it must survive whole, so the name in front of it
    // has to give way.
    EXPECT_TRUE(list.SaveAsExportFile());
    EXPECT_TRUE(QFile::exists(list.ExportImportFileName()));
    EXPECT_TRUE(list.ExportImportFileName().endsWith(QStringLiteral("_FeedsExportImport.xml")));
}

TEST(FeedListCopy, CopiesWhatTheFileHoldsAndLeavesTheSourceAlone)
{
    TestContext test;
    TFeedList source(QStringLiteral("Summer"));
    source.IsMixFeedList = true;
    source.IsGuarantyFeedList = true;
    source.IsQuickFeedList = true;
    source.IsStableFeedList = true;
    source.FeedMixFeedType = TFeedType::grain;
    source.SetLastUpdated(EncodeDateTime(2022, 6, 1, 12, 0, 0, 0));
    TFeedInfo line(2.0, 3.0);
    line.Meals = QStringList{QStringLiteral("1"), QStringLiteral("2")};
    // Selection is not part of the written element, and neither are the guaranty, quick and stable
    // flags set above, so the copy must come back without them. The mix flag and feed type are
    // written and do carry over.
    line.SetSelected(true);
    source.Add(-1, line);
    // A value unlike the real sum. Saving to a file resets StartChecksum, so a copy made that way
    // would overwrite 42 and hide unsaved changes in the source.
    source.StartChecksum = 42;

    const std::unique_ptr<TFeedList> copy = TFeedList::CreateCopyFeedList(source);
    EXPECT_EQ(copy->FeedListName, QStringLiteral("Summer-CopyTxt"));
    EXPECT_TRUE(copy->IsMixFeedList);
    EXPECT_EQ(copy->FeedMixFeedType, TFeedType::grain);
    EXPECT_FALSE(copy->IsGuarantyFeedList);
    EXPECT_FALSE(copy->IsQuickFeedList);
    EXPECT_FALSE(copy->IsStableFeedList);
    EXPECT_EQ(copy->LastUpdated(), source.LastUpdated());
    ASSERT_TRUE(copy->HasFeed(-1));
    EXPECT_EQ(copy->GetInfo(-1)->Meals, line.Meals);
    EXPECT_FALSE(copy->GetInfo(-1)->Selected());
    EXPECT_EQ(source.StartChecksum, 42) << "copying does not mark the source unchanged";
}

TEST(FeedListTextForms, DiagnosticAndObjectForms)
{
    ScopedLocale locale(QLocale::c());
    TFeedList list(QStringLiteral("A&B"));
    list.SetLastUpdated(EncodeDateTime(2024, 1, 2, 12, 0, 0, 0));
    list.Add(3, TFeedInfo(1.0, 2.0));
    list.Add(8, TFeedInfo(1.0, 2.0));
    // Here the name is plain escaped text instead of Base64, and only the first line is written:
    // ID 3 appears, ID 8 does not.
    const QString text = list.FeedListAsXMLString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<FeedList>\r\n  <Name>A&amp;B</Name>\r\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("  <MixFeedList>False</MixFeedList>\r\n  <FeedType>Hay</FeedType>\r\n  \r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<FeedID>3</FeedID>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<FeedID>8</FeedID>")));

    QStringList lines;
    // The time stamp is a day number counted from 30 December 1899: 2 January 2024 is day 45293,
    // and noon adds .5. Amounts have three decimals here, against five in the file form.
    list.FeedListAsTVandrelXMLObjectXML(lines, 0);
    EXPECT_TRUE(lines.contains(QStringLiteral("  <DateTimeStamp>45293.5000000</DateTimeStamp>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("      <Kilo>2.000</Kilo>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("      <Price>1.000</Price>")));

    QString stream;
    // The arguments are the indent and the feed ID, as a line does not write an ID of its own
    // accord. The pieces are separated by a blank and a carriage return, and no Meals element is
    // written.
    list.GetInfo(3)->SaveToStream(stream, 2, 3);
    EXPECT_EQ(stream,
              QStringLiteral(" \r  <FeedInfo> \r    <FeedID>3</FeedID> \r    <Kilo>2.00000</Kilo> \r"
                             "    <Price>1.00000</Price> \r  </FeedInfo> \r"));
}
