/*
 * Checks how TLanguageOrganizer reads and writes its countries and texts as XML and JSON. Fixtures
 * are read first; then awkward texts are saved, loaded into a second organizer and compared with
 * the first. The parameterized tests feed damaged input and pin one rule: the load reports the
 * fault and keeps the countries it had read before it. Two single tests take their input from the
 * case tables by index, so the order of those tables matters.
 */
#include "foundation/language_organizer.h"
#include "support/temp_data_root.h"

#include <QJsonDocument>
#include <QJsonObject>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// VANDREL_FIXTURES_DIR has to be defined as a string literal, because it is joined to the folder
// name at compile time.
const QString fixture(const QString &name)
{
    return QStringLiteral(VANDREL_FIXTURES_DIR "/translations/") + name;
}

// Texts that break naive writers: markup, quotes, backslashes, line breaks and non-ASCII letters.
const QString awkwardText = "Salt & <pepper> \"quoted\" it's \\ back\r\nnext line: Høy, strå, Grüße, é";

// The countries are added before their texts, since SetTranslationForCountry does nothing for a
// country that is not loaded. Two countries share the key AwkwardTxt with different texts, so a
// round trip that mixed up countries would show.
void fillAwkward(TLanguageOrganizer &organizer)
{
    (void)organizer.AddCountry(44);
    (void)organizer.AddCountry(358);
    organizer.SetTranslationForCountry("AwkwardTxt", awkwardText, 44);
    organizer.SetTranslationForCountry("PlainTxt", "Plain", 44);
    organizer.SetTranslationForCountry("EmptyTxt", "", 44);
    organizer.SetTranslationForCountry("AwkwardTxt", "Suola & <pippuri> \"ä\"", 358);
}

// The country lists are asserted first because GetCountryTranslation gives a null pointer for a
// country that is not loaded, and the loop dereferences both results. A failed assertion leaves
// this helper only; the calling test runs on.
void expectSameTexts(const TLanguageOrganizer &read, const TLanguageOrganizer &written)
{
    ASSERT_EQ(read.TranslationCountryList(), written.TranslationCountryList());
    for (const QString &code : written.TranslationCountryList()) {
        EXPECT_EQ(*read.GetCountryTranslation(code.toInt()), *written.GetCountryTranslation(code.toInt()))
            << "country " << code.toStdString();
    }
}

TEST(LanguageOrganizerFiles, ReadsTheXmlFile)
{
    TLanguageOrganizer organizer;
    ASSERT_TRUE(organizer.LoadfromXMLFile(fixture("TranslationOrganizer.xml")));
    EXPECT_EQ(organizer.TranslationCountryList(), (QStringList{"44", "46"}));
    EXPECT_EQ(organizer.GTCountry("FeedListTxt", 46), "Foderlista för häst");
    // The key is spelled in lower case here to show that lookups ignore case on texts read from a
    // file too.
    EXPECT_EQ(organizer.GTCountry("feedlisttxt", 44), "Feed list");
    // Checking the end of the long text proves that the line breaks inside its Base64 form neither
    // cut the decoding short nor damage the last characters.
    EXPECT_TRUE(organizer.GTCountry("LongHelpTxt", 44)
                    .endsWith("æøå, so that its Base64 form is wrapped over lines in the file."));
}

TEST(LanguageOrganizerFiles, ReadsTheJsonFile)
{
    TLanguageOrganizer organizer;
    ASSERT_TRUE(organizer.LoadFromJSonFile(fixture("TranslationOrganizer.json")));
    EXPECT_EQ(organizer.TranslationCountryList(), (QStringList{"44", "49"}));
    EXPECT_EQ(organizer.GTCountry("QuoteTxt", 44), "Say \"hay\"\nand \\ more");
    EXPECT_EQ(organizer.GTCountry("FeedListTxt", 49), "Futterliste");
}

TEST(LanguageOrganizerFiles, XmlRoundTrip)
{
    TempDataRoot root;
    TLanguageOrganizer written;
    fillAwkward(written);
    const QString path = root.filePath("TranslationOrganizer.xml");
    ASSERT_TRUE(written.SaveToXMLFile(path));

    const QByteArray bytes = root.read("TranslationOrganizer.xml");
    // The exact start of the file is pinned: the three bytes of the UTF-8 byte order mark, the
    // declaration, and CRLF line ends.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<LanguageOrganizer>\r\n"));
    EXPECT_TRUE(bytes.contains("\r\n    <Country>44</Country>\r\n"));
    // Splitting at the line feed leaves the carriage return at the end of each piece, hence the
    // "/>\r". AwkwardTxt holds a line break of its own, which must not spread its element over two
    // lines.
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.contains("<Name ")) {
            EXPECT_TRUE(line.endsWith("/>\r")) << "one line per text: " << line.toStdString();
        }
    }

    TLanguageOrganizer read;
    ASSERT_TRUE(read.LoadfromXMLFile(path));
    expectSameTexts(read, written);
}

TEST(LanguageOrganizerFiles, JsonRoundTrip)
{
    TempDataRoot root;
    TLanguageOrganizer written;
    fillAwkward(written);
    const QString path = root.filePath("TranslationOrganizer.json");
    ASSERT_TRUE(written.SaveToJsonFile(path));

    const QByteArray bytes = root.read("TranslationOrganizer.json");
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // mid(3) skips the byte order mark that the line above has just checked.
    EXPECT_TRUE(QJsonDocument::fromJson(bytes.mid(3)).isObject()) << "a valid JSON document";
    EXPECT_TRUE(bytes.contains("Høy")) << "UTF-8 text, not escapes or a code page";

    TLanguageOrganizer read;
    ASSERT_TRUE(read.LoadFromJSonFile(path));
    expectSameTexts(read, written);

    OperationResult created;
    // The same JSON goes through memory instead of a file. CreateFromJson returns a new organizer
    // and reports the outcome through its second argument, so both are checked before the pointer
    // is used.
    const auto fromText = TLanguageOrganizer::CreateFromJson(written.GetLanguageOrganizerAsJson(), &created);
    ASSERT_TRUE(created);
    ASSERT_NE(fromText, nullptr);
    expectSameTexts(*fromText, written);
}

TEST(LanguageOrganizerFiles, LoadALanguageReplacesOneCountry)
{
    TempDataRoot root;
    TLanguageOrganizer organizer;
    (void)organizer.AddCountry(47);
    organizer.SetTranslationForCountry("OldTxt", "old", 47);

    // The load swaps the whole set of texts for 47 and does not merge: OldTxt was there before and
    // is gone afterwards.
    ASSERT_TRUE(organizer.LoadALanguageFromXML(47, fixture("LanguageTranslation47.xml")));
    EXPECT_EQ(organizer.GTCountry("OldTxt", 47), "");
    EXPECT_EQ(organizer.GTCountry("WarningTxt", 47), "Advarsel");

    // The number passed in decides where the texts go. The same file is loaded under 45, which was
    // not there yet, and the country is added.
    ASSERT_TRUE(organizer.LoadALanguageFromXML(45, fixture("LanguageTranslation47.xml")));
    EXPECT_EQ(organizer.GTCountry("FeedListTxt", 45), "Fôrliste");

    EXPECT_FALSE(organizer.LoadALanguageFromXML(47, root.write("broken.xml", "<LanguageTranslation>")));
    EXPECT_EQ(organizer.GTCountry("WarningTxt", 47), "Advarsel") << "a damaged file changes nothing";
    // A file that cannot be read must not leave an empty country behind, so 31 is still unknown
    // after the failure.
    EXPECT_FALSE(organizer.LoadALanguageFromXML(31, root.filePath("missing.xml")));
    EXPECT_FALSE(organizer.HasCountry(31));
}

// One damaged input and what must come of it, shared by the XML and the JSON tests. The XML test
// writes the content to a file first, the JSON test passes it on as text.
struct DamagedCase
{
    const char *name;
    const char *content;
    const char *messagePart;
    // Listed in the order TranslationCountryList gives, which is by text and not by number: 358
    // would have to stand before 44.
    std::vector<int> keptCountries; // loaded before the fault, and kept
};

// GoogleTest finds this function through the namespace of DamagedCase, so the two must stay
// together. Without it a failing case would be printed as raw bytes.
void PrintTo(const DamagedCase &damaged, std::ostream *out)
{
    *out << damaged.name;
}

class DamagedXml : public ::testing::TestWithParam<DamagedCase>
{
};

// The translation is set up before the load, because the wording of the resulting message is
// compared. The message must also name the file, so that a user can tell which one is damaged.
TEST_P(DamagedXml, FailsClearlyAndKeepsWhatWasRead)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    const QString path = root.write("TranslationOrganizer.xml", GetParam().content);
    TLanguageOrganizer organizer;
    const OperationResult result = organizer.LoadfromXMLFile(path);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.message.contains(GetParam().messagePart)) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains("TranslationOrganizer.xml")) << result.message.toStdString();
    QStringList kept;
    for (int country : GetParam().keptCountries)
        kept.append(QString::number(country));
    EXPECT_EQ(organizer.TranslationCountryList(), kept);
}

// Both arguments must be string literals, as the pieces are joined by the compiler. LANGUAGE("44",
// WARNING_ENTRY) gives one complete Language element with a single text.
#define LANGUAGE(country, entries)                                                                                     \
    "<Language><Country>" country "</Country><LanguageTranslation>" entries "</LanguageTranslation></Language>"
// The value is the Base64 form of "Warning".
#define WARNING_ENTRY "<Name Key=\"WarningTxt\" Value=\"V2FybmluZw==\"/>"

// CountryTwice must stay at index 3, where CountryTwiceKeepsTheFirstTexts looks for it, so add new
// cases at the end. In that case 44 and 46 are read, the second 44 is the fault, and both
// countries remain.
const DamagedCase damagedXmlCases[] = {
    {"DoesNotParse", "<LanguageOrganizer><Language><Country>44</Country>", "", {}},
    {"Empty", "", "", {}},
    {"CountryNotANumber",
     "<LanguageOrganizer>" LANGUAGE("44", WARNING_ENTRY) LANGUAGE("UK", WARNING_ENTRY) "</LanguageOrganizer>",
     "\"UK\" is not a number",
     {44}},
    {"CountryTwice",
     "<LanguageOrganizer>" LANGUAGE("44", WARNING_ENTRY) LANGUAGE("46", WARNING_ENTRY)
         LANGUAGE("44", "<Name Key=\"SecondTxt\" Value=\"Mg==\"/>") "</LanguageOrganizer>",
     "44 is given twice",
     {44, 46}},
    {"NameWithoutKey",
     "<LanguageOrganizer>" LANGUAGE("44", WARNING_ENTRY "<Name Value=\"QQ==\"/>") "</LanguageOrganizer>",
     "without Key or Value",
     {44}},
};
// The name field becomes the last part of the test name, so it must be unique in the table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, DamagedXml, ::testing::ValuesIn(damagedXmlCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LanguageOrganizerFiles, CountryTwiceKeepsTheFirstTexts)
{
    TempDataRoot root;
    TLanguageOrganizer organizer;
    // Index 3 is the CountryTwice case. Its second element for 44 carries another key, so a merge
    // would show up as SecondTxt being found.
    EXPECT_FALSE(organizer.LoadfromXMLFile(root.write("t.xml", damagedXmlCases[3].content)));
    EXPECT_EQ(organizer.GTCountry("WarningTxt", 44), "Warning");
    EXPECT_EQ(organizer.GTCountry("SecondTxt", 44), "");
}

// A well-formed file with another root element counts as success with nothing loaded, so a caller
// cannot tell from the result alone that texts arrived.
TEST(LanguageOrganizerFiles, OtherDocumentElementLoadsNothingAndIsNoError)
{
    TempDataRoot root;
    TLanguageOrganizer organizer;
    const QString path =
        root.write("Translations.xml", "<Translations>" LANGUAGE("44", WARNING_ENTRY) "</Translations>");
    EXPECT_TRUE(organizer.LoadfromXMLFile(path));
    EXPECT_EQ(organizer.Count(), 0);
}

TEST(LanguageOrganizerFiles, LanguagesWithoutCountryOrTextsAddNothing)
{
    TempDataRoot root;
    TLanguageOrganizer organizer;
    // The first language has texts but no country, the second a country but no texts, and the
    // third has both. The incomplete ones are passed over without an error, and 44 is still read
    // after them.
    const QString path = root.write(
        "t.xml",
        "<LanguageOrganizer><Language><LanguageTranslation>" WARNING_ENTRY "</LanguageTranslation></Language>"
        "<Language><Country>46</Country></Language>" LANGUAGE("44", WARNING_ENTRY) "</LanguageOrganizer>");
    EXPECT_TRUE(organizer.LoadfromXMLFile(path));
    EXPECT_EQ(organizer.TranslationCountryList(), QStringList{"44"});
}

class DamagedJson : public ::testing::TestWithParam<DamagedCase>
{
};

// The same input goes through both ways of reading. LoadFromJson keeps the countries before the
// fault in the existing organizer, while CreateFromJson hands out no partly filled organizer but a
// null pointer.
TEST_P(DamagedJson, FailsClearlyAndKeepsWhatWasRead)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TLanguageOrganizer organizer;
    const OperationResult result = organizer.LoadFromJson(QString::fromUtf8(GetParam().content));
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.message.contains(GetParam().messagePart)) << result.message.toStdString();
    QStringList kept;
    for (int country : GetParam().keptCountries)
        kept.append(QString::number(country));
    EXPECT_EQ(organizer.TranslationCountryList(), kept);

    OperationResult created;
    EXPECT_EQ(TLanguageOrganizer::CreateFromJson(QString::fromUtf8(GetParam().content), &created), nullptr);
    EXPECT_FALSE(created);
}

// CountryTwice must stay at index 4 for JsonCountryTwiceKeepsTheFirstTexts. TextNotAString keeps
// 44 although its one text is bad, whereas in CountryNotAnObject 44 is not added at all.
const DamagedCase damagedJsonCases[] = {
    {"DoesNotParse", "{\"44\": {\"WarningTxt\": \"Warning\"}", "offset", {}},
    {"Empty", "", "offset", {}},
    {"NotAnObject", "[{\"44\": {}}]", "not a JSON object", {}},
    {"CountryNotANumber", "{\"44\": {\"ATxt\": \"a\"}, \"UK\": {\"ATxt\": \"a\"}}", "\"UK\" is not a number", {44}},
    {"CountryTwice",
     "{\"44\": {\"ATxt\": \"first\"}, \"46\": {}, \"44\": {\"ATxt\": \"second\"}}",
     "44 is given twice",
     {44, 46}},
    {"CountryNotAnObject", "{\"44\": \"Warning\"}", "not a JSON object", {}},
    {"TextNotAString", "{\"44\": {\"ATxt\": 5}}", "not a JSON string", {44}},
};
INSTANTIATE_TEST_SUITE_P(Texts, DamagedJson, ::testing::ValuesIn(damagedJsonCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A QJsonObject holds one value per key, so a repeated country can be noticed only before the
// members are put into one.
TEST(LanguageOrganizerFiles, JsonCountryTwiceKeepsTheFirstTexts)
{
    TLanguageOrganizer organizer;
    EXPECT_FALSE(organizer.LoadFromJson(damagedJsonCases[4].content));
    EXPECT_EQ(organizer.GTCountry("ATxt", 44), "first");
}

TEST(LanguageOrganizerFiles, JsonMembersWithNestingAndEscapesAreSplitRight)
{
    TLanguageOrganizer organizer;
    // The text of BraceTxt is } , {" with an escaped quote. Splitting by braces and commas without
    // regard to strings would end country 44 in the middle of it. Country 46 has no texts but is
    // still added, unlike a Language element without texts in XML.
    const char *json = "{ \"44\" : {\"BraceTxt\": \"} , {\\\"\", \"ATxt\": \"a\"} ,\"46\":{}}";
    ASSERT_TRUE(organizer.LoadFromJson(json));
    EXPECT_EQ(organizer.TranslationCountryList(), (QStringList{"44", "46"}));
    EXPECT_EQ(organizer.GTCountry("BraceTxt", 44), "} , {\"");
}

TEST(LanguageOrganizerFiles, MissingJsonFileIsAFailureThatLoadsNothing)
{
    TempDataRoot root;
    TLanguageOrganizer organizer;
    EXPECT_FALSE(organizer.LoadFromJSonFile(root.filePath("TranslationOrganizer.json")));
    EXPECT_FALSE(organizer.LoadfromXMLFile(root.filePath("TranslationOrganizer.xml")));
    EXPECT_EQ(organizer.Count(), 0);
}
} // namespace
