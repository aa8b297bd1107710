/*
 * Checks how feed type names are loaded per country from XML, looked up with their fallbacks and
 * written back. The tests load a shared fixture or a small file written to a temporary folder,
 * then ask the organizer by country code or by active country. Country 44 holds the English names
 * that fill the gaps of the others. The organizer is never handed the TestContext, yet its
 * complaints arrive in test.prompter, so the context is created before the first load.
 */
#include "foundation/feed_type_name_organizer.h"
#include "foundation/text_file.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
const QString FixtureFile = QStringLiteral(VANDREL_FIXTURES_DIR "/enumerations/FeedTypes.xml");

// Indexed by the value of TFeedType, so the order must follow that enumeration: the loop below
// casts 0 to 9 to a type and reads the name at the same place.
const char *const English[] = {
    "Pasture",  "Haylage",        "Hay",         "Roots", "Concentrate", "Grain", "Vitamins & minerals",
    "Feed mix", "Digestive aids", "Medical feed"};
// Same order as English. The last two are English because country 45 does not name those types and
// the lookup falls back to 44.
const char *const DanishNames[] = {
    "Græs",      "Wrap",           "Hø",          "Rodfrugter", "Kraftfoder", "Korn", "Vitaminer/mineraler",
    "Fuldfoder", "Digestive aids", "Medical feed"};

QString feedTypesFile(const TempDataRoot &root, const char *countries)
{
    // The countries text goes between the tags unescaped, so the caller decides whether the file
    // is well-formed. The returned path goes straight to the loader.
    return root.write(QStringLiteral("FeedTypes.xml"),
                      QByteArray("<FeedTypes><FeedTypeNames>") + countries + "</FeedTypeNames></FeedTypes>");
}
} // namespace

TEST(FeedTypeNameOrganizer, NamesOfAllTenTypesPerCountryWithTheEnglishFallback)
{
    TestContext test;
    TFeedTypeNameOrganizer names;
    ASSERT_TRUE(names.LoadOrganizerFromXMLFile(FixtureFile));
    for (int index = 0; index < 10; ++index) {
        const auto type = static_cast<TFeedType>(index);
        // 45 names eight types, the others come from 44; 46 has an empty table and 47 none.
        EXPECT_EQ(names.GetNameForCountry(45, type), QString::fromUtf8(DanishNames[index])) << index;
        EXPECT_EQ(names.GetNameForCountry(46, type), QString::fromUtf8(English[index])) << index;
        EXPECT_EQ(names.GetNameForCountry(47, type), QString::fromUtf8(English[index])) << index;
        // The active country changes twice in each round, so GetDisplayName has to follow every
        // switch: index 0 gives Græs under 45 and Pasture under 1.
        names.SetActiveCountry(45);
        EXPECT_EQ(names.GetDisplayName(type), QString::fromUtf8(DanishNames[index])) << index;
        names.SetActiveCountry(1);
        EXPECT_EQ(names.GetDisplayName(type), QString::fromUtf8(English[index])) << index;
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(FeedTypeNameOrganizer, WithoutEnglishNamesTheStoredNameOrTheMissingText)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    TFeedTypeNameOrganizer names;
    ASSERT_TRUE(names.LoadOrganizerFromXMLFile(
        feedTypesFile(root, R"(<Country CountryCode="45"><Name Global="Hay" Value="Hø"/></Country>)")));
    names.SetActiveCountry(45);
    // Country 45 names hay. It does not name vitminmix, and with no country 44 to fall back on,
    // the display name comes from the organizer's built-in name for the type. GetNameForCountry
    // has no such last resort and gives the missing text.
    EXPECT_EQ(names.GetDisplayName(TFeedType::hay), QStringLiteral("Hø"));
    EXPECT_EQ(names.GetDisplayName(TFeedType::vitminmix), QStringLiteral("Vitamin/Mineral"));
    EXPECT_EQ(names.GetNameForCountry(47, TFeedType::hay), QStringLiteral("FeedType: Name missing"));

    // Without any file loaded or country chosen, display names still come from the built-in ones.
    TFeedTypeNameOrganizer empty;
    EXPECT_EQ(empty.GetDisplayName(TFeedType::feedmix_tmr), QStringLiteral("FeedMix/TMR"));
}

TEST(FeedTypeNameOrganizer, AnUnknownStoredNameCountsAsHay)
{
    TestContext test;
    TempDataRoot root;
    TFeedTypeNameOrganizer names;
    ASSERT_TRUE(names.LoadOrganizerFromXMLFile(
        feedTypesFile(root, R"(<Country CountryCode="44"><Name Global="Straw" Value="Straw"/></Country>)")));
    // The entry is kept although its Global name is unknown: it is filed under hay, so its Value
    // becomes the name of hay.
    EXPECT_EQ(names.GetNameForCountry(44, TFeedType::hay), QStringLiteral("Straw"));
}

TEST(FeedTypeNameOrganizer, DamagedFilesAreReportedAndKeepTheNamesHeld)
{
    // In the first row Straw is unknown and counts as hay, so hay is named twice although the two
    // Global texts differ. The last row breaks off before its end tags, and its message is
    // recognised by the file name.
    const struct
    {
        const char *content;
        const char *told;
    } cases[] = {
        {"<FeedTypes><FeedTypeNames><Country CountryCode=\"45\"><Name Global=\"Hay\" Value=\"Hø\"/>"
         "<Name Global=\"Straw\" Value=\"Halm\"/></Country></FeedTypeNames></FeedTypes>",
         "named twice"},
        {"<FeedTypes><FeedTypeNames><Country CountryCode=\"45\"/><Country CountryCode=\"45\"/>"
         "</FeedTypeNames></FeedTypes>",
         "given twice"},
        {"<FeedTypes><FeedTypeNames><Country CountryCode=\"x\"/></FeedTypeNames></FeedTypes>", "CountryCode"},
        {"<FeedTypeNames><Country CountryCode=\"45\"/></FeedTypeNames>", "Not valid FeedTypes-file"},
        {"<FeedTypes><FeedTypeNames><Country CountryCode=\"45\">", "FeedTypes.xml"},
    };
    for (const auto &row : cases) {
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        TempDataRoot root;
        TFeedTypeNameOrganizer names;
        // Has to come before the damaged file: in the rows without a Name element, the Hø checked
        // at the end can only stem from this load.
        ASSERT_TRUE(names.LoadOrganizerFromXMLFile(FixtureFile));
        const QString file = root.write(QStringLiteral("FeedTypes.xml"), row.content);
        EXPECT_FALSE(names.LoadOrganizerFromXMLFile(file)) << row.content;
        EXPECT_EQ(test.prompter.messages().size(), 1u) << row.content;
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(row.told))) << row.content;
        EXPECT_EQ(names.GetNameForCountry(45, TFeedType::hay), QStringLiteral("Hø")) << row.content;
    }
}

TEST(FeedTypeNameOrganizer, WithoutNamesElementNothingIsLoaded)
{
    TestContext test;
    TempDataRoot root;
    TFeedTypeNameOrganizer names;
    // A missing FeedTypeNames element is no error: the load succeeds silently and leaves no
    // country behind, not even 44.
    EXPECT_TRUE(names.LoadOrganizerFromXMLFile(root.write(QStringLiteral("FeedTypes.xml"), "<FeedTypes/>")));
    EXPECT_FALSE(names.HasCountry(44));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(FeedTypeNameOrganizer, WritesEveryTypeTheCountryNames)
{
    TestContext test;
    TempDataRoot root;
    TFeedTypeNameOrganizer names;
    // Medical stands before Hay in the input, but the output follows the order of the types, so
    // Hay is written first.
    ASSERT_TRUE(names.LoadOrganizerFromXMLFile(
        feedTypesFile(root, R"(<Country CountryCode="45"><Name Global="Medical" Value="Medicin &amp; &lt;kur&gt;"/>
                               <Name Global="Hay" Value="Hø"/></Country><Country CountryCode="46"/>)")));
    QStringList lines;
    // The second argument is the indent of the outer element; each level below adds two blanks,
    // giving 2, 4 and 6. Markup characters are escaped again, and a country without names still
    // gets its start and end tag.
    names.OrganizerAsXML(lines, 2);
    EXPECT_EQ(lines,
              QStringList({"  <FeedTypeNames>", "    <Country CountryCode=\"45\">",
                           "      <Name Global=\"Hay\" Value=\"Hø\"/>",
                           "      <Name Global=\"Medical\" Value=\"Medicin &amp; &lt;kur&gt;\"/>", "    </Country>",
                           "    <Country CountryCode=\"46\">", "    </Country>", "  </FeedTypeNames>"}));
}

TEST(FeedTypeNameOrganizer, AllTenTypesReadBackFromWhatIsWritten)
{
    TestContext test;
    TempDataRoot root;
    TFeedTypeNameOrganizer names;
    ASSERT_TRUE(names.LoadOrganizerFromXMLFile(FixtureFile));
    // OrganizerAsXML writes the FeedTypeNames element only, and the loader refuses a file that has
    // this element as its root, so the FeedTypes root is added by hand.
    QStringList lines{QStringLiteral("<FeedTypes>")};
    names.OrganizerAsXML(lines, 2);
    lines << QStringLiteral("</FeedTypes>");
    // Names borrowed from 44 are not written out, otherwise 45 would give ten lines as well.
    EXPECT_EQ(lines.filter(QStringLiteral("<Name ")).size(), 18); // 10 for 44, 8 for 45
    const QString file = root.filePath(QStringLiteral("Written.xml"));
    ASSERT_TRUE(SaveTextLines(file, lines));

    TFeedTypeNameOrganizer read;
    ASSERT_TRUE(read.LoadOrganizerFromXMLFile(file));
    // Country 46 has no names of its own; comparing it too shows that its empty table survives the
    // round trip.
    for (int country : {44, 45, 46}) {
        EXPECT_EQ(read.HasCountry(country), names.HasCountry(country));
        for (int index = 0; index < 10; ++index) {
            const auto type = static_cast<TFeedType>(index);
            EXPECT_EQ(read.GetNameForCountry(country, type), names.GetNameForCountry(country, type))
                << country << " " << index;
        }
    }
}
