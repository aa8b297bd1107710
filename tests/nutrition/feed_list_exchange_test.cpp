/*
 * Checks sending a feed list together with its feeds from one installation to another. A sender
 * writes the list and the feeds it uses, and the receiver matches each sent feed with its own,
 * creates what is new and renumbers the lines to fit. Installations are scoped objects behind the
 * shared Nutrition() state, so the sender's must end before the receiver's begins, and just the
 * file's bytes pass between them. Within one installation the feeds are installed before lists are
 * imported. Other tests cover missing feeds, damaged files, reading without matching and the
 * choice of new feed numbers.
 */
#include "feed_list_test_support.h"

#include "foundation/preferences.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <string>

namespace {
// Positive numbers are feeds of the shared collection and negative ones are users' own feeds,
// whose numbers mean something only within one installation.
const FeedEntry SenderBarley{101, "Barley", TFeedType::grain, 44, 86.0, {{"Calcium", 0.6}, {"Selenium", 0.1}}};
const FeedEntry Lucerne{102, "Lucerne cubes", TFeedType::concentrate, 44, 90.0, {{"Calcium", 15.0}, {"Selenium", 0.2}}};
const FeedEntry SenderPellets{-1, "Pellets", TFeedType::concentrate, 47, 90.0, {{"Calcium", 12.0}, {"Selenium", 0.3}}};
const FeedEntry SenderSalt{-2, "Salt lick", TFeedType::vitminmix, 44, 99.0, {{"Calcium", 2.0}, {"Selenium", 1.0}}};

// Differs from the sender's barley in calcium, 0.7 against 0.6, so a total shows whose values were
// used after an import.
const FeedEntry ReceiverBarley{101, "Barley", TFeedType::grain, 44, 86.0, {{"Calcium", 0.7}, {"Selenium", 0.1}}};
const FeedEntry ReceiverSalt{-5, "Salt lick", TFeedType::vitminmix, 44, 99.0, {{"Calcium", 2.0}, {"Selenium", 1.0}}};
// Same name as the sender's pellets, other dry matter: not the same feed.
const FeedEntry ReceiverPellets{-3, "Pellets", TFeedType::concentrate,
                                44, 80.0,      {{"Calcium", 12.0}, {"Selenium", 0.3}}};

// Uses EXPECT because ASSERT may only stand in functions that return void. The same holds for the
// helpers below.
QByteArray ReadFile(const QString &fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// The folder is created first, as opening a file does not create it. The file is closed when the
// function returns, so callers can read it back at once.
QString WriteFile(const QString &fileName, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return fileName;
}

// The exchange file of the sender's winter ration, written in one installation.
QByteArray SendersExchangeFile()
{
    // The installation ends with this function, so the bytes are returned and not the file name.
    FeedListInstallation sender;
    InstallFeeds({SenderBarley, Lucerne}, {SenderPellets, SenderSalt});
    TFeedList list(QStringLiteral("Winter/Hay"));
    TFeedInfo pellets(2.0, 2.0);
    pellets.Meals = QStringList{QStringLiteral("1"), QStringLiteral("1")};
    list.Add(-1, pellets);
    list.Add(-2, TFeedInfo(5.0, 0.1));
    list.Add(101, TFeedInfo(0.5, 3.0));
    list.Add(102, TFeedInfo(1.0, 1.0));
    // No installed feed has the number 999, so this line shows how lines without a feed travel.
    list.Add(999, TFeedInfo(1.0, 1.0));
    EXPECT_TRUE(list.SaveAsExportFile());
    // The slash in the list's name cannot stand in a file name and becomes an underscore; the list
    // itself keeps the name "Winter/Hay".
    const QString fileName = TPreferences::ExportImportFolder() + QStringLiteral("Winter_Hay_FeedsExportImport.xml");
    EXPECT_EQ(list.ExportImportFileName(), fileName);
    EXPECT_EQ(sender.test.prompter.messages(),
              std::vector<QString>{QStringLiteral("Winter/Hay savedAsTxt:\r\n") + fileName});
    return ReadFile(fileName);
}
} // namespace

TEST(FeedListExchange, ExportCarriesTheListAndItsFeedsPerKgDryMatter)
{
    const QByteArray bytes = SendersExchangeFile();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<FeedListExport>\r\n  <FeedList>\r\n")) << "no declaration";
    EXPECT_TRUE(bytes.endsWith("</FeedListExport>\r\n"));

    // A second installation is needed just for its brands, which reading the feeds asks for.
    FeedListInstallation reader;
    XmlDocument document;
    ASSERT_TRUE(document.loadText(bytes));
    TFeedCollection feeds;
    (void)feeds.LoadFromXMLNode(document.documentElement().child("FeedCollection"), Nutrition().GBrands);
    ASSERT_EQ(feeds.Count(), 4) << "the line without a feed carries none";
    EXPECT_DOUBLE_EQ(feeds.GetFeed(101)->GetStoredValue(QStringLiteral("Calcium")), 0.6);
    EXPECT_DOUBLE_EQ(feeds.GetFeed(-1)->GetStoredValue(QStringLiteral("Calcium")), 12.0);
    TFeedList list;
    list.LoadFromXMLNode(document.documentElement().child("FeedList"));
    // All five lines are written, the one for feed 999 too, although only four feeds go along. The
    // importer decides what to do with such a line.
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.GetInfo(-1)->Meals.size(), 2);
}

TEST(FeedListExchange, ImportMapsIDsBetweenTwoInstallationsWithoutDuplicates)
{
    const QByteArray bytes = SendersExchangeFile();

    FeedListInstallation receiver;
    InstallFeeds({ReceiverBarley}, {ReceiverSalt, ReceiverPellets});
    const QString fileName = WriteFile(TPreferences::ExportImportFolder() + QStringLiteral("received.xml"), bytes);
    ASSERT_TRUE(TFeedList::IsXMLExportFile(fileName));
    TFeedSystem &feeds = Nutrition().FeedSystem;

    // An empty list is used for each import, so the IDs and amounts can come only from the file.
    TFeedList first;
    ASSERT_TRUE(first.ImportFromXMLExportFile(fileName));
    EXPECT_EQ(first.FeedListName, QStringLiteral("Winter/Hay"));
    // The sender's -2 is the receiver's salt lick (same name, compatible), 101 is known; the new
    // feeds take the numbers ending at min(0, -5) - 1 = -6, in the sender's order: -1 becomes -7
    // (the receiver's own "Pellets" differs), 102 becomes -6; the line without a feed is dropped.
    QStringList ids;
    first.GetFeedInfoIDsRawAsStringList(ids);
    EXPECT_EQ(ids,
              (QStringList{QStringLiteral("-7"), QStringLiteral("-6"), QStringLiteral("-5"), QStringLiteral("101")}));
    EXPECT_EQ(first.GetKilo(-7), 2.0);
    EXPECT_EQ(first.GetPrice(-7), 2.0);
    EXPECT_EQ(first.GetInfo(-7)->Meals, (QStringList{QStringLiteral("1"), QStringLiteral("1")}))
        << "a line comes with its meals";
    EXPECT_EQ(first.GetKilo(-5), 0.1);

    // Two feeds were there and two were added; barley is known and the salt lick was matched.
    ASSERT_EQ(feeds.GUserFeedCollection->Count(), 4);
    EXPECT_EQ(feeds.GUserFeedCollection->GetFeed(-7)->FeedName, QStringLiteral("Pellets"));
    EXPECT_EQ(feeds.GUserFeedCollection->GetFeed(-7)->VarnokID, -7);
    EXPECT_DOUBLE_EQ(feeds.GUserFeedCollection->GetFeed(-7)->GetStoredValue(QStringLiteral("Calcium")), 12.0);
    EXPECT_EQ(feeds.GUserFeedCollection->GetFeed(-6)->FeedName, QStringLiteral("Lucerne cubes"));
    ASSERT_NE(feeds.GFeedCollection->GetFeed(-6), nullptr) << "the merged collection is rebuilt at once";
    // Each term is kilos times dry matter share times calcium per kg dry matter: 21.6 + 0.198 +
    // 1.806 + 13.5 = 37.104. The barley term uses the receiver's 0.7; the sender's 0.6 would give
    // 1.548 instead of 1.806.
    EXPECT_NEAR(first.TotalAmountOfNutrientGiven(QStringLiteral("Calcium")),
                2 * 0.90 * 12.0 + 0.1 * 0.99 * 2.0 + 3 * 0.86 * 0.7 + 1 * 0.90 * 15.0, 1e-9)
        << "a known web-service feed keeps the receiver's values";
    EXPECT_TRUE(ReadFile(TFeedSystem::UserFeedFileName()).contains("Lucerne cubes")) << "new feeds are saved";
    // The import pauses the shell once and must resume it, so the depth is back at 0.
    EXPECT_EQ(receiver.test.shell.pauses, 1);
    EXPECT_EQ(receiver.test.shell.pauseDepth, 0);

    // Matching goes by the feed's content and not by the sender's numbers, so -1 and 102 lead to
    // the same -7 and -6 again. Without that each import of one file would add two more feeds.
    TFeedList second;
    ASSERT_TRUE(second.ImportFromXMLExportFile(fileName));
    QStringList againIDs;
    second.GetFeedInfoIDsRawAsStringList(againIDs);
    EXPECT_EQ(againIDs, ids) << "the second import finds the feeds the first one made";
    EXPECT_EQ(feeds.GUserFeedCollection->Count(), 4) << "no duplicate feeds";
    EXPECT_TRUE(receiver.test.prompter.messages().empty());
}

TEST(FeedListExchange, FeedsWithDryMattersOfFiftyFiveDigitsAreComparedWithoutOverflow)
{
    // A damaged or hostile file: the dry matter is far beyond the range of an integer.
    QByteArray bytes;
    {
        FeedListInstallation sender;
        FeedEntry huge = SenderPellets;
        // Written out, 1e54 is a one with 54 zeros, hence the 55 digits that the pattern below
        // looks for. This check makes sure that the huge number really reached the file.
        huge.dryMatter = 1e54;
        InstallFeeds({}, {huge});
        TFeedList list(QStringLiteral("Huge"));
        list.Add(-1, TFeedInfo(2.0, 2.0));
        ASSERT_TRUE(list.SaveAsExportFile());
        bytes = ReadFile(list.ExportImportFileName());
    }
    static const QRegularExpression longDryMatter(QStringLiteral("<DryMatter>\\d{55}"));
    ASSERT_TRUE(longDryMatter.match(QString::fromUtf8(bytes)).hasMatch());

    // The receiver's pellets of another huge dry matter are another feed.
    FeedListInstallation receiver;
    // Same name and nutrients as the sent feed, so only the dry matter, 5e54 against 1e54, tells
    // the two apart.
    FeedEntry otherHuge = SenderPellets;
    otherHuge.ID = -3;
    otherHuge.dryMatter = 5e54;
    InstallFeeds({}, {otherHuge});
    const QString fileName = WriteFile(TPreferences::ExportImportFolder() + QStringLiteral("huge.xml"), bytes);
    TFeedList first;
    ASSERT_TRUE(first.ImportFromXMLExportFile(fileName));
    // The sent pellets must not be taken for the receiver's -3. As a new feed they get the first
    // free number, min(0, -3) - 1 = -4, and the second import must find them there.
    EXPECT_FALSE(first.HasFeed(-3));
    EXPECT_TRUE(first.HasFeed(-4));
    TFeedList second;
    ASSERT_TRUE(second.ImportFromXMLExportFile(fileName));
    EXPECT_TRUE(second.HasFeed(-4)) << "the second import finds the feed the first one made";
    EXPECT_EQ(Nutrition().FeedSystem.GUserFeedCollection->Count(), 2);
}

TEST(FeedListExchange, ALineKeepsItsPlaceBesideImportedLines)
{
    const QByteArray bytes = SendersExchangeFile();
    FeedListInstallation receiver;
    InstallFeeds({ReceiverBarley}, {ReceiverSalt});
    XmlDocument document;
    ASSERT_TRUE(document.loadText(bytes));
    TFeedList list(QStringLiteral("Mine"));
    // Both lines stand for feeds that the file also brings: 101 directly, and -5 as the match of
    // the sender's salt lick -2. Their amounts of 9.0 and 1.0 must win over the sent 3.0 and 0.1.
    // The new pellets and lucerne make four lines, and the line for 999 is dropped.
    list.Add(101, TFeedInfo(9.0, 9.0));
    list.Add(-5, TFeedInfo(1.0, 1.0));
    ASSERT_TRUE(list.LoadFromXMLExportNode(document.documentElement()));
    EXPECT_EQ(list.GetKilo(101), 9.0) << "a present line is not replaced";
    EXPECT_EQ(list.GetKilo(-5), 1.0);
    EXPECT_EQ(list.Count(), 4);
}

TEST(FeedListExchange, ImportNeedsTheUsersFeeds)
{
    const QByteArray bytes = SendersExchangeFile();
    // No feeds are installed here on purpose. Without the user's collection there is nothing to
    // match against or to add to, so the import fails before it changes the list.
    FeedListInstallation receiver;
    XmlDocument document;
    ASSERT_TRUE(document.loadText(bytes));
    TFeedList list;
    EXPECT_FALSE(list.LoadFromXMLExportNode(document.documentElement()));
    EXPECT_EQ(list.Count(), 0);
}

TEST(FeedListExchange, AListWhoseFeedsAreAllMissing)
{
    QByteArray bytes;
    {
        FeedListInstallation sender;
        InstallFeeds({}, {});
        TFeedList list(QStringLiteral("Ghosts"));
        list.Add(5, TFeedInfo(1.0, 1.0));
        list.Add(-5, TFeedInfo(1.0, 1.0));
        QStringList lines;
        // Writes the export into a list of text lines without a file; joining them with line
        // breaks gives the same kind of document to parse.
        list.AsExportXML(lines, 0);
        EXPECT_TRUE(lines.contains(QStringLiteral("        <FeedID>5</FeedID>")));
        EXPECT_TRUE(lines.contains(QString())) << "the empty line before the feeds";
        bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
    }
    FeedListInstallation receiver;
    InstallFeeds({}, {});
    XmlDocument document;
    ASSERT_TRUE(document.loadText(bytes));
    // The element for the feeds is written even when it has none, and it stays empty.
    EXPECT_FALSE(document.documentElement().child("FeedCollection").first_child());
    TFeedList list;
    // Dropping every line is still a successful import: the list takes over the sent name and ends
    // up empty.
    ASSERT_TRUE(list.LoadFromXMLExportNode(document.documentElement()));
    EXPECT_EQ(list.FeedListName, QStringLiteral("Ghosts"));
    EXPECT_EQ(list.Count(), 0);
}

// The restore of the user's own export keeps the lines whose feeds no collection held, with their
// amounts, and makes no feed for them; a line whose feed came along is matched as ever.
TEST(FeedListExchange, LinesOfMissingFeedsAreKeptWhileAGuardLives)
{
    const QByteArray bytes = SendersExchangeFile();
    FeedListInstallation receiver;
    InstallFeeds({ReceiverBarley}, {ReceiverSalt});
    XmlDocument document;
    ASSERT_TRUE(document.loadText(bytes));
    TFeedList list;
    {
        // The guard works by its lifetime, so the import has to happen inside this block. Once it
        // closes, later imports drop lines without feeds again.
        const TFeedList::KeepLinesOfMissingFeeds keep;
        ASSERT_TRUE(list.LoadFromXMLExportNode(document.documentElement()));
    }
    EXPECT_FALSE(TFeedList::KeepLinesOfMissingFeeds::Active());
    ASSERT_TRUE(list.HasFeed(999)) << "the line without a feed";
    EXPECT_EQ(list.GetKilo(999), 1.0);
    EXPECT_EQ(TFeedList::GetFeed(999), nullptr);
    EXPECT_TRUE(list.HasFeed(101));
    // Five lines against the usual four: the line for 999 stays, though neither the merged nor the
    // user's collection knows such a feed. Code that walks the lines must therefore expect a null
    // feed.
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(Nutrition().FeedSystem.GUserFeedCollection->GetFeed(999), nullptr);
}

TEST(FeedListExchange, TheImportTellsTheProblemsOfTheSentFeeds)
{
    FeedListInstallation receiver;
    InstallFeeds({}, {ReceiverSalt});
    XmlDocument document;
    // The dry matter is the word "dry", which is no number. The feed is still created and the line
    // kept, while the message tells the user that a field was not read.
    ASSERT_TRUE(document.loadText("<FeedListExport><FeedList><Name>U0dGNQ==</Name><FeedInfoList><FeedInfo>"
                                  "<FeedID>-8</FeedID><Kilo>2</Kilo><Price>1</Price></FeedInfo></FeedInfoList>"
                                  "</FeedList><FeedCollection><Feed><FeedName>Oats</FeedName><DryMatter>dry</DryMatter>"
                                  "<VarnokID>-8</VarnokID></Feed></FeedCollection></FeedListExport>"));
    TFeedList list;
    ASSERT_TRUE(list.LoadFromXMLExportNode(document.documentElement()));
    EXPECT_EQ(list.FeedListName, QStringLiteral("SGF5"));
    EXPECT_EQ(list.Count(), 1) << "the feed is read with its damaged field defaulted";
    ASSERT_FALSE(receiver.test.prompter.messages().empty());
    EXPECT_TRUE(receiver.test.prompter.messages().front().startsWith(
        QStringLiteral("ErrorTxt Loading FeedListExportList FeedList\r\n")));
}

TEST(FeedListExchange, FilesThatAreNoExchangeFilesAreRejected)
{
    FeedListInstallation receiver;
    ASSERT_TRUE(UseShippedTranslation(receiver.test.context));
    // The user's collection exists, though empty, so the refusals below come from the files and
    // not from missing feeds.
    InstallFeeds({}, {});
    const QString folder = TPreferences::ExportImportFolder();
    // The three files fail in different ways: a wrong root element, XML that is cut off, and the
    // right root without a list in it.
    const QString plainList = WriteFile(folder + QStringLiteral("list.xml"), "<FeedList><Name>SGF5</Name></FeedList>");
    const QString damaged = WriteFile(folder + QStringLiteral("damaged.xml"), "<FeedListExport><FeedList>");
    const QString listless =
        WriteFile(folder + QStringLiteral("listless.xml"), "<FeedListExport><FeedCollection/></FeedListExport>");
    TFeedList list(QStringLiteral("Kept"));
    list.Add(1, TFeedInfo());

    // Messages pile up over the calls, so each check looks at the last one. The damaged file's
    // message goes on after a blank line, whereas the other two end with the file name.
    EXPECT_FALSE(list.ImportFromXMLExportFile(plainList));
    EXPECT_EQ(receiver.test.prompter.messages().back(), QStringLiteral("Could not load xml-file\r\n") + plainList);
    EXPECT_FALSE(list.ImportFromXMLExportFile(damaged));
    EXPECT_TRUE(receiver.test.prompter.messages().back().startsWith(QStringLiteral("Could not load xml-file\r\n")
                                                                    + damaged + QStringLiteral("\r\n\r\n")));
    EXPECT_FALSE(list.ImportFromXMLExportFile(listless));
    EXPECT_EQ(receiver.test.prompter.messages().back(), QStringLiteral("Could not load xml-file\r\n") + listless);
    // A refused file must leave the list as it was, with its name and its line.
    EXPECT_EQ(list.FeedListName, QStringLiteral("Kept"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(TFeedList::IsXMLExportFile(plainList));
    EXPECT_FALSE(TFeedList::IsXMLExportFile(damaged));
}

TEST(FeedListExchange, ReadingWithoutMatching)
{
    const QByteArray bytes = SendersExchangeFile();
    FeedListInstallation receiver;
    const QString fileName = WriteFile(TPreferences::ExportImportFolder() + QStringLiteral("received.xml"), bytes);
    TFeedList list;
    TFeedCollection feeds;
    // This form fills a collection given by the caller and needs no installed feeds. Nothing is
    // renumbered or dropped: the lines keep the sender's IDs, and the line for 999 stays, giving 5
    // lines and 4 feeds.
    ASSERT_TRUE(list.ImportFromXMLExportFile(fileName, feeds));
    EXPECT_EQ(list.Count(), 5);
    EXPECT_TRUE(list.HasFeed(-1));
    EXPECT_EQ(feeds.Count(), 4);
    EXPECT_TRUE(feeds.HasFeed(-2));
    EXPECT_TRUE(receiver.test.prompter.messages().empty());

    // An element without its list, and one whose feed has a damaged field, are told.
    const QString error = QStringLiteral("ErrorTxt Loading FeedListExportList FeedList");
    XmlDocument document;
    ASSERT_TRUE(document.loadText("<FeedListExport><FeedCollection/></FeedListExport>"));
    TFeedList none(QStringLiteral("None"));
    // A missing list is a failure and is told with the bare heading. The damaged field further
    // down still returns true, and there the heading is followed by the details.
    EXPECT_FALSE(none.LoadFromXMLExportNodeToFeedCollection(document.documentElement(), feeds));
    EXPECT_EQ(receiver.test.prompter.messages().back(), error);
    ASSERT_TRUE(
        document.loadText("<FeedListExport><FeedList><Name>U0dGNQ==</Name></FeedList><FeedCollection>"
                          "<Feed><FeedName>Oats</FeedName><DryMatter>dry</DryMatter><VarnokID>8</VarnokID></Feed>"
                          "</FeedCollection></FeedListExport>"));
    TFeedList damaged;
    EXPECT_TRUE(damaged.LoadFromXMLExportNodeToFeedCollection(document.documentElement(), feeds));
    EXPECT_EQ(damaged.FeedListName, QStringLiteral("SGF5"));
    EXPECT_TRUE(feeds.HasFeed(8)) << "the feed is read with its damaged field defaulted";
    EXPECT_TRUE(receiver.test.prompter.messages().back().startsWith(error + QStringLiteral("\r\n")));
    EXPECT_EQ(receiver.test.prompter.messages().size(), 2u);
}

TEST(FeedListExchange, LaboratoryAnalysisFilesAreRecognised)
{
    FeedListInstallation installation;
    ASSERT_TRUE(UseShippedTranslation(installation.test.context));
    const QString folder = TPreferences::TempFolder();
    // The recognised file begins with an XML declaration and a line break, so the check must cope
    // with both before the root element.
    EXPECT_TRUE(TFeedList::IsValidVandrelXMLFile(WriteFile(
        folder + QStringLiteral("a.xml"), "<?xml version=\"1.0\"?>\n<Dumea_FeedAnalysis>\n</Dumea_FeedAnalysis>")));
    // Another kind of file is a plain no without any message; only a file that cannot be opened is
    // told to the user.
    EXPECT_FALSE(TFeedList::IsValidVandrelXMLFile(
        WriteFile(folder + QStringLiteral("b.xml"), "<eurofins_feedanalysis></eurofins_feedanalysis>")));
    EXPECT_TRUE(installation.test.prompter.messages().empty());
    EXPECT_FALSE(TFeedList::IsValidVandrelXMLFile(folder + QStringLiteral("absent.xml")));
    EXPECT_EQ(installation.test.prompter.messages().back(),
              QStringLiteral("Cannot open feed analysis file\r\n\r\n") + folder + QStringLiteral("absent.xml"));
}

TEST(FeedListExchange, ACompatibleFeedBehindAnotherOfTheSameNameIsFound)
{
    const QByteArray bytes = SendersExchangeFile();
    FeedListInstallation receiver;
    // The sender's pellets (-1) match the receiver's -2, not the first "Pellets" (-3).
    FeedEntry matching = SenderPellets;
    // In the sender's file -2 is the salt lick, so equal numbers must not count as a match either.
    // The amount of 2.0 below belongs to the pellets; the salt lick would have brought 0.1.
    matching.ID = -2;
    // The feed -3 has the right name but a dry matter of 80 instead of 90. The search must go on
    // after such a near match, or the pellets would be added as a needless new feed.
    InstallFeeds({ReceiverBarley}, {ReceiverPellets, matching, ReceiverSalt});
    XmlDocument document;
    ASSERT_TRUE(document.loadText(bytes));
    TFeedList list;
    ASSERT_TRUE(list.LoadFromXMLExportNode(document.documentElement()));
    EXPECT_TRUE(list.HasFeed(-2));
    EXPECT_EQ(list.GetKilo(-2), 2.0);
    EXPECT_FALSE(list.HasFeed(-3));
}

// A feed new to the receiver keeps the sender's number where that is free (at or a little below
// the receiver's first free number); the others take numbers below those, in the sender's order.
TEST(FeedListExchange, NewFeedsKeepTheSendersNumbersWhereTheyAreFreeAndTheirOrderElse)
{
    const FeedEntry hay{-1, "Own hay", TFeedType::hay, 47, 86.0, {{"Calcium", 4.0}}};
    FeedEntry hayAtThree = hay;
    hayAtThree.ID = -3;
    const FeedEntry farPellets{-2000000000, "Pellets", TFeedType::concentrate,
                               47,          90.0,      {{"Calcium", 12.0}, {"Selenium", 0.3}}};
    const FeedEntry laterSalt{-4, "Salt lick", TFeedType::vitminmix, 44, 99.0, {{"Calcium", 2.0}, {"Selenium", 1.0}}};
    struct Case
    {
        const char *what;
        std::vector<FeedEntry> sent;
        std::vector<FeedEntry> receivers;
        std::map<std::string, int> expected;
    } const cases[] = {
        {"fresh receiver", {SenderPellets, SenderSalt}, {}, {{"Pellets", -1}, {"Salt lick", -2}}},
        {"numbers taken",
         {SenderPellets, SenderSalt},
         {hayAtThree},
         {{"Own hay", -3}, {"Pellets", -4}, {"Salt lick", -5}}},
        {"one taken, one free",
         {SenderPellets, laterSalt},
         {hay},
         {{"Own hay", -1}, {"Pellets", -5}, {"Salt lick", -4}}},
        {"far beyond", {farPellets, SenderSalt}, {}, {{"Pellets", -3}, {"Salt lick", -2}}},
    };
    for (const Case &c : cases) {
        // Filled by the sender and read after its installation has ended, so it is declared
        // outside the inner block.
        QStringList element;
        {
            FeedListInstallation sender;
            InstallFeeds({}, c.sent);
            TFeedList list(QStringLiteral("Sent"));
            for (const FeedEntry &feed : c.sent)
                list.Add(feed.ID, TFeedInfo(1.0, 1.0));
            list.AsExportXML(element, 0);
        }
        FeedListInstallation receiver;
        InstallFeeds({}, c.receivers);
        XmlDocument document;
        ASSERT_TRUE(document.loadText(element.join(QStringLiteral("\r\n")).toUtf8())) << c.what;
        TFeedList received;
        ASSERT_TRUE(received.LoadFromXMLExportNode(document.documentElement())) << c.what;
        // Collects the resulting number by feed name, so one comparison covers the receiver's old
        // feeds and the new ones, and an extra feed of another name would show as well.
        std::map<std::string, int> IDs;
        for (const auto &[ID, feed] : Nutrition().FeedSystem.GUserFeedCollection->Feeds()) {
            IDs.emplace(feed->FeedName.toStdString(), ID);
            // The key in the collection and the number stored in the feed must change together
            // when a feed is renumbered; otherwise the two ways of identifying it would disagree.
            EXPECT_EQ(feed->VarnokID, ID) << c.what;
        }
        EXPECT_EQ(IDs, c.expected) << c.what;
        EXPECT_EQ(received.Count(), int(c.sent.size())) << c.what;
    }
}
