/*
 * Checks how TNutrientInfo looks up, loads and writes nutrient elements by global name and display
 * names by country. The tests fill an info from the fixture organizer, from inline XML, from
 * userDecimals() or by AddNutrient, then ask it for names, identifiers or XML lines. The XMLNode
 * loaders hand a problem back in the message of their result, while a rejected file is also told
 * to the user, which the prompter of the TestContext records. A load that meets a damaged entry
 * adds nothing, not even the good entries before it. Round trips read into a second TNutrientInfo,
 * so values left in memory cannot stand in for what the file lost.
 */
#include "foundation/nutrient_info.h"
#include "foundation/text_file.h"
#include "foundation/xml_reader.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QSet>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// The two literals are joined at compile time, so the build has to define VANDREL_FIXTURES_DIR as
// a string literal.
const QString OrganizerFile = QStringLiteral(VANDREL_FIXTURES_DIR "/nutrients/NutrientOrganizer.xml");

// The reference information of the fixture organizer.
void loadFixture(TNutrientInfo &info)
{
    // ASSERT_TRUE returns from this helper alone. After a failure here the calling test still runs
    // on, with an info that is empty or half filled, so the first reported failure is the one to
    // look at.
    XmlDocument document;
    ASSERT_TRUE(document.loadFile(OrganizerFile)) << document.errorMessage().toStdString();
    const pugi::xml_node root = document.documentElement();
    ASSERT_TRUE(info.LoadNutrientElementsFromXMLNode(root.child("NutrientInfo")));
    ASSERT_TRUE(info.LoadCountryNutrientNamesFromXMLNode(root.child("NutrientNames")));
}

// Takes XML whose root is the NutrientNames element itself, unlike the organizer, where that
// element is a child of the root. An empty return means the names were loaded. EXPECT_TRUE is used
// because the ASSERT macros need a function that returns void.
QString loadNames(TNutrientInfo &info, const char *xml)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText(xml));
    return info.LoadCountryNutrientNamesFromXMLNode(document.documentElement()).message;
}
} // namespace

// The expected values for calcium are those of the first element with that name in the fixture.
// Lookup is by exact case, so "calcium" is not found, and an unknown name gives a null pointer,
// which callers have to check before use.
TEST(NutrientInfo, ElementsFromTheOrganizerTheFirstOfANameCounts)
{
    TNutrientInfo info;
    loadFixture(info);
    EXPECT_EQ(info.NutrientElementCount(), 12);
    const TNutrientElement *calcium = info.GetNutrientElement(QStringLiteral("Calcium"));
    ASSERT_NE(calcium, nullptr);
    EXPECT_EQ(calcium->Units(), QStringLiteral("g"));
    EXPECT_EQ(calcium->Dec(), 2);
    EXPECT_EQ(calcium->BaseName(), QStringLiteral("Calcium"));
    EXPECT_EQ(info.GetNutrientElement(QStringLiteral("Iron")), nullptr);
    EXPECT_FALSE(info.HasNutrientelement(QStringLiteral("calcium")));
    EXPECT_TRUE(info.HasCountryInfo(45));
    EXPECT_FALSE(info.HasCountryInfo(46));
}

// The fallbacks depend on two things: whether the active country has names, and whether the
// nutrient has an element. Iron has no element in the fixture: under 45 it still reads as "Iron",
// but under 47, a country without names, the result is a message text instead of a name. The
// shipped translation is put in place first because that text is compared.
TEST(NutrientInfo, DisplayNamesWithTheirFallbacks)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TNutrientInfo info;
    loadFixture(info);
    const struct
    {
        int country;
        const char *name;
        const char *expected;
    } cases[] = {{45, "Calcium", "Kalk & calcium"},
                 {45, "Zinc", "Zinc"}, // 45 has names, but none for zinc
                 {45, "Iron", "Iron"},
                 {44, "Crude_fibre", "Crude fibre"},
                 {47, "Crude_fibre", "Crude_fibre"}, // 47 has no names: the base name
                 {47, "Iron", "Iron has no Nutrient Element"}};
    for (const auto &row : cases) {
        // One info serves all rows, so the country is set again for each of them and no row relies
        // on the one before it. A country without names, such as 47, can be made active as well.
        info.SetActiveCountry(row.country);
        EXPECT_EQ(info.GetDisplayName(QLatin1String(row.name)), QString::fromUtf8(row.expected))
            << row.country << " " << row.name;
    }
}

// The way back from a display name to the global name. A name that is not found gives an empty
// string, as "Copper" does under 45, where the element is displayed as "Kobber". The endings
// "(CP)" and "(DCP)" lead to Protein whatever text precedes them, here "Anything", which is no
// display name of the fixture.
TEST(NutrientInfo, GlobalNamesOfDisplayNames)
{
    TNutrientInfo info;
    loadFixture(info);
    const struct
    {
        int country;
        const char *displayName;
        const char *expected;
    } cases[] = {{45, "Kobber", "Copper"},
                 {45, "Råprotein", "Protein"},
                 {45, "Valkuainen (RV)", ""}, // "(RV)" is no protein mark
                 {45, "Anything (CP)", "Protein"},
                 {45, "Anything (DCP)", "Protein"},
                 {45, "Copper", ""},
                 {45, "", ""},
                 {47, "Copper", "Copper"}, // without names the display names are the base names
                 {47, "Kobber", ""}};
    for (const auto &row : cases) {
        info.SetActiveCountry(row.country);
        // Both sides are decoded as UTF-8 because of the "å" in "Råprotein". QLatin1String would
        // turn its two bytes into two characters, and the name would not match.
        EXPECT_EQ(info.GetGlobalNutrientName(QString::fromUtf8(row.displayName)), QString::fromUtf8(row.expected))
            << row.displayName;
    }
}

// AddNutrient lets the last element of a name win, whereas loading from XML keeps the first. The
// replaced element takes its identifier with it: the old number then gives an empty name instead
// of silently pointing to the new element. Identifiers lie from 0 to 9999, which leaves -1 free to
// mean that the name is unknown.
TEST(NutrientInfo, AddingUnderAPresentNameReplacesWithANewIdentifier)
{
    TNutrientInfo info;
    info.AddNutrient(QStringLiteral("Zinc"), std::make_unique<TNutrientElement>(QStringLiteral("Zinc"), 0, "mg"));
    // Has to be read before the second AddNutrient, since afterwards the name leads to the new
    // identifier only.
    const int firstId = info.GetInternalId(QStringLiteral("Zinc"));
    EXPECT_GE(firstId, 0);
    EXPECT_LT(firstId, 10000);
    EXPECT_EQ(info.GetDisplayNameOfId(firstId), QStringLiteral("Zinc"));

    info.AddNutrient(QStringLiteral("Zinc"), std::make_unique<TNutrientElement>(QStringLiteral("Zinc"), 2, "mg"));
    EXPECT_EQ(info.NutrientElementCount(), 1);
    EXPECT_EQ(info.GetNutrientElement(QStringLiteral("Zinc"))->Dec(), 2);
    const int secondId = info.GetInternalId(QStringLiteral("Zinc"));
    EXPECT_NE(secondId, firstId);
    EXPECT_EQ(info.GetDisplayNameOfId(firstId), QString());
    EXPECT_EQ(info.GetInternalId(QStringLiteral("Iron")), -1);
}

// Five hundred nutrients are enough to expose numbers handed out without a check for use. Drawn
// blindly from 10000 values they would give about 500 * 499 / 2 / 10000, or 12, equal pairs.
TEST(NutrientInfo, IdentifiersStayUniqueAcrossManyNutrients)
{
    TNutrientInfo info;
    for (int index = 0; index < 500; ++index) {
        const QString name = QStringLiteral("N%1").arg(index);
        info.AddNutrient(name, std::make_unique<TNutrientElement>(name, 1, QString()));
    }
    // The set drops repeated values, so a size of 500 proves that no two identifiers are equal.
    // Names that were not found would show too, as their shared -1 would count once.
    QSet<int> ids;
    for (int index = 0; index < 500; ++index)
        ids.insert(info.GetInternalId(QStringLiteral("N%1").arg(index)));
    EXPECT_EQ(ids.size(), 500);
    info.Clear();
    EXPECT_EQ(info.NutrientElementCount(), 0);
}

// Zinc is valid and comes before the damaged Iron, yet the count stays 0, so elements must not
// reach the info until the whole node has been read. The message names the nutrient, the attribute
// and the rejected value, which lets a user find the place in the file.
TEST(NutrientInfo, DamagedElementsAddNothing)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TNutrientInfo info;
    XmlDocument document;
    ASSERT_TRUE(document.loadText(R"(<NutrientInfo>
        <NutrientElement Name="Zinc" Unit="mg" Decimals="0"/>
        <NutrientElement Name="Iron" Unit="mg" Decimals="two"/></NutrientInfo>)"));
    const QString problem = info.LoadNutrientElementsFromXMLNode(document.documentElement()).message;
    EXPECT_TRUE(problem.contains(QLatin1String("Iron: Decimals \"two\""))) << problem.toStdString();
    EXPECT_EQ(info.NutrientElementCount(), 0);

    // A node without elements is no error: the load succeeds and the info stays empty.
    ASSERT_TRUE(document.loadText("<NutrientInfo/>"));
    EXPECT_TRUE(info.LoadNutrientElementsFromXMLNode(document.documentElement()));
    EXPECT_EQ(info.NutrientElementCount(), 0);
}

// The rows cover a nutrient named twice in one country, a country given twice in the XML, a
// country the info already holds, and an empty code. The third row lists 45 only once; it counts
// as given twice because the fixture has loaded 45 before. Loading names therefore adds countries
// and does not replace them.
TEST(NutrientInfo, DamagedCountryNamesAddNothing)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const struct
    {
        const char *xml;
        const char *problem;
    } cases[] = {
        {R"(<NutrientNames><Country CountryCode="46"><Name Global="Zinc" Value="Zink"/>
              <Name Global="Zinc" Value="Zn"/></Country></NutrientNames>)",
         "named twice"},
        {R"(<NutrientNames><Country CountryCode="46"/><Country CountryCode="46"/></NutrientNames>)", "given twice"},
        {R"(<NutrientNames><Country CountryCode="45"/></NutrientNames>)", "given twice"},
        {R"(<NutrientNames><Country CountryCode=""/></NutrientNames>)", "CountryCode"},
    };
    for (const auto &row : cases) {
        TNutrientInfo info;
        loadFixture(info);
        const QString problem = loadNames(info, row.xml);
        EXPECT_TRUE(problem.contains(QLatin1String(row.problem))) << row.xml << " -> " << problem.toStdString();
        // In the second row the first Country 46 is valid by itself, so this shows that it is not
        // kept when a later one is rejected.
        EXPECT_FALSE(info.HasCountryInfo(46)) << row.xml;
        // The names loaded earlier have to survive a failed load unchanged.
        info.SetActiveCountry(45);
        EXPECT_EQ(info.GetDisplayName(QStringLiteral("Copper")), QStringLiteral("Kobber"));
    }
}

namespace {
// Two elements for the writing tests. Zinc is added first, although it is written last, and the
// unit of Vitamin_B12 holds a character outside ASCII along with the ones XML has to escape.
TNutrientInfo userDecimals()
{
    TNutrientInfo info;
    info.AddNutrient(QStringLiteral("Zinc"), std::make_unique<TNutrientElement>(QStringLiteral("Zinc"), 1, "mg"));
    info.AddNutrient(
        QStringLiteral("Vitamin_B12"),
        std::make_unique<TNutrientElement>(QStringLiteral("Vitamin_B12"), 3, QStringLiteral("µg & <x> \"y\"")));
    return info;
}
} // namespace

// Output is sorted and does not follow the order of adding: Vitamin_B12 comes before Zinc, and
// country 1 before 45, though 45 was loaded first. A country without names is still written, so it
// is not lost when read back. An empty line follows each country, and the "&" that loading had
// decoded is escaped again.
TEST(NutrientInfo, WritesTheElementsAndTheCountryNames)
{
    TNutrientInfo info = userDecimals();
    XmlDocument document;
    ASSERT_TRUE(
        document.loadText(R"(<NutrientNames><Country CountryCode="45"><Name Global="Zinc" Value="Zink &amp; co"/>
        </Country><Country CountryCode="1"/></NutrientNames>)"));
    ASSERT_TRUE(info.LoadCountryNutrientNamesFromXMLNode(document.documentElement()));
    QStringList lines;
    info.GetNutrientInfoAsXML(lines, 2);
    EXPECT_EQ(
        lines,
        QStringList({
            "  <NutrientInfo>",
            "    <NutrientElement Name=\"Vitamin_B12\" Unit=\"µg &amp; &lt;x&gt; &quot;y&quot;\" Decimals=\"3\"/>",
            "    <NutrientElement Name=\"Zinc\" Unit=\"mg\" Decimals=\"1\"/>",
            "  </NutrientInfo>",
            "  <NutrientNames>",
            "    <Country CountryCode=\"1\">",
            "    </Country>",
            "",
            "    <Country CountryCode=\"45\">",
            "      <Name Global=\"Zinc\" Value=\"Zink &amp; co\"/>",
            "    </Country>",
            "",
            "  </NutrientNames>",
        }));
}

// The saved file starts with a UTF-8 byte order mark and the XML declaration, and its lines end in
// CR LF. The unit with "µ", "&", "<" and quotes has to come back as it was, which holds only if
// encoding and escaping are undone in full.
TEST(NutrientInfo, UserDecimalsFileReadsBack)
{
    TestContext test;
    TempDataRoot root;
    const QString file = root.filePath(QStringLiteral("UserNutrientInformation.xml"));
    ASSERT_TRUE(userDecimals().SaveNutrientElementsToFile(file));
    EXPECT_TRUE(
        root.read(QStringLiteral("UserNutrientInformation.xml"))
            .startsWith(
                "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<NutrientInfo>\r\n  <NutrientElement"));

    TNutrientInfo read;
    ASSERT_TRUE(read.LoadNutrientElementsFromXMLFile(file));
    EXPECT_EQ(read.NutrientElementCount(), 2);
    const TNutrientElement *vitamin = read.GetNutrientElement(QStringLiteral("Vitamin_B12"));
    ASSERT_NE(vitamin, nullptr);
    EXPECT_EQ(vitamin->Units(), QStringLiteral("µg & <x> \"y\""));
    EXPECT_EQ(vitamin->Dec(), 3);
    EXPECT_FALSE(read.FileLoadFailed());
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The first three files are well-formed XML with the wrong content, and they stay under their
// name. The last one breaks off inside a tag; it is gone from its name afterwards, and the message
// mentions the name with "_Error" added. In the third row "1.5" is refused because decimals have
// to be a whole number, and Zinc is dropped with it.
TEST(NutrientInfo, DamagedUserDecimalsFilesAreReportedAndLoadNothing)
{
    const struct
    {
        const char *content;
        const char *told;
        bool fileStays;
    } cases[] = {
        {"<NutrientNames><NutrientElement Name=\"Zinc\" Unit=\"mg\" Decimals=\"1\"/></NutrientNames>",
         "UserNutrientInformation.xml: Not valid NutrientElement-file", true},
        {"<NutrientInfo><Nutrient Name=\"Zinc\"/></NutrientInfo>",
         "UserNutrientInformation.xml: Not valid NutrientElement-file", true},
        {"<NutrientInfo><NutrientElement Name=\"Zinc\" Unit=\"mg\" Decimals=\"1\"/>"
         "<NutrientElement Name=\"Iron\" Unit=\"mg\" Decimals=\"1.5\"/></NutrientInfo>",
         "Exception: User nutrient decimals not loaded", true},
        {"<NutrientInfo><NutrientElement Name=\"Zinc\"", "UserNutrientInformation.xml_Error", false},
    };
    for (const auto &row : cases) {
        // A new context and folder for each row, so the count of messages below belongs to this
        // file alone.
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        TempDataRoot root;
        const QString file = root.write(QStringLiteral("UserNutrientInformation.xml"), row.content);
        TNutrientInfo info;
        EXPECT_FALSE(info.LoadNutrientElementsFromXMLFile(file)) << row.content;
        EXPECT_EQ(info.NutrientElementCount(), 0) << row.content;
        ASSERT_EQ(test.prompter.messages().size(), 1u) << row.content;
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(row.told))) << test.prompter.messages()[0].toStdString();

        // At shut-down a file that could not be read is neither deleted nor overwritten.
        ASSERT_TRUE(info.StoreUserNutrientFile(file));
        // An info without elements normally has its file deleted by StoreUserNutrientFile. After a
        // failed load the emptiness says nothing about what the user wanted, so the call succeeds
        // and leaves the file alone.
        EXPECT_EQ(root.exists(QStringLiteral("UserNutrientInformation.xml")), row.fileStays) << row.content;
        if (row.fileStays) {
            EXPECT_EQ(root.read(QStringLiteral("UserNutrientInformation.xml")), QByteArray(row.content));
        }
    }
}

// An empty info stands for no user decimals, and storing it removes the file rather than writing
// one without elements. Storing it once more still succeeds.
TEST(NutrientInfo, UserDecimalsFileIsSavedWithElementsAndDeletedWithout)
{
    TestContext test;
    TempDataRoot root;
    const QString file = root.filePath(QStringLiteral("UserNutrientInformation.xml"));
    TNutrientInfo info = userDecimals();
    ASSERT_TRUE(info.StoreUserNutrientFile(file));
    EXPECT_TRUE(root.exists(QStringLiteral("UserNutrientInformation.xml")));
    info.Clear();
    ASSERT_TRUE(info.StoreUserNutrientFile(file));
    EXPECT_FALSE(root.exists(QStringLiteral("UserNutrientInformation.xml")));
    ASSERT_TRUE(info.StoreUserNutrientFile(file)); // nothing to delete
}

// The failed load protects the file only while the info has nothing to save. Once Zinc has been
// added, storing replaces the unreadable content, so the change is not lost.
TEST(NutrientInfo, ChangesAfterAFailedLoadAreSaved)
{
    TestContext test;
    TempDataRoot root;
    const QString file = root.write(QStringLiteral("UserNutrientInformation.xml"), "<Other/>");
    TNutrientInfo info;
    EXPECT_FALSE(info.LoadNutrientElementsFromXMLFile(file));
    EXPECT_TRUE(info.FileLoadFailed());
    info.AddNutrient(QStringLiteral("Zinc"), std::make_unique<TNutrientElement>(QStringLiteral("Zinc"), 2, "mg"));
    ASSERT_TRUE(info.StoreUserNutrientFile(file));
    TNutrientInfo read;
    ASSERT_TRUE(read.LoadNutrientElementsFromXMLFile(file));
    EXPECT_EQ(read.GetNutrientElement(QStringLiteral("Zinc"))->Dec(), 2);
}

// A return of false does not by itself mean damage: without a file the load gives false too, but
// FileLoadFailed() stays false and the user is told nothing. Callers tell the two cases apart by
// that flag.
TEST(NutrientInfo, MissingUserDecimalsFileIsSilent)
{
    TestContext test;
    TNutrientInfo info;
    EXPECT_FALSE(info.LoadNutrientElementsFromXMLFile(QStringLiteral("/nonexistent/UserNutrientInformation.xml")));
    EXPECT_FALSE(info.FileLoadFailed());
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(NutrientInfo, CountryNamesFileReadsBackAsWritten)
{
    TestContext test;
    TempDataRoot root;
    TNutrientInfo written = userDecimals();
    ASSERT_EQ(loadNames(written, R"(<NutrientNames>
        <Country CountryCode="45"><Name Global="Zinc" Value="Zink &amp; co"/><Name Global="Vitamin_B12" Value="B12"/></Country>
        <Country CountryCode="46"><Name Global="Zinc" Value="Zink"/></Country></NutrientNames>)"),
              QString());
    // GetCountryNutrientsAsXML writes the NutrientNames element without a declaration, so the test
    // puts one in the list first and the lines are added behind it.
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")};
    written.GetCountryNutrientsAsXML(lines, 0);
    const QString file = root.filePath(QStringLiteral("NutrientNames.xml"));
    ASSERT_TRUE(SaveTextLines(file, lines));

    TNutrientInfo read;
    ASSERT_TRUE(read.LoadCountryNutrientNamesFromXMLFile(file));
    QStringList readLines, writtenLines;
    read.GetCountryNutrientsAsXML(readLines, 2);
    written.GetCountryNutrientsAsXML(writtenLines, 2);
    // Comparing the written lines covers all countries and names at once. The check of "Zink & co"
    // below is still needed, because an escaping error made alike by both infos would leave the
    // lines equal.
    EXPECT_EQ(readLines, writtenLines);
    read.SetActiveCountry(45);
    EXPECT_EQ(read.GetDisplayName(QStringLiteral("Zinc")), QStringLiteral("Zink & co"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// Either a wrong root, a wrong child, a code that is no number or a broken tag rejects the file.
// Each gives one message, which begins with the file name so that the user knows which file is
// meant.
TEST(NutrientInfo, CountryNamesFilesThatAreRejected)
{
    const struct
    {
        const char *content;
        const char *told;
    } cases[] = {
        {"<NutrientInfo><Country CountryCode=\"45\"/></NutrientInfo>",
         "NutrientNames.xml: Not valid NutrientNames-file"},
        {"<NutrientNames><Land CountryCode=\"45\"/></NutrientNames>", "NutrientNames.xml: Country node found"},
        {"<NutrientNames><Country CountryCode=\"x\"/></NutrientNames>", "NutrientNames.xml: Country without a valid"},
        {"<NutrientNames><Country", "NutrientNames.xml_Error"},
    };
    for (const auto &row : cases) {
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        TempDataRoot root;
        TNutrientInfo info;
        EXPECT_FALSE(
            info.LoadCountryNutrientNamesFromXMLFile(root.write(QStringLiteral("NutrientNames.xml"), row.content)));
        EXPECT_FALSE(info.HasCountryInfo(45)) << row.content;
        ASSERT_EQ(test.prompter.messages().size(), 1u) << row.content;
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(row.told))) << test.prompter.messages()[0].toStdString();
    }
}

// The file holds the lines of GetNutrientInfoAsXML at indent 0 behind a byte order mark, with CR
// LF after each line, the last one included. It has no XML declaration, unlike the user decimals
// file.
TEST(NutrientInfo, InfoFileHoldsTheElementsAndTheCountryNames)
{
    TestContext test;
    TempDataRoot root;
    TNutrientInfo info = userDecimals();
    ASSERT_EQ(
        loadNames(
            info,
            R"(<NutrientNames><Country CountryCode="45"><Name Global="Zinc" Value="Zink"/></Country></NutrientNames>)"),
        QString());
    ASSERT_TRUE(info.SaveNutrientInfoToFile(root.filePath(QStringLiteral("NutrientInfo.xml"))));
    QStringList lines;
    info.GetNutrientInfoAsXML(lines, 0);
    EXPECT_EQ(root.read(QStringLiteral("NutrientInfo.xml")), "\xEF\xBB\xBF" + (lines.join("\r\n") + "\r\n").toUtf8());
    // Indent grows by two for each level: NutrientNames at 0, Country at 2 and Name at 4, hence
    // the four spaces.
    EXPECT_TRUE(lines.contains(QStringLiteral("    <Name Global=\"Zinc\" Value=\"Zink\"/>")));
}
