/*
 * Checks reading a Feed element into a TFeed and writing it back. Most tests take the text of
 * OatsFeed.xml, exchange one line through fixtureWith and load the result. LoadFeedFromXMLNode
 * returns a list of problems instead of failing: a damaged field gets its default or is dropped
 * and the rest is still read, so one damaged line gives one entry. Loading from a file tells the
 * user of problems through the prompter, and returns false when the file is absent or holds no
 * Feed.
 */
#include "feeds_test_support.h"

#include "foundation/date_text.h"
#include "foundation/xml_reader.h"
#include "nutrition/brands.h"
#include "nutrition/feed.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"

#include <algorithm>
#include <vector>

namespace {
class FeedXmlTest : public FeedsTest
{
protected:
    FeedXmlTest() { brands.AddBrand(12, std::make_unique<TBrand>(12, QStringLiteral("Oats & Co"))); }

    // Reads a Feed element given as text into the feed.
    QStringList read(TFeed &feed, const QByteArray &text)
    {
        XmlDocument document;
        // EXPECT rather than ASSERT, because the ASSERT macros of GoogleTest work just in
        // functions returning void. The same holds in fixtureWith.
        EXPECT_TRUE(document.loadText(text)) << document.errorMessage().toStdString();
        return feed.LoadFeedFromXMLNode(document.documentElement(), brands);
    }

    // A Feed element with one child replaced (or removed, when replacement is empty).
    static QByteArray fixtureWith(const QByteArray &line, const QByteArray &replacement)
    {
        QByteArray text = FeedFixture(QStringLiteral("feed/OatsFeed.xml"));
        const qsizetype found = text.indexOf(line);
        EXPECT_GE(found, 0) << line.toStdString();
        // The search text may sit anywhere in its line, so the range is widened back to just after
        // the previous line break and on to the next. The fixture therefore has to use CR LF, and
        // the line cannot be its first.
        const qsizetype at = text.lastIndexOf("\r\n", found) + 2;
        const qsizetype end = text.indexOf("\r\n", at);
        // The line break goes with the old line and comes back just with a replacement, so a
        // removal leaves no blank line. A replacement brings its own indentation and can hold
        // several lines.
        text.replace(at, end + 2 - at, replacement.isEmpty() ? QByteArray() : replacement + "\r\n");
        return text;
    }

    TBrands brands;
};
} // namespace

TEST_F(FeedXmlTest, TheElementRoundTripsByteForByteWithEscapedTexts)
{
    const QByteArray fixture = FeedFixture(QStringLiteral("feed/OatsFeed.xml"));
    TFeed feed;
    EXPECT_TRUE(read(feed, fixture).isEmpty());

    EXPECT_EQ(feed.FeedName, QStringLiteral("Oats & barley <\"best\">"));
    EXPECT_EQ(feed.UserText, QStringLiteral("Rolled & steamed, < 5 % husk, \"soft\""));
    EXPECT_EQ(feed.FeedUrl, QStringLiteral("https://oats.example/?a=1&b=2"));
    EXPECT_EQ(feed.BrandName, QStringLiteral("Oats & Co"));
    EXPECT_EQ(feed.FeedTemplate, TFeedTemplate::TemplateFeed_Straw);
    EXPECT_EQ(feed.FeedSource, TFeedSource::publicsource);
    EXPECT_EQ(feed.FeedType, TFeedType::grain);
    EXPECT_EQ(feed.Origin, 47);
    EXPECT_DOUBLE_EQ(feed.DryMatter, 87.5);
    EXPECT_TRUE(feed.CarotenRich);
    EXPECT_EQ(feed.LastUpDated, EncodeDateTime(2021, 3, 5, 7, 45, 0, 0));
    EXPECT_EQ(feed.VarnokID, 1234);
    ASSERT_EQ(feed.NutrientCount(), 4);
    EXPECT_EQ(feed.Nutrients()[1].Name, QStringLiteral("Protein"));
    EXPECT_EQ(feed.Nutrients()[1].NutrientSource, TNutrientSource::nsTemplated);
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 12.5);

    // Equality of bytes ties the fixture to the writer: order of fields, number of decimals,
    // escaping and line breaks must change in both together.
    EXPECT_EQ(feed.ReportValuesAsXML().toUtf8(), fixture);
    QStringList lines;
    // The 2 is the indentation of the Feed element; its fields stand at 4 and the nutrients at 6.
    // FeedAsXMLString uses the same indentation and puts no line break after the last line.
    feed.FeedAsXML(lines, 2);
    EXPECT_EQ(lines.first(), QStringLiteral("  <Feed>"));
    EXPECT_EQ(lines.at(1), QStringLiteral("    <FeedName>Oats &amp; barley &lt;&quot;best&quot;&gt;</FeedName>"));
    // Index 15 depends on the number of lines before the first nutrient, so a field added to or
    // taken from the writer moves it.
    EXPECT_EQ(lines.at(15), QStringLiteral("      <Nutrient Name=\"Energy\" Value=\"11.200\" Source=\"Analysed\"/>"));
    EXPECT_EQ(feed.FeedAsXMLString(), lines.join(QStringLiteral("\r\n")));
}

TEST_F(FeedXmlTest, NumbersFollowTheLocaleAndReadBackUnderAnyLocale)
{
    TFeed feed;
    feed.DryMatter = 87.5;
    feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 12.5));
    QByteArray written;
    {
        // The locale holds for this block, so the text with decimal commas is read back below
        // under the earlier one. The reader has to accept a comma as well as the point used in the
        // fixture.
        ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
        written = feed.ReportValuesAsXML().toUtf8();
    }
    EXPECT_TRUE(written.contains("<DryMatter>87,50</DryMatter>"));
    EXPECT_TRUE(written.contains("Value=\"12,500\""));
    TFeed back;
    read(back, written);
    EXPECT_DOUBLE_EQ(back.DryMatter, 87.5);
    EXPECT_DOUBLE_EQ(back.GetStoredValue(QStringLiteral("Calcium")), 12.5);
}

TEST_F(FeedXmlTest, ADamagedFieldIsDefaultedAndTheRestIsStillRead)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *name;
        QByteArray line;
        QByteArray replacement;
        const char *problem;
        std::function<void(const TFeed &)> check;
    };
    // 2147483647 is the largest 32-bit int: it parses as a number and is refused by its range,
    // unlike Norway, which does not parse. Each refused Origin becomes 44. The BrandID row puts in
    // a second line, Brand, to show that its text is used when the id gives no brand.
    const Case table[] = {
        {"unreadable Updated", "<Updated>", "  <Updated>yesterday</Updated>", "Updated",
         [](const TFeed &f) { EXPECT_EQ(f.LastUpDated, NoDate); }},
        {"Updated of no day in the range", "<Updated>", "  <Updated>31/12/9999/00/00</Updated>",
         "Updated: \"31/12/9999/00/00\" is not a date from 01/01/1900 to 31/12/2199",
         [](const TFeed &f) { EXPECT_EQ(f.LastUpDated, NoDate); }},
        {"unreadable BrandID", "<BrandID>", "  <BrandID>twelve</BrandID>\r\n  <Brand>Kept brand</Brand>", "BrandID",
         [](const TFeed &f) {
             EXPECT_EQ(f.BrandID, -1);
             EXPECT_EQ(f.BrandName, QStringLiteral("Kept brand"));
         }},
        {"unreadable Origin", "<Origin>", "  <Origin>Norway</Origin>", "Origin",
         [](const TFeed &f) { EXPECT_EQ(f.Origin, 44); }},
        {"Origin out of range", "<Origin>", "  <Origin>2147483647</Origin>", "Origin: \"2147483647\"",
         [](const TFeed &f) { EXPECT_EQ(f.Origin, 44); }},
        {"negative Origin", "<Origin>", "  <Origin>-47</Origin>", "Origin: \"-47\"",
         [](const TFeed &f) { EXPECT_EQ(f.Origin, 44); }},
        {"no VarnokID", "<VarnokID>", "", "VarnokID", [](const TFeed &f) { EXPECT_EQ(f.VarnokID, 0); }},
        {"nutrient without Source", "Name=\"Protein\"", "    <Nutrient Name=\"Protein\" Value=\"98.000\"/>", "Source",
         [](const TFeed &f) {
             EXPECT_FALSE(f.HasNutrient(QStringLiteral("Protein")));
             EXPECT_EQ(f.NutrientCount(), 3);
         }},
    };
    for (const Case &c : table) {
        SCOPED_TRACE(c.name);
        TFeed feed;
        const QStringList problems = read(feed, fixtureWith(c.line, c.replacement));
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems.first().contains(QLatin1String(c.problem))) << problems.first().toStdString();
        c.check(feed);
        // Everything else is read.
        EXPECT_EQ(feed.FeedName, QStringLiteral("Oats & barley <\"best\">"));
        EXPECT_DOUBLE_EQ(feed.DryMatter, 87.5);
        EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 12.5);
        EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Selenium")), 0.125);
    }
}

// An Updated date missing, empty or zero is not set, without a word.
TEST_F(FeedXmlTest, AnUpdatedDateNotSetIsNoDate)
{
    // The empty string removes the line. 30/12/1899 lies before the first accepted day,
    // 01/01/1900, yet counts as not set and is not reported, unlike 31/12/9999 in the test above.
    for (const char *line : {"", "  <Updated></Updated>", "  <Updated>00/00/0000/00/00</Updated>",
                             "  <Updated>30/12/1899/00/00</Updated>"}) {
        SCOPED_TRACE(line);
        TFeed feed;
        // A date set beforehand shows that the read clears it; otherwise the initial value of a
        // new feed could pass the test.
        feed.LastUpDated = 1000;
        EXPECT_EQ(read(feed, fixtureWith("<Updated>", line)), QStringList());
        EXPECT_EQ(feed.LastUpDated, NoDate);
    }
}

// A dry matter or a nutrient's value that is no number, not finite or out of its range is refused
// with the field's name: the dry matter reads as 0, the nutrient is left out, the rest is read.
TEST_F(FeedXmlTest, ANumberOutOfItsRangeIsRefusedNamingTheField)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // 1e308 is finite, so a check for infinity alone would let it through; -0.5 and 100.5 lie just
    // outside 0 to 100.
    for (const char *text : {"much", "INF", "NAN", "1e308", "-1e308", "-0.5", "100.5"}) {
        SCOPED_TRACE(text);
        TFeed feed;
        const QStringList problems =
            read(feed, fixtureWith("<DryMatter>", QByteArray("  <DryMatter>") + text + "</DryMatter>"));
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems.first().startsWith(QLatin1String("DryMatter: \"") + QLatin1String(text)))
            << problems.first().toStdString();
        EXPECT_DOUBLE_EQ(feed.DryMatter, 0);
        EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 12.5);
    }
    // A nutrient may go up to 1e7, so 1e8 is refused. The refused nutrient is left out, leaving
    // three, where a refused dry matter became 0.
    for (const char *text : {"much", "INF", "-INF", "NAN", "1e308", "-1e308", "-0.5", "1e8"}) {
        SCOPED_TRACE(text);
        TFeed feed;
        const QByteArray nutrient =
            QByteArray(R"(    <Nutrient Name="Calcium" Value=")") + text + R"(" Source="Userdefined"/>)";
        const QStringList problems = read(feed, fixtureWith("Name=\"Calcium\"", nutrient));
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems.first().contains(QLatin1String("Calcium: \"") + QLatin1String(text)))
            << problems.first().toStdString();
        EXPECT_FALSE(feed.HasNutrient(QStringLiteral("Calcium")));
        EXPECT_EQ(feed.NutrientCount(), 3);
        EXPECT_DOUBLE_EQ(feed.DryMatter, 87.5);
    }
}

// The limits of the ranges are values the program uses.
TEST_F(FeedXmlTest, NumbersAtTheEdgesOfTheirRangesAreTaken)
{
    TFeed feed;
    EXPECT_TRUE(read(feed, fixtureWith("<DryMatter>", "  <DryMatter>100</DryMatter>")).isEmpty());
    EXPECT_DOUBLE_EQ(feed.DryMatter, 100);
    // An empty dry matter is not reported, unlike a text that is no number, and it resets the 100
    // of the read before to 0.
    EXPECT_TRUE(read(feed, fixtureWith("<DryMatter>", "  <DryMatter></DryMatter>")).isEmpty());
    EXPECT_DOUBLE_EQ(feed.DryMatter, 0);
    const QByteArray nutrient = R"(    <Nutrient Name="Calcium" Value="10000000.000" Source="Userdefined"/>)";
    TFeed rich;
    EXPECT_TRUE(read(rich, fixtureWith("Name=\"Calcium\"", nutrient)).isEmpty());
    EXPECT_DOUBLE_EQ(rich.GetStoredValue(QStringLiteral("Calcium")), 1e7);
}

TEST_F(FeedXmlTest, ANutrientTheFeedHasIsUpdatedInPlace)
{
    TFeed feed;
    feed.AddNutrient(TNutrient(QStringLiteral("Sodium"), TNutrientSource::nsAnalysed, 1));
    feed.AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 3));
    feed.AddNutrient(TNutrient(QStringLiteral("Protein"), TNutrientSource::nsAnalysed, 7));
    // The new calcium element has no Value, which reads as 0 and replaces the 3. Its source in
    // lower case is accepted; otherwise the nutrient would be refused and the 3 would remain.
    read(feed, fixtureWith("Name=\"Calcium\"", "    <Nutrient Name=\"Calcium\" Source=\"analysed\"/>"));
    EXPECT_EQ(feed.Nutrients()[1].Name, QStringLiteral("Calcium"));
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Calcium")), 0);
    EXPECT_DOUBLE_EQ(feed.GetStoredValue(QStringLiteral("Protein")), 98);
    EXPECT_EQ(feed.GetNutrient(QStringLiteral("Protein"))->NutrientSource, TNutrientSource::nsTemplated);
    EXPECT_EQ(feed.NutrientCount(), 5);
}

// Feeds read one after another, their nutrients in the same order, in another order, with new
// names and with a name twice (the later element wins): every feed keeps its own names and values.
TEST_F(FeedXmlTest, NutrientNamesReadRightInAnyOrderFromFeedToFeed)
{
    const std::vector<std::vector<std::pair<QString, double>>> feeds = {
        {{"Sodium", 1}, {"Calcium", 2}, {"Zinc", 3}},
        {{"Sodium", 4}, {"Calcium", 5}, {"Zinc", 6}},
        {{"Zinc", 7}, {"Sodium", 8}},
        {{"Calcium", 9}, {"Molybdenum & Co", 10}, {"Calcium", 11}, {"Sodium", 12}},
        {{"Sodium", 13}, {"Calcium", 14}, {"Zinc", 15}, {"Copper", 16}},
    };
    for (const auto &nutrients : feeds) {
        QByteArray text = "<Feed><VarnokID>5</VarnokID><Nutrients>";
        for (const auto &[name, value] : nutrients) {
            // replace changes the string it is called on, so it works on a copy of the name.
            // Without the escape, the name holding an ampersand would not be well-formed XML.
            text += "<Nutrient Name=\"" + QString(name).replace("&", "&amp;").toUtf8() + "\" Value=\""
                + QByteArray::number(value) + "\" Source=\"Analysed\"/>";
        }
        text += "</Nutrients></Feed>";
        TFeed feed;
        read(feed, text); // the fields left out are reported, which is no concern here
        std::vector<std::pair<QString, double>> expected;
        // Mirrors the rule for a name given twice: the place of the first, the value of the last.
        // Row four gives Calcium 11, Molybdenum & Co 10, Sodium 12.
        for (const auto &[name, value] : nutrients) {
            auto same =
                std::find_if(expected.begin(), expected.end(), [&](const auto &entry) { return entry.first == name; });
            if (same == expected.end())
                expected.emplace_back(name, value);
            else
                same->second = value;
        }
        // From here to the end of the loop body this vector hides the member function read, so the
        // call has to come before it.
        std::vector<std::pair<QString, double>> read;
        for (const TNutrient &nutrient : feed.Nutrients())
            read.emplace_back(nutrient.Name, nutrient.Value);
        EXPECT_EQ(read, expected) << text.toStdString();
    }
}

TEST_F(FeedXmlTest, TemplatesReadByNameOrNumber)
{
    TFeed feed;
    read(feed, fixtureWith("<FeedTemplate>", "  <FeedTemplate>112</FeedTemplate>"));
    EXPECT_EQ(feed.FeedTemplate, TFeedTemplate::TemplateFeed_PastureWinter);
    // Without the prefix TemplateFeed_ the name is not known, and the value left by the first read
    // is reset to TemplateFeed_NotTemplate instead of kept.
    read(feed, fixtureWith("<FeedTemplate>", "  <FeedTemplate>Straw</FeedTemplate>"));
    EXPECT_EQ(feed.FeedTemplate, TFeedTemplate::TemplateFeed_NotTemplate);
}

TEST_F(FeedXmlTest, AFeedFileIsReadOrRefused)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TFeed feed;
    EXPECT_FALSE(feed.LoadFeedFromXMLFile(root.filePath(QStringLiteral("absent.xml")), brands));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("File not found: ")));
    // Well-formed XML with another root element is refused, so the message is about the kind of
    // file and not about parsing.
    const QString other = root.write(QStringLiteral("other.xml"), "<FeedCollection/>");
    EXPECT_FALSE(feed.LoadFeedFromXMLFile(other, brands));
    EXPECT_TRUE(test.prompter.toldUser(other + QStringLiteral(" is not a valid Feed-file")));
    // One missing field does not refuse the file: the load returns true, and the user is told the
    // feed's name, the ID defaulted to 0 and the field concerned.
    const QString damaged = root.write(QStringLiteral("damaged.xml"), fixtureWith("<VarnokID>", ""));
    EXPECT_TRUE(feed.LoadFeedFromXMLFile(damaged, brands));
    EXPECT_TRUE(
        test.prompter.toldUser(QStringLiteral("Error loading feed Oats & barley <\"best\">, ID = 0\r\nVarnokID")));
    EXPECT_EQ(feed.NutrientCount(), 4);
}
