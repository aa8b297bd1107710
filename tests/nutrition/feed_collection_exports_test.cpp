/*
 * Checks the exports of a feed collection against exact lines, bytes and file names. The fixture
 * fills a collection with two feeds, a fully described hay under -5 and a nearly empty oats under
 * 123, and each test exports it in one form: item lines, one V3 file, one file per feed, or a
 * template list. Output follows the feed IDs, so hay comes before oats. The tests with messages
 * load the shipped translation first, as they compare the translated words.
 */
#include "feeds_test_support.h"

#include "foundation/preferences.h"
#include "nutrition/feed_collection.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"

namespace {
// Fills the fields the item form writes. The ampersands and angle brackets are there to show that
// the export escapes names, user texts and links.
std::shared_ptr<TFeed> hay()
{
    auto feed = std::make_shared<TFeed>();
    feed->VarnokID = -5;
    feed->FeedName = QStringLiteral("Hay & oats");
    feed->BrandID = 12;
    feed->Origin = 47;
    feed->FeedSource = TFeedSource::ownersource;
    feed->FeedType = TFeedType::hay;
    feed->DryMatter = 85.5;
    feed->FeedTemplate = TFeedTemplate::TemplateFeed_HayEarlyCut;
    feed->CarotenRich = true;
    feed->UserText = QStringLiteral("cut <late>");
    feed->FeedUrl = QStringLiteral("https://hay.example/?a=1&b=2");
    feed->LastUpDated = EncodeDateTime(2022, 3, 7, 14, 5, 0, 0);
    // This text must not reach the item form, which writes XXDocumentationXX in its place.
    feed->Documentation = QStringLiteral("laboratory text");
    feed->AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsTemplated, 4.25));
    return feed;
}

// Leaves all but the ID and the name at their defaults. It also serves as the pattern for further
// feeds, which copy it and get another name.
std::shared_ptr<TFeed> oats()
{
    auto feed = std::make_shared<TFeed>();
    feed->VarnokID = 123;
    feed->FeedName = QStringLiteral("Oats");
    return feed;
}

class FeedCollectionExportsTest : public FeedsTest
{
protected:
    FeedCollectionExportsTest()
    {
        collection.AddFeed(-5, hay());
        collection.AddFeed(123, oats());
    }

    // Numbers are expected with a decimal point, such as 85.50, whatever the locale of the
    // machine.
    ScopedLocale locale{QLocale::c()};
    TFeedCollection collection;
};

// The date is a count of days since 30 December 1899: 7 March 2022 is day 44627, and 14:05 is 845
// of 1440 minutes, or 0.5868056. Enumerations appear as their ordinals. Dry matter has two
// decimals and a nutrient value three.
const QStringList HayItemLines = {
    QStringLiteral("    <Item>"),
    QStringLiteral("      <FeedName>Hay &amp; oats</FeedName>"),
    QStringLiteral("      <BrandID>12</BrandID>"),
    QStringLiteral("      <Origin>47</Origin>"),
    QStringLiteral("      <FeedSource>2</FeedSource>"),
    QStringLiteral("      <FeedType>2</FeedType>"),
    QStringLiteral("      <DryMatter>85.50</DryMatter>"),
    QStringLiteral("      <FeedTemplate>1</FeedTemplate>"),
    QStringLiteral("      <IsCarotenRich>True</IsCarotenRich>"),
    QStringLiteral("      <UserText>cut &lt;late&gt;</UserText>"),
    QStringLiteral("      <FeedURL>https://hay.example/?a=1&amp;b=2</FeedURL>"),
    QStringLiteral("      <LastUpdated>44627.5868056</LastUpdated>"),
    QStringLiteral("      <VarnokID>-5</VarnokID>"),
    QStringLiteral("      <Documentation>XXDocumentationXX</Documentation>"),
    QStringLiteral("      <Nutrients>"),
    QStringLiteral("        <Item>"),
    QStringLiteral("          <Name>Calcium</Name>"),
    QStringLiteral("          <Value>4.250</Value>"),
    QStringLiteral("          <NutrientSource>1</NutrientSource>"),
    QStringLiteral("        </Item>"),
    QStringLiteral("      </Nutrients>"),
    QStringLiteral("    </Item>"),
};
} // namespace

TEST_F(FeedCollectionExportsTest, TheItemFormOfAFeedWritesOrdinalsAndTheDateAsANumber)
{
    // The line already in the list must survive, as the export appends. The 4 is the number of
    // blanks before the outer Item.
    QStringList lines{QStringLiteral("before")};
    collection.GetFeed(-5)->FeedAsTVandrelXMLObjectXML(lines, 4);
    EXPECT_EQ(lines, QStringList{QStringLiteral("before")} + HayItemLines);
}

TEST_F(FeedCollectionExportsTest, TheV3ExportGoesToTheTemporaryFolderOfTheCountry)
{
    collection.SetCollFileName(QStringLiteral("/data/Feeds/44/UserFeedCollection.xml"));
    collection.SetLastUpdated(EncodeDateTime(2023, 11, 2, 8, 30, 0, 0));
    ASSERT_TRUE(collection.SaveAsTVandrelXMLObjectXML());

    const QString fileName = QStringLiteral("FeedCollectionV3_%1.xml").arg(TPreferences::ActiveCountry());
    EXPECT_EQ(TFeedCollection::TVandrelXMLObjectFileName(), TPreferences::TempFolder() + fileName);
    QStringList expected{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral("<FeedCollection>"),
        QStringLiteral("  <CollFileName>/data/Feeds/44/UserFeedCollection.xml</CollFileName>"),
        QStringLiteral("  <DateTimeStamp>02/11/2023/08/30</DateTimeStamp>"),
        QStringLiteral("  <Feeds>"),
    };
    expected << HayItemLines;
    expected << QStringLiteral("    <Item>") << QStringLiteral("      <FeedName>Oats</FeedName>");
    const QByteArray written = root.read(temp(fileName));
    // The file starts with the three bytes of the UTF-8 mark, which mid(3) then drops so that the
    // first line compares cleanly.
    ASSERT_TRUE(written.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(written.mid(3)).split(QStringLiteral("\r\n"));
    // Only the first two lines of the oats item are spelled out, so the file must be longer than
    // the expected start. This also guards the calls of mid below.
    ASSERT_GT(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    // The empty last string shows that the file ends with a line break.
    EXPECT_EQ(lines.mid(lines.size() - 4),
              (QStringList{QStringLiteral("    </Item>"), QStringLiteral("  </Feeds>"),
                           QStringLiteral("</FeedCollection>"), QString()}));
}

TEST_F(FeedCollectionExportsTest, EveryFeedGetsAFileOfItsOwnNamedAfterIt)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    collection.AddFeed(7, std::make_shared<TFeed>(*oats()));
    // A name that would lead out of the folder. Dots and slashes become underscores, which gives
    // ___Oats_mix; taken as a path it would reach Oats/mix.xml beside Export, as the last check
    // rules out.
    collection.GetFeed(7)->FeedName = QStringLiteral("../Oats/mix");
    const QString folder = root.filePath(QStringLiteral("Export")) + QLatin1Char('/');
    QDir().mkpath(folder);

    EXPECT_EQ(collection.WriteIndividualXMLFeedFiles(folder), 3);

    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages().front(), QStringLiteral("3 files saved in ") + folder);
    const QByteArray hayFile = root.read(QStringLiteral("Export/Hay _ oats.xml"));
    EXPECT_TRUE(hayFile.startsWith("\xEF\xBB\xBF<Feed>\r\n  <FeedName>Hay &amp; oats</FeedName>\r\n"));
    EXPECT_TRUE(root.exists(QStringLiteral("Export/Oats.xml")));
    EXPECT_TRUE(root.exists(QStringLiteral("Export/___Oats_mix.xml"))); // the third name stays inside the folder
    EXPECT_FALSE(root.exists(QStringLiteral("Oats/mix.xml")));
}

// Names count as alike without regard to case, since some file systems would put "oats" and "Oats"
// into one file. The later one gets " (2)". The question mark of "Oats?" becomes an underscore, so
// that name is free.
TEST_F(FeedCollectionExportsTest, FeedsOfAlikeOrVeryLongNamesGetFilesOfTheirOwn)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString longName = QString(300, QLatin1Char('x'));
    const std::pair<int, QString> feeds[] = {{7, QStringLiteral("oats")},
                                             {8, QStringLiteral("Oats?")},
                                             {9, longName + QLatin1Char('1')},
                                             {10, longName + QLatin1Char('2')}};
    for (const auto &[id, name] : feeds) {
        collection.AddFeed(id, std::make_shared<TFeed>(*oats()));
        collection.GetFeed(id)->FeedName = name;
    }
    const QString folder = root.filePath(QStringLiteral("Export")) + QLatin1Char('/');
    QDir().mkpath(folder);

    EXPECT_EQ(collection.WriteIndividualXMLFeedFiles(folder), 6);

    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 6) << "no file written over another";
    EXPECT_EQ(test.prompter.messages().front(), QStringLiteral("6 files saved in ") + folder);
    // In the order of the feed IDs: "oats" (7) comes before "Oats" (123).
    EXPECT_TRUE(root.exists(QStringLiteral("Export/oats.xml")));
    EXPECT_TRUE(root.exists(QStringLiteral("Export/Oats (2).xml")));
    EXPECT_TRUE(root.exists(QStringLiteral("Export/Oats_.xml")));
    // Names are cut so that the file name has 255 characters: 251 + 4 for ".xml". The cut removes
    // the digit that told the two feeds apart, so the second needs " (2)" and keeps only 247 + 4 +
    // 4.
    EXPECT_TRUE(root.exists(QStringLiteral("Export/") + QString(251, QLatin1Char('x')) + QStringLiteral(".xml")));
    EXPECT_TRUE(root.exists(QStringLiteral("Export/") + QString(247, QLatin1Char('x')) + QStringLiteral(" (2).xml")));
}

TEST_F(FeedCollectionExportsTest, AFeedFileThatCannotBeWrittenIsNamedInTheMessage)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QString folder = root.filePath(QStringLiteral("Export")) + QLatin1Char('/');
    // A folder in the place of one feed's file.
    QDir().mkpath(folder + QStringLiteral("Oats.xml"));

    // Only files really written are counted. The failure on Oats does not stop the export, and
    // both outcomes share one message.
    EXPECT_EQ(collection.WriteIndividualXMLFeedFiles(folder), 1);

    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages().front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("1 files saved in ") + folder
                                   + QStringLiteral("\r\n\r\n1 files could not be saved:\r\n")));
    EXPECT_TRUE(message.contains(folder + QStringLiteral("Oats.xml")));
    EXPECT_TRUE(root.exists(QStringLiteral("Export/Hay _ oats.xml")));
}

// The ID is padded to six characters with the sign included. The template is added only for a feed
// that has one, so the oats line ends after the name.
TEST_F(FeedCollectionExportsTest, TheTemplateTestListsIDsNamesAndTemplates)
{
    QStringList lines;
    collection.TestGetFeedTemplates(lines);
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("-00005  Hay & oats ---TemplateFeed_HayEarlyCut"),
                           QStringLiteral("000123  Oats")}));
}
