// Damaged copies of the real translation, enumeration, nutrient, preference, proxy and root
// override files: every load returns, leaves a usable object and fails on a file that does not parse.
#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/language_organizer.h"
#include "foundation/nutrient_info.h"
#include "foundation/preferences.h"
#include "foundation/proxy_params.h"
#include "foundation/root_override.h"
#include "foundation/user_preferences.h"
#include "support/byte_mutations.h"
#include "support/fixture_files.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Gives each test a fixed English (United States) locale, a TestContext and a temporary root. A
// test hands LoadEveryVariant the bytes of a good file and a callback; the callback writes the
// bytes it is given, loads them, uses the loaded object and returns whether the load succeeded.
// The checks inside the callback hold for failed loads too, unless they ask for the result first.
class FoundationLoadersRobustnessTest : public ::testing::Test
{
protected:
    // The body runs when all three members exist, so it can pass on both the context's folders and
    // the root. Members are built in the order declared, so the locale is in force before the
    // TestContext is made.
    FoundationLoadersRobustnessTest() { UseTempKnownFolders(test.context.folders, root); }

    // The returned text is what the tests pass to the loaders as the file's path.
    QString write(const QString &name, const QByteArray &bytes) { return root.write(name, bytes); }

    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    TestContext test;
    TempDataRoot root;
};

TEST_F(FoundationLoadersRobustnessTest, TranslationOrganizerXml)
{
    const auto load = [&](const QByteArray &bytes) {
        // A new organizer for each variant, so that nothing loaded from an earlier one can hide a
        // failure.
        TLanguageOrganizer organizer;
        const bool ok = bool(organizer.LoadfromXMLFile(write(QStringLiteral("TranslationOrganizer.xml"), bytes)));
        // The organizer is used whether or not the load succeeded: choosing a country and asking
        // for a text must not crash on half-read data.
        organizer.SetActiveCountry(44);
        (void)organizer.GT(QStringLiteral("OKTxt"));
        // The list of countries and the count must agree even after a failed load.
        EXPECT_EQ(organizer.TranslationCountryList().size(), organizer.Count());
        return ok;
    };
    LoadEveryVariant(101, FixtureBytes(QStringLiteral("translations/TranslationOrganizer.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    // The same callback serves a second source with its own set of mutations, so both files are
    // held to the same checks.
    LoadEveryVariant(201, ResourceBytes(QStringLiteral("TranslationOrganizer.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(FoundationLoadersRobustnessTest, TranslationOrganizerJson)
{
    const auto load = [&](const QByteArray &bytes) {
        TLanguageOrganizer organizer;
        const bool ok = bool(organizer.LoadFromJSonFile(write(QStringLiteral("TranslationOrganizer.json"), bytes)));
        organizer.SetActiveCountry(47);
        (void)organizer.GT(QStringLiteral("OKTxt"));
        // As with the XML form, the count has to match the country list whatever the JSON load
        // made of the bytes.
        EXPECT_EQ(organizer.TranslationCountryList().size(), organizer.Count());
        return ok;
    };
    LoadEveryVariant(102, FixtureBytes(QStringLiteral("translations/TranslationOrganizer.json")), FixtureMutations,
                     load, UnparsedFile::JsonMustFail);
    LoadEveryVariant(202, ResourceBytes(QStringLiteral("TranslationOrganizer.json")), ShippedFileMutations, load,
                     UnparsedFile::JsonMustFail);
}

TEST_F(FoundationLoadersRobustnessTest, SingleLanguageTranslation)
{
    LoadEveryVariant(
        103, FixtureBytes(QStringLiteral("translations/LanguageTranslation47.xml")), FixtureMutations,
        [&](const QByteArray &bytes) {
            TLanguageOrganizer organizer;
            const bool ok =
                bool(organizer.LoadALanguageFromXML(47, write(QStringLiteral("LanguageTranslation47.xml"), bytes)));
            (void)organizer.GTCountry(QStringLiteral("OKTxt"), 47);
            // At most one language can come from this file; the bound is not an equality because a
            // damaged file may leave none.
            EXPECT_LE(organizer.Count(), 1);
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

TEST_F(FoundationLoadersRobustnessTest, EnumerationTranslations)
{
    // The load fills no local object: its result is read back through EnumTranslations(), so a
    // variant does not begin with an object made fresh in the callback.
    const auto load = [&](const QByteArray &bytes) {
        const bool ok = bool(LoadEnumTranslations(write(QStringLiteral("EnumTranslations.xml"), bytes), 47));
        // Every value keeps a display name, at worst its global name.
        EXPECT_FALSE(EnumTranslations().SexNames.DisplayName(TSex(0)).isEmpty());
        // Value 0 stands for the whole table here; only this one name of each of the two tables is
        // checked.
        EXPECT_FALSE(EnumTranslations().DiseaseNames.DisplayName(TDisease(0)).isEmpty());
        return ok;
    };
    LoadEveryVariant(104, FixtureBytes(QStringLiteral("enumerations/EnumTranslations.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(204, ResourceBytes(QStringLiteral("EnumTranslations.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(FoundationLoadersRobustnessTest, FeedTypeNames)
{
    const auto load = [&](const QByteArray &bytes) {
        TFeedTypeNameOrganizer names;
        // The country is set before the load here, whereas the translation tests set it
        // afterwards.
        names.SetActiveCountry(47);
        const bool ok = bool(names.LoadOrganizerFromXMLFile(write(QStringLiteral("FeedTypes.xml"), bytes)));
        (void)names.GetDisplayName(TFeedType::hay);
        // Asks for a country other than the active one, 47; a name must come back even when the
        // file gave none.
        EXPECT_FALSE(names.GetNameForCountry(45, TFeedType::medical).isEmpty());
        return ok;
    };
    LoadEveryVariant(105, FixtureBytes(QStringLiteral("enumerations/FeedTypes.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(205, ResourceBytes(QStringLiteral("FeedTypes.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(FoundationLoadersRobustnessTest, UserNutrientDecimals)
{
    // Three elements with 2, 0 and 3 as their number argument and two different units, so the
    // written file has varied values to damage.
    TNutrientInfo original;
    original.AddNutrient(QStringLiteral("Ca"),
                         std::make_unique<TNutrientElement>(QStringLiteral("Ca"), 2, QStringLiteral("g")));
    original.AddNutrient(QStringLiteral("Protein"),
                         std::make_unique<TNutrientElement>(QStringLiteral("Protein"), 0, QStringLiteral("g")));
    original.AddNutrient(QStringLiteral("Se"),
                         std::make_unique<TNutrientElement>(QStringLiteral("Se"), 3, QStringLiteral("mg")));
    // The XML declaration goes in first, as it must open the document; GetNutrientElementsAsXML
    // then adds the elements to the same list.
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")};
    original.GetNutrientElementsAsXML(lines, 0);

    LoadEveryVariant(
        106, lines.join(QLatin1Char('\n')).toUtf8(), FixtureMutations,
        [&](const QByteArray &bytes) {
            TNutrientInfo info;
            // The path is kept because the check after a failed load asks whether the file is
            // still there.
            const QString file = write(QStringLiteral("NutrientInfo.xml"), bytes);
            const bool ok = bool(info.LoadNutrientElementsFromXMLFile(file));
            // A file that cannot be taken in loads nothing; it is moved aside when it does not parse,
            // otherwise marked so that it is not written over at shut-down.
            if (ok) {
                EXPECT_FALSE(info.FileLoadFailed());
            } else {
                EXPECT_EQ(info.NutrientElementCount(), 0);
                EXPECT_TRUE(info.FileLoadFailed() || !QFile::exists(file));
            }
            (void)info.GetDisplayName(QStringLiteral("Ca"));
            (void)info.GetInternalId(QStringLiteral("Se"));
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

TEST_F(FoundationLoadersRobustnessTest, UserPreferences)
{
    UseTestWebService(test.context.webService);
    TUserPreferences written;
    written.InitializeDefault();
    // The characters & < > have to be escaped in the saved XML, so the variants also damage
    // escaped text.
    written.ConsultantName = QStringLiteral("Kari & <Nordmann>");
    written.MainScreenWidthPct = 80;
    // Stops the test if saving fails, since every variant is made from the bytes read back on the
    // next line.
    ASSERT_TRUE(written.SaveToXMLFile(root.filePath(QStringLiteral("Original.xml"))));
    const QByteArray original = root.read(QStringLiteral("Original.xml"));

    LoadEveryVariant(
        107, original, FixtureMutations,
        [&](const QByteArray &bytes) {
            TUserPreferences preferences;
            // Defaults are set before the load, so the object has values to write out even if the
            // load fails early.
            preferences.InitializeDefault();
            const bool ok = bool(preferences.LoadFromXMLFile(write(QStringLiteral("UserPreferences.xml"), bytes)));
            (void)preferences.AsXML(2);
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

TEST_F(FoundationLoadersRobustnessTest, ProxyParameters)
{
    // The first argument holds & and <, so the saved file contains escaped characters as well.
    const TProxyParams written(QStringLiteral("secret&<"), 8080, QStringLiteral("proxy.example.test"),
                               QStringLiteral("kari"));
    ASSERT_TRUE(written.SaveToFile(root.filePath(QStringLiteral("Original.xml"))));

    LoadEveryVariant(
        108, root.read(QStringLiteral("Original.xml")), FixtureMutations,
        [&](const QByteArray &bytes) {
            TProxyParams params;
            const bool ok = bool(params.LoadfromFile(write(QStringLiteral("UserProxySettings.xml"), bytes)));
            // The settings text may not be empty, even when the file could not be read and the
            // object is as newly made.
            EXPECT_FALSE(params.GetSettings().isEmpty());
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

TEST_F(FoundationLoadersRobustnessTest, RootOverrideFile)
{
    const QString overrideRoot = root.filePath(QStringLiteral("Elsewhere/Data/"));
    ASSERT_TRUE(WriteRootOverrideFile(overrideRoot));
    // Cuts the root's path and the separator after it from the full name, because write and read
    // take names relative to the root. With a root path of 10 characters the name starts at index
    // 11. This needs the override file to lie under the root.
    const QString relative = TPreferences::RootOverrideFileName().mid(root.path().size() + 1);
    const QByteArray original = root.read(relative);

    LoadEveryVariant(
        109, original, FixtureMutations,
        [&](const QByteArray &bytes) {
            // ReadRootFolderOverride takes no path and finds the file itself, so each variant has
            // to be written over the real override file.
            write(relative, bytes);
            // Starts as active with an empty folder, the one pair the check below rejects; a read
            // that returned without setting either value would be caught.
            bool active = true;
            QString folder;
            const bool ok = ReadRootFolderOverride(active, folder);
            // An override that is active must name a folder that is not blank; an inactive one may
            // leave the folder empty.
            EXPECT_TRUE(!active || !folder.trimmed().isEmpty());
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

} // namespace
