/*
 * Checks how the data of an animal is written to XML, read back and summed into a check sum. The
 * round trip test fills a record, writes it with AsXML and parses the text again through readData.
 * Other tests hand LoadFromXMLNode small hand-written elements, starting from a record with known
 * values, so that a value kept can be told from one read. Where problems matter, a string list is
 * passed along and its messages are inspected. Tests that depend on today's date pin the clock
 * first, and those that depend on the decimal separator of the written text set the locale for
 * their scope.
 */
#include "foundation/clock.h"
#include "foundation/xml_reader.h"
#include "horses/animal_data.h"
#include "support/scoped_locale.h"

#include "support/qt_test_printers.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"
#include "test_calendar.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Parses the text and loads its root element into a copy of the given record, so fields without an
// element keep the caller's values and the caller's own record is never changed. No problem list
// is passed, so a refused value shows only as a field left as it was.
TAnimalData readData(const QByteArray &xml, TAnimalData data = TAnimalData())
{
    XmlDocument document;
    // EXPECT and not ASSERT, since a fatal gtest assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(document.loadText(xml)) << document.errorMessage().toStdString();
    data.LoadFromXMLNode(document.documentElement());
    return data;
}

// Every field set to a value other than its default.
TAnimalData everyField()
{
    TAnimalData d;
    d.BirthDate = day(2015, 4, 30);
    d.MatingDate = day(2021, 2, 1);
    d.PartusDate = day(2020, 3, 15);
    // Must stay inside the range the reader takes: 319 and 366 are refused further down, 365 is
    // accepted.
    d.GestationLength = 335;
    d.BreedingPeriodStartDate = day(2021, 4, 1);
    d.BreedingPeriodEndDate = day(2021, 8, 31);
    d.Sex = TSex::seCastrate;
    // The ampersand and angle brackets here, and the quotes and Norwegian letters in the parents'
    // names, make the round trip depend on XML escaping and on UTF-8.
    d.RegNo = QStringLiteral("NO-2015 & <007>");
    d.FathersName = QStringLiteral("Mørkved \"Blesen\"");
    d.MothersName = QStringLiteral("Åsa > Lyn");
    d.AnimalCategory = TAnimalCategory::acBreedingMale;
    d.WorkIntensity = TWorkIntensity::wiIntense;
    d.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungMaxTraining;
    d.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgAdvanced;
    // Both weights lie above 999, so a thousands separator slipping into the written number would
    // show, as in 1.250 under the German locale.
    d.ExpectedAdultWeight = 1250;
    d.MatchWeight = 1075;
    d.ChestGirth = 0;
    d.UserDefPastureQualityFactor = 0.5;
    d.HoursOnPasture = 12;
    // The factor is stored with three decimals, so 0.125 comes back exactly; a value with more
    // decimals would break the exact comparison after reading. The work factor below is expected
    // with four.
    d.UserDefMaintenanceEnergyFactor = 0.125;
    d.UserDefWorkFactor = 0.3456;
    d.FreeToRoam = true;
    d.UserDefWeightGain = 0.875;
    d.BodyConditionFactor = 0.95;
    d.ImageFileName = QStringLiteral("bilder/Blesen & co.jpg");
    d.HorseImageSource = THorseImageSource::hiUserHorse;
    return d;
}

TEST(AnimalData, XmlRoundTripUnderEitherSeparator)
{
    // British English writes a decimal point and German a decimal comma; the file text follows the
    // locale and must be readable under both.
    for (const QLocale &locale :
         {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)}) {
        // Stays in force until the end of the loop body, so writing and reading back happen under
        // the same locale.
        ScopedLocale scoped(locale);
        const TAnimalData written = everyField();
        QStringList lines;
        // The second argument is the indent of the outer element in spaces; the fields inside it
        // are indented by two more, hence four and six spaces in the lines expected below.
        written.AsXML(lines, 4);
        const QString decimal = locale.decimalPoint();
        EXPECT_EQ(lines.first(), QStringLiteral("    <AnimalData>"));
        EXPECT_EQ(lines.last(), QStringLiteral("    </AnimalData>"));
        EXPECT_TRUE(lines.contains(QStringLiteral("      <RegNo>NO-2015 &amp; &lt;007&gt;</RegNo>")));
        // Choices are stored as words and not as numbers, and the word need not resemble the
        // enumerator: acBreedingMale is written as Stallion. Renaming a word here would leave
        // existing files with a name the reader does not know.
        EXPECT_TRUE(lines.contains(QStringLiteral("      <Sex>Castrate</Sex>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("      <AnimalCategory>Stallion</AnimalCategory>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("      <YoungHorseWorkIntensity>Max</YoungHorseWorkIntensity>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("      <ImageSource>User</ImageSource>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("      <ExpectedAdultWeight>1250</ExpectedAdultWeight>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("      <MatchWeight>1075</MatchWeight>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("      <UserDefWorkFactor>0") + decimal
                                   + QStringLiteral("3456</UserDefWorkFactor>")));
        EXPECT_TRUE(lines.contains(QStringLiteral("      <FreeToRoam>True</FreeToRoam>")));

        // Joined with Windows line ends and encoded as UTF-8, so the line breaks between elements
        // must not disturb the values.
        const TAnimalData read = readData(lines.join(QStringLiteral("\r\n")).toUtf8());
        EXPECT_EQ(read.BirthDate, written.BirthDate);
        EXPECT_EQ(read.MatingDate, written.MatingDate);
        EXPECT_EQ(read.PartusDate, written.PartusDate);
        EXPECT_EQ(read.GestationLength, 335);
        EXPECT_EQ(read.BreedingPeriodStartDate, written.BreedingPeriodStartDate);
        EXPECT_EQ(read.BreedingPeriodEndDate, written.BreedingPeriodEndDate);
        EXPECT_EQ(read.Sex, TSex::seCastrate);
        EXPECT_EQ(read.RegNo, written.RegNo);
        EXPECT_EQ(read.FathersName, written.FathersName);
        EXPECT_EQ(read.MothersName, written.MothersName);
        EXPECT_EQ(read.ImageFileName, written.ImageFileName);
        EXPECT_EQ(read.HorseImageSource, THorseImageSource::hiUserHorse);
        EXPECT_EQ(read.AnimalCategory, TAnimalCategory::acBreedingMale);
        EXPECT_EQ(read.WorkIntensity, TWorkIntensity::wiIntense);
        EXPECT_EQ(read.YoungHorseWorkIntensity, TYoungHorseWorkIntensity::wiYoungMaxTraining);
        EXPECT_EQ(read.YoungHorseWeightGainRate, TYoungHorseWeightGainRate::wgAdvanced);
        EXPECT_EQ(read.UserDefWeightGain, 0.875);
        EXPECT_EQ(read.ExpectedAdultWeight, 1250);
        EXPECT_EQ(read.MatchWeight, 1075);
        EXPECT_EQ(read.UserDefMaintenanceEnergyFactor, 0.125);
        EXPECT_EQ(read.UserDefWorkFactor, 0.3456);
        EXPECT_EQ(read.BodyConditionFactor, 0.95);
        EXPECT_EQ(read.HoursOnPasture, 12);
        EXPECT_EQ(read.UserDefPastureQualityFactor, 0.5);
        EXPECT_TRUE(read.FreeToRoam);
        // The sum leaves out several fields, among them the match weight, the registration number
        // and the breeding season, so it adds to the comparisons above and cannot replace them.
        EXPECT_EQ(read.CheckSumNow(), written.CheckSumNow());
    }
}

TEST(AnimalData, FactorsAreStoredAtTheirPrecision)
{
    ScopedLocale scoped(QLocale(QLocale::German, QLocale::Germany));
    TAnimalData data;
    data.UserDefMaintenanceEnergyFactor = 0.12345;
    QStringList lines;
    data.AsXML(lines, 0);
    // 0.12345 is cut to three decimals with the German comma. The element is called
    // UserDefEnergyFactor, which differs from the name of the field.
    EXPECT_TRUE(lines.contains(QStringLiteral("  <UserDefEnergyFactor>0,123</UserDefEnergyFactor>")));
    // What was rounded away is gone for good: reading gives 0.123 and not 0.12345. The lines are
    // joined with nothing between them, so the reader does not need line breaks.
    EXPECT_EQ(readData(lines.join(QString()).toUtf8()).UserDefMaintenanceEnergyFactor, 0.123);
}

TEST(AnimalData, EachElementIsReadOnItsOwn)
{
    // The starting point of each case. A field expected to be 5, 340 or 1000 afterwards is one
    // that the element did not change.
    TAnimalData before;
    before.HoursOnPasture = 5;
    before.FreeToRoam = true;
    before.GestationLength = 340;
    before.BirthDate = 1000;
    before.ChestGirth = 7;
    // Each case gives the inner XML and a check on the result. For the hours, 7,6 is rounded to 8,
    // while a blank text and 1e30 both leave the 5 from the starting record.
    const struct
    {
        const char *name;
        QByteArray content;
        std::function<void(const TAnimalData &)> check;
    } cases[] = {
        {"hours round", "<HoursOnPasture>7,6</HoursOnPasture>",
         [](const TAnimalData &d) { EXPECT_EQ(d.HoursOnPasture, 8); }},
        {"empty hours stay", "<HoursOnPasture> </HoursOnPasture>",
         [](const TAnimalData &d) { EXPECT_EQ(d.HoursOnPasture, 5); }},
        {"hours beyond a day keep them", "<HoursOnPasture>1e30</HoursOnPasture>",
         [](const TAnimalData &d) { EXPECT_EQ(d.HoursOnPasture, 5); }},
        {"no FreeToRoam keeps the flag", "<Sex>Female</Sex>",
         [](const TAnimalData &d) {
             // The flag is not reset to false when its element is missing, while the Sex element
             // beside it is still read.
             EXPECT_TRUE(d.FreeToRoam);
             EXPECT_EQ(d.Sex, TSex::seFemale);
         }},
        {"true with blanks", "<FreeToRoam>  true </FreeToRoam>",
         [](const TAnimalData &d) { EXPECT_TRUE(d.FreeToRoam); }},
        {"TRUE", "<FreeToRoam>TRUE</FreeToRoam>", [](const TAnimalData &d) { EXPECT_TRUE(d.FreeToRoam); }},
        {"1 is false", "<FreeToRoam>1</FreeToRoam>", [](const TAnimalData &d) { EXPECT_FALSE(d.FreeToRoam); }},
        {"bad gestation length keeps it and reads on",
         "<GestationLength>340 "
         "days</GestationLength><AnimalCategory>Pregnant</AnimalCategory><HoursOnPasture>3</HoursOnPasture>",
         [](const TAnimalData &d) {
             // Text after the number makes the length unusable, but it does not stop the loading:
             // the category and the hours that follow are taken.
             EXPECT_EQ(d.GestationLength, 340);
             EXPECT_EQ(d.AnimalCategory, TAnimalCategory::acPregnant);
             EXPECT_EQ(d.HoursOnPasture, 3);
         }},
        {"bad date keeps it", "<BirthDate>31/02/2020</BirthDate><MatingDate>01/03/2021</MatingDate>",
         [](const TAnimalData &d) {
             // 31 February does not exist, so the earlier day number stays. The second date is
             // read day first: 01/03/2021 is 1 March and not 3 January.
             EXPECT_EQ(d.BirthDate, 1000);
             EXPECT_EQ(d.MatingDate, day(2021, 3, 1));
         }},
        {"unknown names take the defaults",
         "<Sex>Gelding</Sex><AnimalCategory>Racing</AnimalCategory><ImageSource>x</ImageSource>",
         [](const TAnimalData &d) {
             EXPECT_EQ(d.Sex, TSex::seMale);
             EXPECT_EQ(d.AnimalCategory, TAnimalCategory::acYoung);
             EXPECT_EQ(d.HorseImageSource, THorseImageSource::hiCaveHorse);
         }},
        {"girth of web horses", "<Girth>182,5</Girth>", [](const TAnimalData &d) { EXPECT_EQ(d.ChestGirth, 182.5); }},
        {"weights are kept in whole kilograms, as they are written",
         "<ExpectedAdultWeight>450,6</ExpectedAdultWeight><MatchWeight>1.4</MatchWeight>",
         [](const TAnimalData &d) {
             // Comma and point are both taken as the decimal separator, even within one document:
             // 450,6 rounds up to 451 and 1.4 down to 1.
             EXPECT_EQ(d.ExpectedAdultWeight, 451);
             EXPECT_EQ(d.MatchWeight, 1);
         }},
        {"a weight of -0 is none", "<ExpectedAdultWeight>-0</ExpectedAdultWeight>",
         [](const TAnimalData &d) {
             // Negative zero compares equal to zero, so this line alone would pass for it; the
             // sign bit has to be checked as well.
             EXPECT_EQ(d.ExpectedAdultWeight, 0);
             EXPECT_FALSE(std::signbit(d.ExpectedAdultWeight));
         }},
        {"weights above 999 read whole",
         "<ExpectedAdultWeight>1250</ExpectedAdultWeight><MatchWeight>1.25E3</MatchWeight>",
         [](const TAnimalData &d) {
             // The point in 1.25E3 is a decimal point followed by an exponent, which gives 1250 as
             // well.
             EXPECT_EQ(d.ExpectedAdultWeight, 1250);
             EXPECT_EQ(d.MatchWeight, 1250);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // readData copies the starting record, so no case sees what an earlier one loaded.
        c.check(readData("<AnimalData>" + c.content + "</AnimalData>", before));
    }
}

// A number out of the range of its field, one that is not finite, an impossible date and a birth
// date ahead of today leave the field as it was and are told, each under its element's name.
TEST(AnimalData, AValueTheProgramCannotUseIsRefusedNamingTheField)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Pins today to 10 June 2021, which makes the birth date 11/06/2021 in the cases exactly one
    // day too late. With the real clock that case would be an ordinary past date.
    FixedClock clock(QDateTime(TodayDate, QTime(12, 0)));
    TAnimalData before;
    before.Sex = TSex::seFemale;
    before.BirthDate = day(2015, 4, 30);
    before.ExpectedAdultWeight = 600;
    before.MatchWeight = 550;
    before.UserDefPastureQualityFactor = 0.7;
    before.UserDefWeightGain = 0.5;
    before.UserDefMaintenanceEnergyFactor = 0.1;
    before.HoursOnPasture = 5;
    before.ChestGirth = 180;
    // Several texts sit just past a limit: 1500.5 kg against 1500, 25 hours against 24, 319 and
    // 366 days of gestation. Others are well formed but absurd, such as the year 9999, or
    // impossible, such as 29 February in 2023, which is no leap year.
    const struct
    {
        const char *element;
        const char *text;
    } cases[] = {
        {"ExpectedAdultWeight", "1e308"},
        {"ExpectedAdultWeight", "-1e308"},
        {"ExpectedAdultWeight", "INF"},
        {"ExpectedAdultWeight", "NaN"},
        {"ExpectedAdultWeight", "1500.5"},
        {"MatchWeight", "-1"},
        {"PastureQuality", "1e308"},
        {"PastureQuality", "-0.5"},
        {"UserDefWeightGain", "1e308"},
        {"UserDefEnergyFactor", "-1e308"},
        {"UserDefEnergyFactor", "-1.5"},
        {"HoursOnPasture", "25"},
        {"HoursOnPasture", "INF"},
        {"Girth", "1e308"},
        {"BirthDate", "31/12/9999"},
        {"BirthDate", "11/06/2021"},
        {"BirthDate", "31/02/2020"},
        {"MatingDate", "31/12/9999"},
        {"PartusDate", "29/02/2023"},
        {"BreedEndDate", "01/01/2200"},
        // Below 1 kg a weight is no horse's: written as whole kilograms it would come back as none.
        {"ExpectedAdultWeight", "0.4"},
        {"ExpectedAdultWeight", "0,49"},
        {"ExpectedAdultWeight", "0.5"},
        {"ExpectedAdultWeight", "1e-320"},
        {"MatchWeight", "0.99"},
        {"GestationLength", "2147483647"},
        {"GestationLength", "-1"},
        {"GestationLength", "1e308"},
        {"GestationLength", "NaN"},
        {"GestationLength", "1,5"},
        {"GestationLength", "319"},
        {"GestationLength", "366"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.text);
        XmlDocument document;
        // The chain starts from a QByteArray because two plain C strings cannot be added with a
        // plus sign.
        const QByteArray element = QByteArray("<") + c.element + ">" + c.text + "</" + c.element + ">";
        ASSERT_TRUE(document.loadText("<AnimalData>" + element + "<Sex>Female</Sex></AnimalData>"));
        TAnimalData read = before;
        // Declared inside the loop, so the count of one below covers this case alone.
        QStringList problems;
        read.LoadFromXMLNode(document.documentElement(), &problems);
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems.first().startsWith(QLatin1String(c.element) + QStringLiteral(": ")))
            << problems.first().toStdString();
        // The message must also quote the refused text as it stood in the file, so the user can
        // find it.
        EXPECT_TRUE(problems.first().contains(QLatin1String(c.text))) << problems.first().toStdString();
        // Sex is already female in the starting record, so reading the good element cannot disturb
        // the sum, and a difference points to the refused value.
        EXPECT_EQ(read.CheckSumNow(), before.CheckSumNow());
        // Compared on its own because the check sum does not count the match weight.
        EXPECT_EQ(read.MatchWeight, before.MatchWeight);
        // The rest is read.
        EXPECT_EQ(read.Sex, TSex::seFemale);
    }
}

// The edges of the ranges, a birth date of today and no date written as the program writes it are
// taken without a word.
TEST(AnimalData, ValuesAtTheEdgesOfTheirRangesAreTaken)
{
    // The same pinned day as above, now used as the birth date itself: today is allowed, tomorrow
    // is not.
    FixedClock clock(QDateTime(TodayDate, QTime(12, 0)));
    XmlDocument document;
    ASSERT_TRUE(document.loadText("<AnimalData><BirthDate>10/06/2021</BirthDate><MatingDate>30/12/1899</MatingDate>"
                                  "<ExpectedAdultWeight>1500</ExpectedAdultWeight><MatchWeight>0</MatchWeight>"
                                  "<PastureQuality>1</PastureQuality><HoursOnPasture>24</HoursOnPasture>"
                                  "<UserDefWeightGain>-0,25</UserDefWeightGain>"
                                  "<UserDefEnergyFactor>-0,5</UserDefEnergyFactor>"
                                  "<GestationLength>365</GestationLength></AnimalData>"));
    TAnimalData read;
    // A value to be overwritten: only if 30/12/1899 is really read as no date does the field end
    // up as NoDate instead of 1000.
    read.MatingDate = 1000;
    QStringList problems;
    read.LoadFromXMLNode(document.documentElement(), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    EXPECT_EQ(read.BirthDate, day(2021, 6, 10));
    EXPECT_EQ(read.MatingDate, NoDate);

    // A birth date not set tells nothing: the horse keeps the one it had.
    for (const char *notSet : {"00/00/0000", "30/12/1899", " "}) {
        ASSERT_TRUE(document.loadText(QByteArray("<AnimalData><BirthDate>") + notSet + "</BirthDate></AnimalData>"));
        // The same record and list are reused on purpose. The birth date from the first load has
        // to survive all three texts, although 30/12/1899 cleared the mating date above.
        read.LoadFromXMLNode(document.documentElement(), &problems);
        EXPECT_TRUE(problems.isEmpty()) << notSet << problems.join(u'\n').toStdString();
        EXPECT_EQ(read.BirthDate, day(2021, 6, 10)) << notSet;
    }
    // These values come from the first document and are checked after three further loads, so they
    // also show that loading a document without an element leaves its field alone.
    EXPECT_EQ(read.ExpectedAdultWeight, 1500);
    EXPECT_EQ(read.MatchWeight, 0);
    EXPECT_EQ(read.UserDefPastureQualityFactor, 1);
    EXPECT_EQ(read.HoursOnPasture, 24);
    EXPECT_EQ(read.UserDefWeightGain, -0.25);
    EXPECT_EQ(read.UserDefMaintenanceEnergyFactor, -0.5);
    EXPECT_EQ(read.GestationLength, 365);

    // A length of 0 is none given, as a horse that was never mated is written.
    read.GestationLength = 340;
    problems.clear();
    ASSERT_TRUE(document.loadText("<AnimalData><GestationLength>0</GestationLength></AnimalData>"));
    read.LoadFromXMLNode(document.documentElement(), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // Zero lies outside the accepted lengths but is not refused: it replaces the 340 set just
    // before, where a refused value would have left it.
    EXPECT_EQ(read.GestationLength, 0);
}

TEST(AnimalData, CheckSumCountsTheRequirementFields)
{
    // Made once and copied for each case, so the birth date that CreateTest derives from today is
    // the same on both sides of the comparison.
    const TAnimalData base = TAnimalData::CreateTest();
    const qint64 sum = base.CheckSumNow();
    const struct
    {
        const char *name;
        std::function<void(TAnimalData &)> change;
        // True if the change must move the sum, false if it must not. The picture's file name
        // counts but its source does not, and a step of 0.1 in the maintenance factor must not be
        // lost to rounding.
        bool counts;
    } cases[] = {
        {"match weight", [](TAnimalData &d) { d.MatchWeight = 600; }, false},
        {"free roaming", [](TAnimalData &d) { d.FreeToRoam = !d.FreeToRoam; }, false},
        {"breeding season", [](TAnimalData &d) { d.BreedingPeriodEndDate = 5000; }, false},
        {"picture source", [](TAnimalData &d) { d.HorseImageSource = THorseImageSource::hiUserHorse; }, false},
        {"registration number", [](TAnimalData &d) { d.RegNo = QStringLiteral("other"); }, false},
        {"birth date", [](TAnimalData &d) { d.BirthDate += 1; }, true},
        {"category", [](TAnimalData &d) { d.AnimalCategory = TAnimalCategory::acTraining; }, true},
        {"maintenance factor by 0.1", [](TAnimalData &d) { d.UserDefMaintenanceEnergyFactor += 0.1; }, true},
        {"hours on pasture", [](TAnimalData &d) { d.HoursOnPasture += 1; }, true},
        {"picture file name", [](TAnimalData &d) { d.ImageFileName = QStringLiteral("a.jpg"); }, true},
        {"gestation length", [](TAnimalData &d) { d.GestationLength += 1; }, true},
        {"chest girth", [](TAnimalData &d) { d.ChestGirth += 1; }, true},
    };
    for (const auto &c : cases) {
        TAnimalData changed = base;
        c.change(changed);
        // Comparing the outcome with the flag tests both directions, so a field newly added to the
        // sum fails here until its flag is changed.
        EXPECT_EQ(changed.CheckSumNow() != sum, c.counts) << c.name;
    }
}

TEST(AnimalData, NewAndTestValues)
{
    const TAnimalData fresh;
    EXPECT_EQ(fresh.UserDefPastureQualityFactor, 1.0);
    EXPECT_EQ(fresh.YoungHorseWorkIntensity, TYoungHorseWorkIntensity::wiYoungZeroTraining);
    EXPECT_EQ(fresh.HorseImageSource, THorseImageSource::hiCaveHorse);
    // Calculated before the clock is pinned, so the sum of a new record must not depend on the
    // current date. Changing a default that the sum counts changes this number.
    EXPECT_EQ(fresh.CheckSumNow(), 10);

    // Has to come before CreateTest, which counts the birth date back from today.
    FixedClock clock(QDateTime(TodayDate, QTime(12, 0)));
    const TAnimalData test = TAnimalData::CreateTest();
    // 1825 is five times 365 with no leap day: counted back from 10 June 2021 it gives 11 June
    // 2016, one day short of five years.
    EXPECT_EQ(test.BirthDate, QDateToDateTime(TodayDate) - 1825);
    EXPECT_EQ(test.Sex, TSex::seFemale);
    EXPECT_EQ(test.AnimalCategory, TAnimalCategory::acMaintenance);
    EXPECT_EQ(test.HoursOnPasture, 10);
}
} // namespace
