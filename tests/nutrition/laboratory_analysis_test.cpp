// The common analysis format: laboratory countries, nutrient names, dry matter, dates, feed types
// and the messages of files that cannot be taken.
#include "laboratory_test_support.h"

#include "nutrition/feed.h"
#include "nutrition/laboratory_analysis.h"

#include "foundation/clock.h"
#include "foundation/outside_dates.h"
#include "foundation/outside_numbers.h"

#include <cmath>

namespace {
// An analysis file in the common format with the given parts.
QByteArray AnalysisText(const QString &root, const QString &lab, const QString &feedBody)
{
    // The three texts go in with one arg call, which fills its places in a single pass. A "%"
    // inside an inserted part, such as Unit="%" in a nutrient, is therefore not taken for a place
    // to fill, and %1 gives both the opening and the closing root tag.
    return (QStringLiteral("<?xml version=\"1.0\"?><%1>%2<Feed>%3</Feed></%1>").arg(root, lab, feedBody)).toUtf8();
}

// Gives a file whose Lab names "Norge" with a valid date, so a test varies only the nutrients, the
// name and the type. The import takes it only when the interface or the home country is 47.
// Digestible protein is the protein figure that counts here.
QByteArray NorwegianAnalysis(const QString &nutrients, const QString &name = QStringLiteral("Hay"),
                             const QString &type = QStringLiteral("Hay"))
{
    // The texts are put into the XML as they stand, without escaping, so arguments must not hold a
    // bare "&" or "<" except as finished elements like those of NutrientElement.
    return AnalysisText(
        QStringLiteral("Eurofins_FeedAnalysis"),
        QStringLiteral("<Lab Country=\"Norge\" Name=\"Eurofins\" ID=\"1\" Date=\"01.02.2023\"/>"),
        QStringLiteral("<FeedType>%1</FeedType><Customer_FeedName>%2</Customer_FeedName><Nutrients>%3</Nutrients>")
            .arg(type, name, nutrients));
}

// Value and unit are plain text, which lets a test write "0,45" with a comma, a remark such as
// "n.d." or a unit the import does not know. Quotation marks in an argument would end the
// attribute early.
QString NutrientElement(const QString &name, const QString &value, const QString &unit)
{
    return QStringLiteral("<Nutrient Name=\"%1\" Value=\"%2\" Unit=\"%3\"/>").arg(name, value, unit);
}

// At 60 % dry matter a value per kg dry matter is multiplied by 0.6 to get the value per kg feed.
const QString DryMatter60 = NutrientElement(QStringLiteral("Dry matter"), QStringLiteral("60"), QStringLiteral("%"));
// 10 g per kg dry matter: together with DryMatter60 the feed keeps 10 x 0.6 = 6.0, with a dry
// matter of 40 % it keeps 4.0.
const QString Calcium10 = NutrientElement(QStringLiteral("Calcium"), QStringLiteral("10"), QStringLiteral("g/kg DM"));

// A feed prepared as the feed-list window prepares one.
TFeed PreparedFeed()
{
    // The name "unchanged" is the mark that a refused import left the feed alone. Origin 44
    // differs from the 47 of a Norwegian file, so a taken import shows in the origin too.
    TFeed feed;
    feed.FeedSource = TFeedSource::ownersource;
    feed.BrandID = 6;
    feed.BrandName = QStringLiteral("My feeds");
    feed.Origin = 44;
    feed.FeedName = QStringLiteral("unchanged");
    return feed;
}

// GoogleTest builds a new fixture object for each test, so a test starts with a newly prepared
// feed. Within one test the feed keeps what an earlier import gave it, which is why loops with
// several successful imports use a feed of their own or prepare this one again.
class LaboratoryAnalysisTest : public LaboratoryTest
{
protected:
    // Reads from memory instead of a file. The second argument is only the name the messages show,
    // and the expected texts of the damaged files rely on "analysis.xml".
    bool import(const QByteArray &text)
    {
        return feed.LoadFeedAnalysisFromXMLText(text, QStringLiteral("analysis.xml"));
    }
    // Reads what the feed stores, which is per kg feed and not per kg dry matter; expected numbers
    // must include the dry matter factor.
    double value(const char *name) const { return feed.GetStoredValue(QLatin1String(name)); }
    // Holds only for a feed that comes from PreparedFeed and has had no successful import since:
    // the name is still the mark, no nutrient was added and the dry matter is still the 0 of a new
    // feed.
    void expectUnchanged() const
    {
        EXPECT_EQ(feed.FeedName, QStringLiteral("unchanged"));
        EXPECT_EQ(feed.NutrientCount(), 0);
        EXPECT_EQ(feed.DryMatter, 0.0);
    }

    TFeed feed = PreparedFeed();
};
} // namespace

// Follows one complete file through the import: head data, feed type, date, conversion to kg feed,
// the derived lysine and the documentation text.
TEST_F(LaboratoryAnalysisTest, ANorwegianEurofinsFileBecomesAFeedPerKgFeed)
{
    ASSERT_TRUE(feed.LoadFeedAnalysisFromXML(fixtureFile(QStringLiteral("eurofins_norge.xml"))));
    EXPECT_TRUE(test.prompter.messages().empty());
    EXPECT_EQ(feed.FeedName, QStringLiteral("Timothy Haylage 1st cut"));
    // The file holds "&amp;amp;", which the XML reader turns back into a plain "&".
    EXPECT_EQ(feed.UserText, QStringLiteral("Bale 12 & 13, north field"));
    EXPECT_EQ(feed.FeedType, TFeedType::haylage);
    EXPECT_EQ(feed.Origin, 47);
    // The file writes 05.06.2023, day first: 5 June, not 6 May.
    EXPECT_EQ(feed.LastUpDated, EncodeDate(2023, 6, 5));
    EXPECT_TRUE(feed.FeedUrl.isEmpty());
    EXPECT_DOUBLE_EQ(feed.DryMatter, 60.0);
    // Per kg feed: the laboratory's values per kg dry matter x 0.6. Norway reports digestible
    // protein; its crude protein is not the feed's protein.
    EXPECT_NEAR(value("Energy"), 0.48, 1e-9);
    // 100 g digestible protein per kg dry matter x 0.6.
    EXPECT_NEAR(value("Protein"), 60.0, 1e-9);
    // Lysine is worked out from the protein, at 5.4 % of digestible protein: 0.054 x 100 = 5.4 g
    // per kg dry matter, 3.24 g per kg feed.
    EXPECT_NEAR(value("Lysine"), 0.054 * 100 * 0.6, 1e-9);
    EXPECT_NEAR(value("Fibre"), 180.0, 1e-9);
    // The file writes "4,5" g/kg DM with a decimal comma: 4.5 x 0.6 = 2.7.
    EXPECT_NEAR(value("Calcium"), 2.7, 1e-9);
    EXPECT_NEAR(value("Phosphorus"), 1.5, 1e-9);
    EXPECT_NEAR(value("Sulphur"), 1.2, 1e-9); // "Sulfur" came first, "Sulphur" did not replace it
    EXPECT_NEAR(value("Fat"), 18.0, 1e-9);
    EXPECT_NEAR(value("Chlor"), 3.0, 1e-9);
    EXPECT_FALSE(feed.HasNutrient(QStringLiteral("Selenium"))); // "n.d." is no value
    EXPECT_FALSE(feed.HasNutrient(QStringLiteral("Ash")));
    // The nine values checked above, lysine included. The exact count also shows that neither the
    // dry matter nor an ignored name was stored as a nutrient.
    EXPECT_EQ(feed.NutrientCount(), 9);
    // Lysine is marked as analysed like the others, although it is derived from the protein.
    for (const TNutrient &nutrient : feed.Nutrients())
        EXPECT_EQ(nutrient.NutrientSource, TNutrientSource::nsAnalysed) << nutrient.Name.toStdString();

    const QString documentation = feed.Documentation;
    // No translation is loaded in this test, so the names of the texts, such as CountryTxt, stand
    // where a user would see words. Lines end in a bare "\r".
    EXPECT_TRUE(documentation.startsWith(QStringLiteral("FeedAnalysisXMLDataTxt\rCountryTxt: Norge\r")));
    EXPECT_TRUE(documentation.contains(
        QStringLiteral("LaboratoryTxt: Eurofins Moss,  LaboratoryIDTxt: EU-2023-0412\rDateTxt: 05.06.2023\r")));
    EXPECT_TRUE(
        documentation.contains(QStringLiteral("Hygiene: no mould found\r\rFeedNameTxt: Timothy Haylage 1st cut\r")));
    EXPECT_TRUE(
        documentation.endsWith(QStringLiteral("BrandTxt: My feeds\rDescriptionTxt: Bale 12 & 13, north field")));
}

// The country is settled before anything is stored in the feed, so a refusal must leave the name,
// the nutrients and the dry matter as they were.
TEST_F(LaboratoryAnalysisTest, AFileOfAnotherCountryIsRefusedAndLeavesTheFeedAlone)
{
    // A user of 45 is not accepted for a "Norge" file, which belongs to origin 47.
    useCountry(45);
    EXPECT_FALSE(feed.LoadFeedAnalysisFromXML(fixtureFile(QStringLiteral("eurofins_norge.xml"))));
    EXPECT_TRUE(lastMessageHas(
        QStringLiteral("FeedAnalysisFileTxt \"Norge\": InvalidCountryOfOriginTxt\rContactTxt VandrelTxt")));
    expectUnchanged();

    // No Lab element: no country.
    useCountry(47);
    // The country is set back to 47 first, so the refusal can only come from the absent country
    // name, which the message shows as "".
    EXPECT_FALSE(import(QByteArray("<Eurofins_FeedAnalysis><Feed/></Eurofins_FeedAnalysis>")));
    EXPECT_TRUE(lastMessageHas(QStringLiteral("FeedAnalysisFileTxt \"\": InvalidCountryOfOriginTxt")));
}

TEST_F(LaboratoryAnalysisTest, AFileIsTakenForTheCountryOfTheInterfaceOrTheCountryTheUserLivesIn)
{
    // The program ships the English interface alone, so a user who lives in Germany works in the
    // interface of 44 while the laboratory of his own country writes "Germany".
    const auto fileOf = [](const char *country) {
        // Only the country name varies; dry matter and calcium are there so that a taken file can
        // be told by its value.
        return AnalysisText(QStringLiteral("Eurofins_FeedAnalysis"),
                            QStringLiteral("<Lab Country=\"%1\" Name=\"Lab\" ID=\"1\" Date=\"01.02.2023\"/>")
                                .arg(QLatin1String(country)),
                            QStringLiteral("<Nutrients>%1%2</Nutrients>").arg(DryMatter60, Calcium10));
    };
    // A file is taken when the interface country or the home country is accepted for the
    // laboratory's country. "Germany" with interface 44 and home 49 is taken through the home,
    // with 49 and 44 through the interface, and with 44 and 45 through neither. The feed's origin
    // is the laboratory's country: "UK" gives 44 although the user lives in 49.
    const struct
    {
        const char *file;
        int interface;
        int home;
        int origin; // 0: refused
    } cases[] = {
        {"Germany", 44, 49, 49}, {"Deutschland", 44, 49, 49}, {"Germany", 49, 44, 49}, {"UK", 44, 49, 44},
        {"Germany", 44, 44, 0},  {"Norge", 44, 49, 0},        {"Germany", 44, 45, 0},  {"Ireland", 45, 353, 353},
    };
    // A new organizer that knows 44 alone, so that the countries in it are just those this test
    // adds.
    test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(44));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " interface " << c.interface << " home " << c.home);
        // Several cases share an interface country, so it is added only the first time it is met.
        if (!test.context.LanguageOrganizer->HasCountry(c.interface)) {
            ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(c.interface));
        }
        test.context.LanguageOrganizer->SetActiveCountry(c.interface);
        // The home country comes from the shell and the interface country from the organizer; both
        // are set for each case, or the value of the case before would decide.
        test.shell.homeCountry = c.home;
        test.prompter.clearMessages();
        // A taken case fills the feed, so it is prepared again; otherwise expectUnchanged would
        // fail in the next refused case.
        feed = PreparedFeed();
        const bool taken = import(fileOf(c.file));
        EXPECT_EQ(taken, c.origin != 0);
        if (c.origin == 0) {
            EXPECT_TRUE(lastMessageHas(QStringLiteral("InvalidCountryOfOriginTxt")));
            expectUnchanged();
        } else {
            EXPECT_TRUE(test.prompter.messages().empty());
            EXPECT_EQ(feed.Origin, c.origin);
            // 10 g per kg dry matter x 0.6.
            EXPECT_NEAR(value("Calcium"), 6.0, 1e-9);
        }
    }
}

// Looks up the country table directly, without a file: the origin the feed gets, which users may
// import the file and which protein figure counts.
TEST(LaboratoryCountries, EachCountryNameGivesItsOriginUsersAndProtein)
{
    using P = TLaboratoryProtein;
    // The accepted user need not be the origin: "UK" is accepted for 353 and "Ireland" for 44, so
    // British and Irish users can read each other's files. The refused user is a different country
    // of the same table.
    struct Case
    {
        const char *name;
        int origin;
        int acceptedUser;
        int refusedUser;
        P protein;
    } cases[] = {
        {"NETHERLANDS", 31, 31, 47, P::DigestibleProtein}, {"netherlands", 31, 31, 33, P::DigestibleProtein},
        {"France", 33, 33, 31, P::DigestibleProtein},      {"UK", 44, 353, 45, P::CrudeProtein},
        {"Ireland", 353, 44, 46, P::CrudeProtein},         {"United Kingdom", 44, 44, 31, P::CrudeProtein},
        {"Danmark", 45, 45, 46, P::DigestibleProtein},     {"Sverige", 46, 46, 47, P::DigestibleProtein},
        {"Norway", 47, 47, 46, P::DigestibleProtein},      {"Deutschland", 49, 49, 44, P::DigestibleProtein},
        {"Suomi", 358, 358, 46, P::DigestibleProtein},     {"Finland", 358, 358, 47, P::DigestibleProtein},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<TLaboratoryCountry> country = LaboratoryCountryOf(QLatin1String(c.name));
        // Stops the test when the name is not found, since the lines below read through the
        // optional.
        ASSERT_TRUE(country);
        EXPECT_EQ(country->Origin, c.origin);
        EXPECT_TRUE(country->AcceptedFor(c.acceptedUser));
        EXPECT_FALSE(country->AcceptedFor(c.refusedUser));
        EXPECT_EQ(country->Protein, c.protein);
    }
    // Letter case counts: "Norge" and "UK" are known, "norge" and "uk" are not. The Netherlands
    // are found in capitals and in small letters, so that pair is no sign of a lookup that ignores
    // case.
    for (const char *refused : {"norge", "uk", "GERMANY", "Belgium", ""})
        EXPECT_FALSE(LaboratoryCountryOf(QLatin1String(refused))) << refused;
}

// An empty result means that the value is skipped. Of the two protein figures only the one the
// country reports becomes "Protein"; with both taken, one would replace or double the other.
TEST(LaboratoryCountries, OnlyTheCountrysProteinFigureBecomesTheFeedsProtein)
{
    using P = TLaboratoryProtein;
    EXPECT_EQ(FeedNutrientOfAnalysisName(QStringLiteral("Crude protein"), P::CrudeProtein), QStringLiteral("Protein"));
    EXPECT_EQ(FeedNutrientOfAnalysisName(QStringLiteral("Crude protein"), P::DigestibleProtein), QString());
    EXPECT_EQ(FeedNutrientOfAnalysisName(QStringLiteral("Digestible protein"), P::DigestibleProtein),
              QStringLiteral("Protein"));
    EXPECT_EQ(FeedNutrientOfAnalysisName(QStringLiteral("Digestible protein"), P::CrudeProtein), QString());
    // Several laboratory names lead to one feed nutrient, as "Sulfur" and "Sulphur" do. "Dry
    // matter" gives no nutrient because it is read as the feed's dry matter, and "calcium" gives
    // none because the names are compared with their letter case.
    const std::pair<const char *, const char *> names[] = {
        {"Crude fiber", "Fibre"},
        {"Sulfur", "Sulphur"},
        {"Sulphur", "Sulphur"},
        {"Crude fat", "Fat"},
        {"Fat", "Fat"},
        {"Chloride", "Chlor"},
        {"Chlor", "Chlor"},
        {"Energy", "Energy"},
        {"Iodine", "Iodine"},
        {"Manganese", "Manganese"},
        {"Dry matter", ""},
        {"calcium", ""},
        {"Ash", ""},
    };
    for (const auto &[analysis, nutrient] : names)
        EXPECT_EQ(FeedNutrientOfAnalysisName(QLatin1String(analysis), P::DigestibleProtein), QLatin1String(nutrient))
            << analysis;
}

// Checks the reader of the dry matter on its own; what the import does with a refused value is
// checked in the tests that ask the user.
TEST(LaboratoryDryMatter, PercentAndGramsPerKiloAreTakenInTheirRangesOnly)
{
    // Grams per kilo are divided by 10: 875 gives 87.5 % and 88.5 gives 8.85 %, while 1200 would
    // be 120 % and is refused. A comma or a point may mark the decimals and blanks around the
    // number do not matter. A number without a known unit is refused even when it looks like a
    // percentage, as 88 does.
    const struct
    {
        const char *value;
        const char *unit;
        std::optional<double> percent;
    } cases[] = {
        {"88,5", "%", 88.5},          {"88.5", "%", 88.5},         {" 100 ", "% DM", 100.0},
        {"100.1", "%", std::nullopt}, {"0", "%", std::nullopt},    {"-5", "%", std::nullopt},
        {"", "%", std::nullopt},      {"abc", "%", std::nullopt},  {"875", "g/kg DM", 87.5},
        {"88.5", "g/kg DM", 8.85},    {"1000", "g/kg DM", 100.0},  {"1200", "g/kg DM", std::nullopt},
        {"88", "g", std::nullopt},    {"88", "", std::nullopt},    {"875", "g/kg", 87.5},
        {"87.5", "% of DM", 87.5},    {"88", "g/l", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<double> percent = AnalysisDryMatterPercent(QLatin1String(c.value), QLatin1String(c.unit));
        // Both sides must agree on whether there is a value before either optional is read.
        ASSERT_EQ(percent.has_value(), c.percent.has_value()) << c.value << " " << c.unit;
        if (percent) {
            EXPECT_NEAR(*percent, *c.percent, 1e-9) << c.value << " " << c.unit;
        }
    }
}

TEST(LaboratoryDates, DayMonthAndYearWithAnySeparatorOrNone)
{
    // Two-digit years depend on the current year, so the clock stands in 2026. Without it the
    // expected centuries would change with the day the test runs.
    const FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    // For texts that must be readable. The expectation does not stop the test, so one refused text
    // still lets the others run.
    const auto dayOf = [](const char *text) {
        const TOutsideDate date = AnalysisDate(QLatin1String(text));
        EXPECT_TRUE(date.Taken()) << text << ": " << date.Refusal.toStdString();
        return DateTimeToQDate(date.Date);
    };
    const QDate june5(2023, 6, 5);
    // Day first is the rule, but a four-digit first part is read as the year. Eight digits without
    // separators are split as day, month and year, and blanks between the parts are ignored.
    for (const char *text : {"05.06.2023", "05062023", "5.6.2023", "5/6/2023", "05\\06\\2023", "05,06,2023",
                             "05-06-2023", " 05. 06. 2023 ", "2023-06-05", "2023.6.5", "05.06.23", "5/6/23"})
        EXPECT_EQ(dayOf(text), june5) << text;
    // A two-digit year is the latest one up to this year that ends in it.
    EXPECT_EQ(dayOf("01.02.26"), QDate(2026, 2, 1));
    // 2099 would lie after 2026, so 99 falls back to 1999.
    EXPECT_EQ(dayOf("01.02.99"), QDate(1999, 2, 1));
    // The last day that is accepted; 01.01.2200 is among the refused texts below.
    EXPECT_EQ(dayOf("31.12.2199"), QDate(2199, 12, 31));
    // A date of zeros is not set, as in every file; the form the files write for no date too.
    for (const char *text : {"00.00.0000", "00000000", "0/0/00", "0000-00-00", "30.12.1899"}) {
        // Not set is different from refused: the date counts as taken and holds NoDate. 30.12.1899
        // belongs here, while the day after it, 31.12.1899, is refused as out of range.
        const TOutsideDate date = AnalysisDate(QLatin1String(text));
        EXPECT_TRUE(date.Taken()) << text;
        EXPECT_EQ(date.Date, NoDate) << text;
    }
    // Any other text is refused with the one text of a date from outside.
    for (const char *text : {"31.02.2023", "2023", "5.6", "abc", "05.06.2023.1", "0000000", "05.06.223", "05..06.2023",
                             "05.06.2023x", "2023-06-5-1", "005.06.2023", "00.06.2023", "05.06.0000", "31.12.9999",
                             "9999-12-31", "31.12.1899", "01.01.2200", "99999999999.99999999999.99999999999"}) {
        // Covers days that do not exist, too few or too many parts, an empty part, parts of the
        // wrong length, years out of range and numbers too large for an integer.
        const TOutsideDate date = AnalysisDate(QLatin1String(text));
        EXPECT_EQ(date.Refusal, RefusedDateReason(QLatin1String(text))) << text;
    }
}

TEST_F(LaboratoryAnalysisTest, AnEmptyDateIsTodayAndAnUnreadableOneEndsTheImport)
{
    // The dry matter is valid, so the date alone decides the result.
    const auto analysisWithDate = [](const char *date) {
        return AnalysisText(
            QStringLiteral("Eurofins_FeedAnalysis"),
            QStringLiteral("<Lab Country=\"Norge\" Name=\"E\" ID=\"1\" Date=\"%1\"/>").arg(QLatin1String(date)),
            QStringLiteral("<Customer_FeedName>Hay</Customer_FeedName><Nutrients>%1</Nutrients>").arg(DryMatter60));
    };
    for (const char *notSet : {" ", "00.00.0000"}) {
        // A date that is not set does not end the import; the feed gets the current day instead.
        ASSERT_TRUE(import(analysisWithDate(notSet))) << notSet;
        EXPECT_EQ(feed.LastUpDated, Today()) << notSet;
    }

    for (const char *date : {"sometime in May", "31.02.2023", "05.06.223", "31.12.9999"}) {
        // The member feed was filled by the imports above, so a newly prepared one is needed to
        // see that nothing changed.
        TFeed read = PreparedFeed();
        test.prompter.clearMessages();
        EXPECT_FALSE(read.LoadFeedAnalysisFromXMLText(analysisWithDate(date), QStringLiteral("a.xml"))) << date;
        // The message gives the file name, then the field "Date" and the same reason that
        // AnalysisDate reports for this text.
        EXPECT_TRUE(lastMessageHas(QStringLiteral("ErrorWhenImPortingFeedAnalysisXMLTxt: \r\na.xml\r\n\r\nDate: ")
                                   + RefusedDateReason(QLatin1String(date))))
            << date;
        EXPECT_EQ(test.prompter.messages().size(), 1u) << date; // no question about the dry matter first
        EXPECT_EQ(read.FeedName, QStringLiteral("unchanged"));
        EXPECT_EQ(read.NutrientCount(), 0);
    }
}

// The unit of the result depends on the nutrient: calcium and protein are kept in g/kg, copper,
// selenium, iodine and zinc in mg/kg.
TEST(LaboratoryUnits, EachUnitOfTheFormatsBecomesTheUnitTheFeedKeeps)
{
    // Worked examples: 0.45 % is 0.45 x 10 = 4.5 g/kg; 0.004 % zinc is 0.04 g/kg, thus 40 mg/kg;
    // 150 micrograms of selenium are 0.15 mg. The micro sign and the Greek letter mu look alike
    // but are two characters, and both must be understood. Energy keeps its number in either unit.
    const struct
    {
        const char *nutrient;
        double value;
        const char *unit;
        double expected;
    } cases[] = {
        {"Calcium", 0.45, "% DM", 4.5},
        {"Calcium", 0.45, "%", 4.5},
        {"Calcium", 0.45, "% of DM", 4.5},
        {"Calcium", 4.5, "g/kg DM", 4.5},
        {"Calcium", 4.5, "g/kg", 4.5},
        {"Calcium", 4500, "mg/kg DM", 4.5},
        {"Calcium", 0.45, "g/100 g DM", 4.5},
        {"Protein", 12.0, "%DM", 120.0},
        {"Copper", 6, "mg/kg DM", 6},
        {"Copper", 6, "ppm", 6},
        {"Copper", 0.006, "g/kg DM", 6},
        {"Selenium", 150, "\u00b5g/kg DM", 0.15},
        {"Selenium", 150, "\u03bcg/kg DM", 0.15},
        {"Selenium", 150, "ug/kg", 0.15},
        {"Iodine", 200, "mcg/kg DM", 0.2},
        {"Zinc", 0.004, "%", 40},
        {"Calcium", 4.5, " G/KG  dm ", 4.5},
        {"Energy", 0.8, "FEh/kg DM", 0.8},
        {"Energy", 9.5, "MJ/kg DM", 9.5},
    };
    for (const auto &c : cases) {
        // The unit goes through fromUtf8 because the micro sign takes more than one byte; read as
        // Latin-1 it would become two wrong characters.
        const std::optional<double> value =
            AnalysisValueInFeedUnit(QLatin1String(c.nutrient), c.value, QString::fromUtf8(c.unit));
        ASSERT_TRUE(value) << c.nutrient << " " << c.unit;
        EXPECT_NEAR(*value, c.expected, 1e-9) << c.nutrient << " " << c.unit;
    }
    // A bare weight, an amount per litre and a unit of activity cannot be turned into g/kg.
    // Refusing them keeps a number of unknown size out of the feed.
    for (const char *unit : {"", "g", "g/l", "kg/kg DM", "mg", "IU/kg DM", "%%"})
        EXPECT_FALSE(AnalysisValueInFeedUnit(QStringLiteral("Calcium"), 1.0, QLatin1String(unit))) << unit;
}

TEST_F(LaboratoryAnalysisTest, ValuesInOtherUnitsAreConvertedAndAnUnknownUnitIsRefused)
{
    // Sends the unit conversion through a whole import, where it is followed by the step from dry
    // matter to feed.
    ASSERT_TRUE(import(NorwegianAnalysis(
        DryMatter60 + NutrientElement(QStringLiteral("Calcium"), QStringLiteral("0,45"), QStringLiteral("% DM"))
        + NutrientElement(QStringLiteral("Phosphorus"), QStringLiteral("2500"), QStringLiteral("mg/kg DM"))
        + NutrientElement(QStringLiteral("Copper"), QStringLiteral("10"), QStringLiteral("mg/kg DM"))
        + NutrientElement(QStringLiteral("Selenium"), QStringLiteral("200"), QStringLiteral("\u00b5g/kg DM"))
        + NutrientElement(QStringLiteral("Digestible protein"), QStringLiteral("10"), QStringLiteral("% DM")))));
    // Per kg feed at 60 % dry matter.
    EXPECT_NEAR(value("Calcium"), 4.5 * 0.6, 1e-9);
    EXPECT_NEAR(value("Phosphorus"), 2.5 * 0.6, 1e-9);
    EXPECT_NEAR(value("Copper"), 10 * 0.6, 1e-9);
    EXPECT_NEAR(value("Selenium"), 0.2 * 0.6, 1e-9);
    // 10 % of dry matter is 100 g/kg, and 60 % of that is 60 g per kg feed.
    EXPECT_NEAR(value("Protein"), 100 * 0.6, 1e-9);
    // Lysine follows from the converted 100 g/kg, not from the 10 the file writes.
    EXPECT_NEAR(value("Lysine"), 0.054 * 100 * 0.6, 1e-9);
    EXPECT_TRUE(test.prompter.messages().empty());

    // An unknown unit ends the import with its name; a remark value or an ignored name is not
    // looked at.
    useShippedTexts();
    TFeed refused = PreparedFeed();
    // The order of the elements matters: selenium with the unit "?" and ash with "g/l" come before
    // calcium, so a message that names calcium shows that those two were passed over.
    EXPECT_FALSE(refused.LoadFeedAnalysisFromXMLText(
        NorwegianAnalysis(DryMatter60
                          + NutrientElement(QStringLiteral("Selenium"), QStringLiteral("n.d."), QStringLiteral("?"))
                          + NutrientElement(QStringLiteral("Ash"), QStringLiteral("70"), QStringLiteral("g/l"))
                          + NutrientElement(QStringLiteral("Calcium"), QStringLiteral("4,5"), QStringLiteral("g/l"))),
        QStringLiteral("a.xml")));
    EXPECT_TRUE(lastMessageHas(QStringLiteral("The unit \"g/l\" of Calcium is not known")));
    EXPECT_EQ(refused.FeedName, QStringLiteral("unchanged"));
    EXPECT_EQ(refused.NutrientCount(), 0);
}

TEST_F(LaboratoryAnalysisTest, TheFeedTypeFollowsTheLaboratoryTypeAndTheName)
{
    // The name is looked at before the laboratory's type: "Pasture mix" stays pasture although the
    // type says "Haylage". Letter case counts in both, so "haylage" in the name is not found and
    // the type "Hay" decides, and the type "grain" is unknown and ends as hay. Silage is kept as
    // haylage.
    const struct
    {
        const char *name;
        const char *type;
        TFeedType expected;
    } cases[] = {
        {"Grass Haylage 2nd cut", "Hay", TFeedType::haylage},
        {"Grass haylage 2nd cut", "Hay", TFeedType::hay},
        {"Maize Silage", "", TFeedType::haylage},
        {"Bale 3", "Silage", TFeedType::haylage},
        {"Pasture mix", "Haylage", TFeedType::pasture},
        {"Oats", "Grain", TFeedType::grain},
        {"Oats", "grain", TFeedType::hay},
    };
    for (const auto &c : cases) {
        // Prepared anew for each case, so a type left by the case before cannot pass for the
        // result.
        TFeed read = PreparedFeed();
        ASSERT_TRUE(read.LoadFeedAnalysisFromXMLText(
            NorwegianAnalysis(DryMatter60, QLatin1String(c.name), QLatin1String(c.type)), QStringLiteral("a.xml")));
        EXPECT_EQ(read.FeedType, c.expected) << c.name << " / " << c.type;
    }
}

TEST_F(LaboratoryAnalysisTest, AFileWithoutFeedGivesAHayWithItsDocumentationOnly)
{
    // An empty feed body leaves exactly "<Feed></Feed>" in the text, which the replacement takes
    // out. The case also covers the root of another laboratory, the name "Norway" and an empty
    // date.
    ASSERT_TRUE(
        import(AnalysisText(QStringLiteral("OfotLab_FeedAnalysis"),
                            QStringLiteral("<Lab Country=\"Norway\" Name=\"Ofot\" ID=\"9\" Date=\"\"/>"), QString())
                   .replace("<Feed></Feed>", "")));
    EXPECT_EQ(feed.FeedType, TFeedType::hay);
    EXPECT_EQ(feed.NutrientCount(), 0);
    EXPECT_TRUE(feed.Documentation.contains(QStringLiteral("LaboratoryTxt: Ofot,  LaboratoryIDTxt: 9")));
    // Without a Feed element the absent dry matter is no error and leads to no message.
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The questions and their answers are set up before each import, because the prompter must have
// them ready when the import asks.
TEST_F(LaboratoryAnalysisTest, AnUnusableDryMatterIsAskedForAndNeverDividesByZero)
{
    // 0 %: the user gives 40 instead.
    test.prompter.expectQuestion(QStringLiteral("DryMatterTxt valueTxt: 0 %"), mrYes)
        .expectStringEdit(QStringLiteral("DryMatterValidRangeTxt"), QStringLiteral(" 40,0 "));
    // The answer " 40,0 " is read like a number in a file: blanks are dropped and the comma marks
    // the decimals.
    ASSERT_TRUE(import(NorwegianAnalysis(
        NutrientElement(QStringLiteral("Dry matter"), QStringLiteral("0"), QStringLiteral("%")) + Calcium10)));
    EXPECT_DOUBLE_EQ(feed.DryMatter, 40.0);
    // 10 g/kg x 0.4: the user's 40 % is used for the nutrients, not the 0 of the file.
    EXPECT_NEAR(value("Calcium"), 4.0, 1e-9);

    // No dry matter at all: asked for after the nutrients.
    TFeed missing = PreparedFeed();
    test.prompter.expectQuestion(QStringLiteral("DryMatterTxt"), mrYes)
        .expectStringEdit(QStringLiteral("dryMatter"), QStringLiteral("50"));
    ASSERT_TRUE(missing.LoadFeedAnalysisFromXMLText(NorwegianAnalysis(Calcium10), QStringLiteral("a.xml")));
    // The calcium was read before the dry matter was known, and still ends as 10 x 0.5 = 5.0 per
    // kg feed.
    EXPECT_NEAR(missing.GetStoredValue(QStringLiteral("Calcium")), 5.0, 1e-9);
    // The way back to a value per kg dry matter needs a dry matter above 0, so a finite result
    // shows that the answer was stored.
    EXPECT_TRUE(std::isfinite(missing.GetNutrientDMValue(QStringLiteral("Calcium"))));
}

// The dry matter the laboratory gives and the one the user types when asked for it are taken in
// the range of a feed's dry matter, which the question states. The range's 0 is a dry matter not
// given: no analysis gives it.
TEST_F(LaboratoryAnalysisTest, TheReaderAndTheQuestionTakeTheDryMatterRangeOfTheFeedFiles)
{
    useShippedTexts();
    // The limits come from the program's own range, so the cases and the expected question follow
    // when that range changes.
    const TNumberRange range = OutsideRange::DryMatterPercent;
    const QString stated = QStringLiteral("Valid range %1 - %2 %")
                               .arg(QString::number(range.Min, 'g', 10), QString::number(range.Max, 'g', 10));
    // The unit "g" is unknown for a dry matter, so this file makes the import ask, whatever number
    // it gives.
    const QByteArray gramsNoPercent = NorwegianAnalysis(
        NutrientElement(QStringLiteral("Dry matter"), QStringLiteral("88"), QStringLiteral("g")) + Calcium10);
    // nextafter gives the closest double outside each limit, so the cases sit directly on both
    // sides of Min and Max and would show a comparison that is wrong about the limit itself.
    const struct
    {
        double percent;
        bool taken;
    } cases[] = {
        {-1.0, false},
        {0.0, false},
        {std::nextafter(range.Min, 0.0), false},
        {range.Min, true},
        {50.0, true},
        {range.Max, true},
        {std::nextafter(range.Max, 1000.0), false},
        {1000.0, false},
    };
    for (const auto &c : cases) {
        // 17 digits bring a double back exactly. With fewer, the neighbour of a limit could be
        // rounded to the limit and be taken.
        const QString text = QString::number(c.percent, 'g', 17);
        SCOPED_TRACE(text.toStdString());
        // The table holds what is taken, and 0 for a dry matter not given.
        EXPECT_EQ(range.Holds(c.percent), c.taken || c.percent == 0.0);
        // The same text first goes through the reader of files and then, below, through the
        // question, so that the two cannot drift apart.
        const std::optional<double> read = AnalysisDryMatterPercent(text, QStringLiteral("%"));
        EXPECT_EQ(read.has_value(), c.taken);
        if (read) {
            // Exact comparison is right here, since a percentage is taken over without a
            // conversion.
            EXPECT_EQ(*read, c.percent);
        }
        // The import asks for a dry matter the file gives in no known unit.
        test.prompter.clearMessages();
        // Both the question and the edit must show the valid range, so the same text is expected
        // in each.
        test.prompter.expectQuestion(stated, mrYes).expectStringEdit(stated, text);
        TFeed asked = PreparedFeed();
        EXPECT_EQ(asked.LoadFeedAnalysisFromXMLText(gramsNoPercent, QStringLiteral("a.xml")), c.taken);
        if (c.taken) {
            EXPECT_EQ(asked.DryMatter, c.percent);
        } else {
            EXPECT_EQ(asked.FeedName, QStringLiteral("unchanged"));
            // A typed number out of range ends the import like a refused question, with a message
            // about the dry matter.
            EXPECT_TRUE(lastMessageHas(QStringLiteral("Dry matter"))) << test.prompter.messages().size();
        }
    }
}

TEST_F(LaboratoryAnalysisTest, ADryMatterTheUserDoesNotCorrectEndsTheImportWithAClearMessage)
{
    const QByteArray grams = NorwegianAnalysis(
        NutrientElement(QStringLiteral("Dry matter"), QStringLiteral("88"), QStringLiteral("g")) + Calcium10);
    // The message that closes each of the failures below. It is compared as a whole, so a second
    // telling or an extra message would be noticed.
    const QString valueError =
        QStringLiteral("ErrorImportingTxt feedAnalysisXMLDataTxt\r\nNutrientTxt: DryMatterTxt\r\n - "
                       "CheckValueInFeedAnalysisPDFFileTxt\r\n - RepeatOperationTxt");
    // Declined.
    test.prompter.expectQuestion(QStringLiteral("DryMatterTxt valueTxt: 88 %"), mrNo);
    EXPECT_FALSE(import(grams));
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{valueError});
    // The edit cancelled: told once.
    test.prompter.clearMessages();
    // An answer of nullopt stands for an edit the user cancelled, after having agreed to correct
    // the value.
    test.prompter.expectQuestion(QStringLiteral("DryMatterTxt"), mrYes)
        .expectStringEdit(QStringLiteral("dryMatter"), std::nullopt);
    EXPECT_FALSE(import(grams));
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{valueError});
    // Not a number, and a number out of range.
    test.prompter.clearMessages();
    test.prompter.expectQuestion(QStringLiteral("DryMatterTxt"), mrYes)
        .expectStringEdit(QStringLiteral("dryMatter"), QStringLiteral("abc"));
    EXPECT_FALSE(import(grams));
    // Two messages in this order: first what was wrong with the typed text, then that the import
    // ended.
    EXPECT_EQ(test.prompter.messages(),
              (std::vector<QString>{QStringLiteral("InvalidTxt dryMatterPercentageTxt"), valueError}));
    test.prompter.expectQuestion(QStringLiteral("DryMatterTxt"), mrYes)
        .expectStringEdit(QStringLiteral("dryMatter"), QStringLiteral("101"));
    EXPECT_FALSE(import(grams));
    // The four failed imports used the same feed, so this one check covers them together.
    expectUnchanged();
}

TEST_F(LaboratoryAnalysisTest, DamagedFilesAreToldAndChangeNothing)
{
    useShippedTexts();
    // The damaged texts are made from a good file, so the one change in each is the only reason
    // for its refusal.
    const QByteArray good = LaboratoryFixture(QStringLiteral("eurofins_norge.xml"));
    // Each text is changed in a copy, because replace works in place. The replaced pieces must
    // match the fixture byte for byte: if they did not, the file would stay good and the case
    // would fail by importing. Changing the root name alters both tags, so that file is still
    // well-formed XML and is refused for its format.
    const struct
    {
        const char *label;
        QByteArray text;
        const char *told;
    } cases[] = {
        {"truncated", good.left(good.size() / 2), "Error when importing the feed analysis file (XML): \r\nanalysis.xml\r\n\r\n"},
        {"empty", QByteArray(), "Error: analysis.xml is not an XML file."},
        {"not XML", QByteArray("Dry matter;60\nCalcium;4"), "Error: analysis.xml is not an XML file."},
        {"unclosed element", QByteArray("<Eurofins_FeedAnalysis><Lab"),
         "Error when importing the feed analysis file (XML)"},
        {"wrong root", QByteArray(good).replace("Eurofins_FeedAnalysis", "FeedAnalysis"),
         "Feed analysis: File format invalid. Task aborted"},
        {"Lab without Date", QByteArray(good).replace(" Date=\"05.06.2023\"", ""),
         "The element Lab lacks its attribute Date"},
        {"Nutrient without Unit", QByteArray(good).replace("Value=\"4,5\" Unit=\"g/kg DM\"", "Value=\"4,5\""),
         "The element Nutrient lacks its attribute Unit"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        test.prompter.clearMessages();
        EXPECT_FALSE(import(c.text));
        // Must hold before front() is read, and shows that the damage is told once.
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(test.prompter.messages().front().contains(QLatin1String(c.told)))
            << test.prompter.messages().front().toStdString();
        // The cases share one feed, which works only because none of them may change it.
        expectUnchanged();
    }
    // A text file chosen by mistake: the message says which files the import reads.
    test.prompter.clearMessages();
    EXPECT_FALSE(
        feed.LoadFeedAnalysisFromXML(textFile(QStringLiteral("result.txt"), QByteArray("Dry matter;60\nCalcium;4"))));
    EXPECT_TRUE(lastMessageHas(QStringLiteral("Error: result.txt is not an XML file.\r"
                                              "The import reads laboratory analyses in XML: the common analysis "
                                              "format and the result files of FKRA and BLGG. A PDF file is only "
                                              "shown.\rTask aborted")));
    expectUnchanged();
    test.prompter.clearMessages();
    // The file was not created. The message gives the full path here, where the messages about a
    // file's content give its name alone.
    EXPECT_FALSE(feed.LoadFeedAnalysisFromXML(root.filePath(QStringLiteral("lab/none.xml"))));
    EXPECT_TRUE(lastMessageHas(QStringLiteral("File not found!  ") + root.filePath(QStringLiteral("lab/none.xml"))));
}

TEST_F(LaboratoryAnalysisTest, DumeaAndVidilabFilesReadAsTheCommonFormat)
{
    // A Dutch file needs a user of 31; the country is changed again before the Swedish file below.
    useCountry(31);
    ASSERT_TRUE(feed.LoadFeedAnalysisFromXML(fixtureFile(QStringLiteral("dumea_netherlands.xml"))));
    EXPECT_EQ(feed.Origin, 31);
    EXPECT_DOUBLE_EQ(feed.DryMatter, 88.0); // 880 g/kg
    // 50 g/kg dry matter x 0.88.
    EXPECT_NEAR(value("Protein"), 44.0, 1e-9);
    EXPECT_NEAR(value("Sugar"), 88.0, 1e-9);
    EXPECT_EQ(feed.LastUpDated, EncodeDate(2024, 2, 1));

    useCountry(46);
    // The member feed already holds the Dutch analysis, so the second file gets a feed of its own.
    TFeed pasture = PreparedFeed();
    ASSERT_TRUE(pasture.LoadFeedAnalysisFromXML(fixtureFile(QStringLiteral("vidilab_sweden.xml"))));
    EXPECT_EQ(pasture.FeedType, TFeedType::pasture);
    // A negative protein is stored as 0, and the lysine derived from it is 0 as well, so no
    // negative amount reaches the feed.
    EXPECT_EQ(pasture.GetStoredValue(QStringLiteral("Protein")), 0.0); // -4 analysed
    EXPECT_EQ(pasture.GetStoredValue(QStringLiteral("Lysine")), 0.0);
    EXPECT_NEAR(pasture.GetStoredValue(QStringLiteral("Magnesium")), 0.5, 1e-9);
    EXPECT_EQ(pasture.LastUpDated, EncodeDate(2023, 7, 5));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// British files report crude protein, of which 3 % is counted as lysine, against 5.4 % of
// digestible protein.
TEST_F(LaboratoryAnalysisTest, BritishCrudeProteinGivesLysineAtThreePercent)
{
    // An Irish user may read a British file; the origin checked below is the laboratory's 44, not
    // the user's 353.
    useCountry(353);
    // Both protein figures are in the file, so the result tells which one was used: crude gives
    // 100 x 0.6 = 60, digestible would give 42.
    ASSERT_TRUE(import(AnalysisText(
        QStringLiteral("Sciantec_Analysis"),
        QStringLiteral("<Lab Country=\"UK\" Name=\"S\" ID=\"1\" Date=\"1.1.2024\"/>"),
        QStringLiteral("<Nutrients>%1%2%3</Nutrients>")
            .arg(DryMatter60,
                 NutrientElement(QStringLiteral("Crude protein"), QStringLiteral("100"), QStringLiteral("g/kg DM")),
                 NutrientElement(QStringLiteral("Digestible protein"), QStringLiteral("70"),
                                 QStringLiteral("g/kg DM"))))));
    EXPECT_EQ(feed.Origin, 44);
    EXPECT_NEAR(value("Protein"), 60.0, 1e-9);
    // 0.03 x 100 x 0.6.
    EXPECT_NEAR(value("Lysine"), 1.8, 1e-9);
}
