/*
 * Checks how feeds turn into semicolon-separated text and back. One sample feed supplies the
 * expected data line, which is compared as text, read into an empty feed and found again at the
 * end of an exported file. The reading tests pass a header line and a data line to
 * LoadFromStandardCSV, then compare the fields of the feed and the list of problems it returns. A
 * bad value is expected to cost its own column, while the other columns are still read. The last
 * test covers the quoting and splitting of fields without a feed.
 */
#include "feeds_test_support.h"

#include "energy_protein_objects.h"
#include "nutrition/brands.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_csv_fields.h"
#include "nutrition/outside_feed_texts.h"
#include "support/shipped_translation.h"

namespace {
// The 17 column names in export order. The same text serves as the expected first header line and
// as the header when a data line is read back, so a changed column must also be changed in the
// units line and the sample data line.
const QString Header = QStringLiteral(
    "FeedName;Brand;Distribution;Origin;FeedType;FeedURL;FeedNo;V_ID;Carotene;DryMatter;Energy;Protein;Calcium;Sodium;"
    "Selenium;Biotin;UserText");

class FeedCSVTest : public FeedsTest
{
protected:
    FeedCSVTest()
    {
        // The MJ/kg unit expected in the Energy column goes with the digestible energy chosen
        // here.
        useNutrients(DigestibleEnergyMJ, CrudeProtein);
        // A data line carries the brand's name but not its number, so the brand must be registered
        // for reading to get from "Oats & Co" back to ID 12.
        brands.AddBrand(12, std::make_unique<TBrand>(12, QStringLiteral("Oats & Co")));
    }

    // The separator in the name and the quotes in the user text force both fields to be quoted on
    // export. Two nutrients are set; the other four nutrient columns have no value of their own.
    TFeed oats() const
    {
        TFeed feed;
        feed.FeedName = QStringLiteral("Oats; rolled");
        feed.BrandName = QStringLiteral("Oats & Co");
        feed.BrandID = 12;
        feed.FeedSource = TFeedSource::guaranty;
        feed.Origin = 44;
        feed.FeedType = TFeedType::grain;
        feed.FeedUrl = QStringLiteral("https://oats.example/");
        feed.FeedTemplate = TFeedTemplate::TemplateFeed_HayEarlyCut;
        feed.VarnokID = 101;
        feed.CarotenRich = true;
        feed.DryMatter = 87.5;
        feed.UserText = QStringLiteral("Say \"oats\"");
        feed.AddNutrient(TNutrient(QStringLiteral("Energy"), TNutrientSource::nsAnalysed, 12.5));
        feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 1.25));
        return feed;
    }

    TBrands brands;
};
} // namespace

TEST_F(FeedCSVTest, HeaderLinesNameTheColumnsAndTheirUnits)
{
    // The stale entry shows that the call replaces the list's content: two lines are expected
    // afterwards, not three.
    QStringList lines{QStringLiteral("old")};
    TFeed::CSV_ExcelFeedHeaders(lines, true);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0), Header);
    // Nine separators skip the columns from FeedName to Carotene, so the first unit stands under
    // DryMatter. UserText has no unit, which leaves the line ending in a separator.
    EXPECT_EQ(lines.at(1),
              QStringLiteral("VALUES PER KG DM ->;;;;;;;;;g/kg;MJ/kg DM;g/kg DM;g/kg DM;g/kg DM;mg/kg DM;mg/kg DM;"));
    TFeed::CSV_ExcelFeedHeaders(lines, false);
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("VALUES PER KG FEED ->;;;;;;;;;g/kg;MJ/kg Feed;g/kg Feed;")));
}

TEST_F(FeedCSVTest, ADataLineReadsBackIntoTheSameFeed)
{
    const QString line = oats().FeedAsCSV();
    // Dry matter is held as a percentage but written in g/kg, so 87.5 becomes 875.0. The template
    // is written as a number, 100, under FeedNo, and nutrients the feed lacks are written as 0.00.
    EXPECT_EQ(line,
              QStringLiteral("\"Oats; rolled\";Oats & Co;Guaranty;44;Grain;https://oats.example/;100;101;True;875.0;"
                             "12.50;0.00;1.25;0.00;0.00;0.00;\"Say \"\"oats\"\"\";"));
    TFeed back;
    // The data line ends in a separator and so has one empty field more than the header has names;
    // that must not count as a problem.
    EXPECT_TRUE(back.LoadFromStandardCSV(Header, line, true, brands).isEmpty());
    EXPECT_EQ(back.FeedName, QStringLiteral("Oats; rolled"));
    EXPECT_EQ(back.BrandID, 12);
    EXPECT_EQ(back.BrandName, QStringLiteral("Oats & Co"));
    EXPECT_EQ(back.FeedType, TFeedType::grain);
    EXPECT_EQ(back.FeedTemplate, TFeedTemplate::TemplateFeed_HayEarlyCut);
    EXPECT_EQ(back.VarnokID, 101);
    EXPECT_TRUE(back.CarotenRich);
    EXPECT_DOUBLE_EQ(back.DryMatter, 87.5);
    EXPECT_EQ(back.UserText, QStringLiteral("Say \"oats\""));
    EXPECT_DOUBLE_EQ(back.GetStoredValue(QStringLiteral("Energy")), 12.5);
    EXPECT_DOUBLE_EQ(back.GetStoredValue(QStringLiteral("Calcium")), 1.25);
    // Six, although the sample feed has two: a column holding 0.00 is read as a nutrient with the
    // value 0.
    EXPECT_EQ(back.NutrientCount(), 6);
    EXPECT_EQ(back.LastUpDated, Today());
}

TEST_F(FeedCSVTest, NumbersAreReadLeniently)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    // A comma or a point serves as the decimal sign, but both together give no number. Minus
    // signs, letters and spaces are dropped, so "-3" gives 3 and "2e3" joins its digits to 23.
    const Case table[] = {{"1,25", 1.25}, {"1.234,5", 0}, {"-3", 3}, {" 7.5 g ", 7.5}, {"abc", 0}, {"2e3", 23}};
    for (const Case &c : table) {
        // A new feed for each case keeps one case's calcium from standing in for the next.
        TFeed feed;
        feed.LoadFromStandardCSV(QStringLiteral("Calcium"), QLatin1String(c.text), true, brands);
        EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), c.expected) << c.text;
    }
}

// A value no feed holds, and a text that holds no number, is told with its column and left out:
// the dry matter reads as 0, the nutrient is not added.
TEST_F(FeedCSVTest, AValueNoFeedHoldsIsToldAndLeftOut)
{
    // The expected problems are compared by their wording, so the translation has to be in place
    // before the line is read.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // 400 digits are far beyond the largest double, about 1.8e308.
    const QString huge(400, u'9');
    TFeed feed;
    const QStringList problems =
        feed.LoadFromStandardCSV(QStringLiteral("FeedName;DryMatter;Calcium;Sodium;Selenium"),
                                 QStringLiteral("Hay;2000;") + huge + QStringLiteral(";abc;2"), true, brands);
    EXPECT_EQ(feed.FeedName, QStringLiteral("Hay"));
    EXPECT_EQ(feed.DryMatter, 0);
    EXPECT_FALSE(feed.HasNutrient(QStringLiteral("Calcium")));
    EXPECT_FALSE(feed.HasNutrient(QStringLiteral("Sodium")));
    // The column after three rejected ones is still read.
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Selenium")), 2);
    ASSERT_EQ(problems.size(), 3) << problems.join(u'\n').toStdString();
    EXPECT_EQ(problems.at(0), QStringLiteral("DryMatter: \"2000\" is not 0 or a number from 0.1 to 1000"));
    EXPECT_TRUE(problems.at(1).startsWith(QStringLiteral("Calcium: \"999"))) << problems.at(1).toStdString();
    EXPECT_TRUE(problems.at(2).startsWith(QStringLiteral("Sodium: \"abc\""))) << problems.at(2).toStdString();
}

// A country code or web-service number that is no whole number within its range is told and left.
TEST_F(FeedCSVTest, AWholeNumberOutOfItsRangeIsToldAndLeftOut)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    // 2147483647 fits a 32-bit int, yet is refused as an origin, so the accepted range is narrower
    // than the type. Unlike in nutrient values, a minus sign is not dropped here: "-47" is refused
    // rather than read as 47.
    const struct
    {
        const char *origin;
        const char *varnokID;
        int readOrigin;
        int readVarnokID;
        const char *told; // empty for nothing told
    } cases[] = {
        {"47", "1234", 47, 1234, ""},
        {"-47", "1234", 44, 1234, "Origin: \"-47\""},
        {"2147483647", "1234", 44, 1234, "Origin: \"2147483647\""},
        {"47", "-5", 47, 0, "V_ID: \"-5\""},
        {"47", "99999999999", 47, 0, "V_ID: \"99999999999\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.origin) + " " + c.varnokID);
        TFeed feed;
        // Starting from 44 tells an origin left untouched from one reset to 0; V_ID has no preset
        // and stays at 0 when refused.
        feed.Origin = 44;
        const QStringList problems = feed.LoadFromStandardCSV(
            QStringLiteral("FeedName;Origin;V_ID;Calcium"),
            QStringLiteral("Hay;%1;%2;4").arg(QLatin1String(c.origin), QLatin1String(c.varnokID)), true, brands);
        EXPECT_EQ(feed.Origin, c.readOrigin);
        EXPECT_EQ(feed.VarnokID, c.readVarnokID);
        EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 4);
        if (*c.told) {
            ASSERT_EQ(problems.size(), 1);
            EXPECT_TRUE(problems.first().startsWith(QLatin1String(c.told))) << problems.first().toStdString();
        } else {
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        }
    }
}

TEST_F(FeedCSVTest, ColumnsPairByPosition)
{
    TFeed feed;
    // Six names face four fields. The names left without a field, V_ID and the second Sodium, are
    // passed over silently, so "Norway" as an origin gives the single problem.
    const QStringList problems = feed.LoadFromStandardCSV(QStringLiteral("FeedName;Sodium ;Origin;Calcium;V_ID;Sodium"),
                                                          QStringLiteral("Hay;3;Norway;4"), true, brands);
    EXPECT_EQ(feed.FeedName, QStringLiteral("Hay"));
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Sodium")),
                     3); // "Sodium " is Sodium; the second column does not count
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 4);
    EXPECT_EQ(feed.VarnokID, 0); // no V_ID field in the data line
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().startsWith(QStringLiteral("Origin")));
}

TEST_F(FeedCSVTest, AnOverLongNameAndDescriptionAreCutAndSaidSo)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const QChar ellipsis(0x2026);
    // A text of exactly the maximum length stays whole. A longer one keeps one character less than
    // the maximum and gains an ellipsis, so the result again has the maximum length. When both
    // texts are cut, a single problem covers them.
    const struct
    {
        QString name, userText;
        QString expectedName, expectedUserText;
        int problems;
    } cases[] = {
        {QString(FeedNameMaxLength, u'N'), QString(FeedDescriptionMaxLength, u'D'), QString(FeedNameMaxLength, u'N'),
         QString(FeedDescriptionMaxLength, u'D'), 0},
        {QString(50000, u'N'), QStringLiteral("Fine"), QString(FeedNameMaxLength - 1, u'N') + ellipsis,
         QStringLiteral("Fine"), 1},
        {QStringLiteral("Hay"), QString(50000, u'D'), QStringLiteral("Hay"),
         QString(FeedDescriptionMaxLength - 1, u'D') + ellipsis, 1},
        {QString(50000, u'N'), QString(50000, u'D'), QString(FeedNameMaxLength - 1, u'N') + ellipsis,
         QString(FeedDescriptionMaxLength - 1, u'D') + ellipsis, 1},
    };
    for (const auto &c : cases) {
        TFeed feed;
        const QStringList problems =
            feed.LoadFromStandardCSV(QStringLiteral("FeedName;UserText"), c.name + u';' + c.userText, true, brands);
        EXPECT_EQ(feed.FeedName, c.expectedName);
        EXPECT_EQ(feed.UserText, c.expectedUserText);
        ASSERT_EQ(problems.size(), c.problems) << c.name.size() << " " << c.userText.size();
        if (c.problems > 0) {
            EXPECT_TRUE(problems.first().contains(QStringLiteral("shortened"))) << problems.first().toStdString();
        }
    }
}

TEST_F(FeedCSVTest, ValuesPerKgFeedArePutPerKgDryMatter)
{
    TFeed feed;
    // With false the amounts count per kg of feed, so they are divided by the dry matter share.
    // 500 g/kg is 50 percent, which turns calcium 2 into 2 / 0.5 = 4 and selenium 0.25 into 0.5.
    feed.LoadFromStandardCSV(QStringLiteral("DryMatter;Calcium;Selenium"), QStringLiteral("500.0;2;0.25"), false,
                             brands);
    EXPECT_DOUBLE_EQ(feed.DryMatter, 50);
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 4);
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Selenium")), 0.5);
}

TEST_F(FeedCSVTest, TheCollectionExportHasTheHeadersAndOneLinePerFeed)
{
    TFeedCollection collection;
    collection.AddFeed(101, std::make_shared<TFeed>(oats()));
    const QString path = root.filePath(QStringLiteral("feeds.csv"));
    ASSERT_TRUE(collection.SaveAsCSVFile(path, true));
    const QByteArray bytes = root.read(QStringLiteral("feeds.csv"));
    // The file opens with the UTF-8 byte order mark and its lines end in CRLF, the last one
    // included.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF" + Header.toUtf8() + "\r\nVALUES PER KG DM ->"));
    EXPECT_TRUE(bytes.endsWith(oats().FeedAsCSV().toUtf8() + "\r\n"));
}

TEST(CSVFields, QuotedFieldsKeepTheirSeparators)
{
    EXPECT_EQ(CSVField(QStringLiteral("plain")), QStringLiteral("plain"));
    EXPECT_EQ(CSVField(QStringLiteral("a;b")), QStringLiteral("\"a;b\""));
    // Doubled quotes inside a quoted field become one quote. Two separators in a row, and one at
    // the end of the line, each give an empty field, which makes five fields here.
    EXPECT_EQ(SplitCSVLine(QStringLiteral("a;\"b;\"\"c\"\"\";;d;")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b;\"c\""), QString(), QStringLiteral("d"), QString()}));
    EXPECT_EQ(SplitCSVLine(QStringLiteral("x")), QStringList{QStringLiteral("x")});
}
