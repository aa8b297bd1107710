#include "foundation/clock.h"
#include "foundation/user_preferences.h"
#include "foundation/web_service_urls.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <QFileInfo>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
const QDateTime Instant(QDate(2021, 3, 10), QTime(9, 30));

class UserPreferencesTest : public ::testing::Test
{
protected:
    UserPreferencesTest() : clock(Instant) { UseTestWebService(test.context.webService); }

    TUserPreferences defaults() const
    {
        TUserPreferences preferences;
        preferences.InitializeDefault();
        return preferences;
    }

    // Loads the file content into a record with the defaults.
    TUserPreferences loaded(const QByteArray &content)
    {
        TUserPreferences preferences = defaults();
        EXPECT_TRUE(preferences.LoadFromXMLFile(root.write(QStringLiteral("UserPreferences.xml"), content)));
        return preferences;
    }

    FixedClock clock;
    TestContext test;
    TempDataRoot root;
};

// A record whose every field differs from the defaults.
TUserPreferences everyFieldSet()
{
    TUserPreferences p;
    p.UserHorseRequirementSystemName = QStringLiteral("GfE & <Safety>");
    p.UserBackupDayInterval = 30;
    p.UserLastBackupDate = QDateToDateTime(QDate(2020, 12, 24));
    p.ForwardReportingDays = 21;
    p.MainScreenWidthPct = 80;
    p.MainScreenHeightPct = 70;
    p.MainScreenLeftPct = 12;
    p.MainScreenTopPct = 5;
    p.PreferencesWindowLeft = 310;
    p.PreferencesWindowTop = 0;
    p.PreferencesWindowWidth = 900;
    p.PreferencesWindowHeight = 560;
    p.ServerRootURL = QStringLiteral("https://own.server.test/api/?a=1&b=2");
    p.ConsultantName = QStringLiteral("Åse \"Hestevenn\" Ødegård");
    p.ConsultantCompanyName = QStringLiteral("Fôr & Førsel AS");
    p.ConsultantLogoFileName = QStringLiteral("/home/åse/logo <ny>.png");
    p.ConsultantMobile = QStringLiteral("+47 900 00 000");
    p.ConsultantMail = QStringLiteral("ase@example.test");
    p.CompanyInfo = QStringLiteral("Storgata 1, 0155 Oslo");
    p.ShowPercentageDeviationInRation = false;
    p.SignificantDigits = sdUserSelectedDigits;
    p.NutrientErrorsInPrint = true;
    p.ActiveSaveDirectory = QStringLiteral("/data/Vandrel3/Save/");
    p.OpenSourceLastDownloadDate = QDateToDateTime(QDate(2021, 1, 31));
    p.DisableFeedUpdateFromVarnok = true;
    p.LoadLogoInReportsFromServer = true;
    return p;
}

void expectSameFields(const TUserPreferences &a, const TUserPreferences &b)
{
    EXPECT_EQ(a.UserHorseRequirementSystemName, b.UserHorseRequirementSystemName);
    EXPECT_EQ(a.UserBackupDayInterval, b.UserBackupDayInterval);
    EXPECT_EQ(a.UserLastBackupDate, b.UserLastBackupDate);
    EXPECT_EQ(a.ForwardReportingDays, b.ForwardReportingDays);
    EXPECT_EQ(a.MainScreenWidthPct, b.MainScreenWidthPct);
    EXPECT_EQ(a.MainScreenHeightPct, b.MainScreenHeightPct);
    EXPECT_EQ(a.MainScreenLeftPct, b.MainScreenLeftPct);
    EXPECT_EQ(a.MainScreenTopPct, b.MainScreenTopPct);
    EXPECT_EQ(a.PreferencesWindowLeft, b.PreferencesWindowLeft);
    EXPECT_EQ(a.PreferencesWindowTop, b.PreferencesWindowTop);
    EXPECT_EQ(a.PreferencesWindowWidth, b.PreferencesWindowWidth);
    EXPECT_EQ(a.PreferencesWindowHeight, b.PreferencesWindowHeight);
    EXPECT_EQ(a.ServerRootURL, b.ServerRootURL);
    EXPECT_EQ(a.ConsultantName, b.ConsultantName);
    EXPECT_EQ(a.ConsultantCompanyName, b.ConsultantCompanyName);
    EXPECT_EQ(a.ConsultantLogoFileName, b.ConsultantLogoFileName);
    EXPECT_EQ(a.ConsultantMobile, b.ConsultantMobile);
    EXPECT_EQ(a.ConsultantMail, b.ConsultantMail);
    EXPECT_EQ(a.CompanyInfo, b.CompanyInfo);
    EXPECT_EQ(a.ShowPercentageDeviationInRation, b.ShowPercentageDeviationInRation);
    EXPECT_EQ(a.SignificantDigits, b.SignificantDigits);
    EXPECT_EQ(a.NutrientErrorsInPrint, b.NutrientErrorsInPrint);
    EXPECT_EQ(a.ActiveSaveDirectory, b.ActiveSaveDirectory);
    EXPECT_EQ(a.OpenSourceLastDownloadDate, b.OpenSourceLastDownloadDate);
    EXPECT_EQ(a.DisableFeedUpdateFromVarnok, b.DisableFeedUpdateFromVarnok);
    EXPECT_EQ(a.LoadLogoInReportsFromServer, b.LoadLogoInReportsFromServer);
}
} // namespace

TEST_F(UserPreferencesTest, Defaults)
{
    test.context.webService.ServiceServerIndex = 1;
    const TUserPreferences p = defaults();
    EXPECT_EQ(p.UserHorseRequirementSystemName, QStringLiteral("NRC-Safety"));
    EXPECT_EQ(p.UserBackupDayInterval, 7);
    EXPECT_EQ(DateTimeToQDate(p.UserLastBackupDate), QDate(2021, 3, 3));
    EXPECT_EQ(p.ForwardReportingDays, 14);
    EXPECT_EQ(p.MainScreenWidthPct, 95);
    EXPECT_EQ(p.MainScreenHeightPct, 95);
    EXPECT_EQ(p.ServerRootURL, QStringLiteral("https://development.test/"));
    EXPECT_TRUE(p.ShowPercentageDeviationInRation);
    EXPECT_EQ(p.SignificantDigits, sdDefaultDigits);
    EXPECT_TRUE(p.ConsultantName.isEmpty());
    EXPECT_EQ(p.OpenSourceLastDownloadDate, NoDate);
    EXPECT_FALSE(p.DisableFeedUpdateFromVarnok);
}

TEST_F(UserPreferencesTest, EveryFieldRoundTrips)
{
    TUserPreferences written = everyFieldSet();
    test.context.SignificantDigits = sdUserSelectedDigits;
    const QString file = root.filePath(QStringLiteral("UserPreferences.xml"));
    ASSERT_TRUE(written.SaveToXMLFile(file));

    test.context.SignificantDigits = sdDefaultDigits;
    TUserPreferences read = defaults();
    ASSERT_TRUE(read.LoadFromXMLFile(file));

    expectSameFields(read, written);
    EXPECT_EQ(test.context.SignificantDigits, sdUserSelectedDigits) << "Digits becomes the program's setting";
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(UserPreferencesTest, FileLayout)
{
    TUserPreferences p = defaults();
    p.ConsultantName = QStringLiteral("A & B");
    ASSERT_TRUE(p.SaveToXMLFile(root.filePath(QStringLiteral("UserPreferences.xml"))));
    const QByteArray file = root.read(QStringLiteral("UserPreferences.xml"));

    EXPECT_TRUE(file.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n  <UserPreferences>\r\n"));
    EXPECT_TRUE(file.endsWith("\r\n  </UserPreferences>\r\n"));
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_EQ(lines.size(), 30); // declaration, start tag, 26 elements, end tag, nothing after the last CR LF
    const char *const tags[] = {"RequirementSystemNameTagText",
                                "BackupInterval",
                                "LastBackup",
                                "ScreenHeight",
                                "ScreenWidth",
                                "ServerRootURL",
                                "Digits",
                                "ForwardReportingDays",
                                "ConsultantName",
                                "ConsultantLogoFileName",
                                "ConsultantMobile",
                                "ConsultantMail",
                                "CompanyInfo",
                                "ConsultantCompanyName",
                                "ShowPercentageDeviationInRation",
                                "NutrientErrorsInPrint",
                                "ActiveSaveFolder",
                                "OpenSourceLastDownloadDate",
                                "DisableFeedUpdateFromVarnok",
                                "LoadLogoInReportsFromServer",
                                "ScreenLeft",
                                "ScreenTop",
                                "PreferencesWindowLeft",
                                "PreferencesWindowTop",
                                "PreferencesWindowWidth",
                                "PreferencesWindowHeight"};
    for (int i = 0; i < 26; ++i)
        EXPECT_TRUE(lines[i + 2].startsWith(QByteArray("    <") + tags[i] + '>')) << lines[i + 2].toStdString();
    EXPECT_TRUE(file.contains("<LastBackup>03/03/2021</LastBackup>"));
    EXPECT_TRUE(file.contains("<ShowPercentageDeviationInRation>-1</ShowPercentageDeviationInRation>"));
    EXPECT_TRUE(file.contains("<NutrientErrorsInPrint>0</NutrientErrorsInPrint>"));
    EXPECT_TRUE(file.contains("<ConsultantName>A &amp; B</ConsultantName>"));
}

TEST_F(UserPreferencesTest, DigitsAreWrittenFromTheProgramsSetting)
{
    TUserPreferences p = defaults();
    test.context.SignificantDigits = sdUserSelectedDigits;
    EXPECT_TRUE(p.AsXML(0).contains(QStringLiteral("  <Digits>1</Digits>")));
    EXPECT_EQ(p.SignificantDigits, sdUserSelectedDigits);
}

TEST_F(UserPreferencesTest, SingleElementFileKeepsEveryOtherDefault)
{
    TUserPreferences expected = defaults();
    expected.UserBackupDayInterval = 30;
    expectSameFields(loaded("<UserPreferences><BackupInterval>30</BackupInterval></UserPreferences>"), expected);
}

TEST_F(UserPreferencesTest, UnreadableValuesKeepTheirDefaults)
{
    const TUserPreferences p = loaded("<UserPreferences>"
                                      "<BackupInterval>abc</BackupInterval>"
                                      "<ScreenWidth>12.5</ScreenWidth>"
                                      "<LastBackup>31/02/2021</LastBackup>"
                                      "<Digits>7</Digits>"
                                      "<ShowPercentageDeviationInRation>maybe</ShowPercentageDeviationInRation>"
                                      "<OpenSourceLastDownloadDate>someday</OpenSourceLastDownloadDate>"
                                      "<RequirementSystemNameTagText></RequirementSystemNameTagText>"
                                      "</UserPreferences>");
    expectSameFields(p, defaults());
    EXPECT_EQ(test.context.SignificantDigits, sdDefaultDigits);
}

// A whole number out of the range its field can use keeps the field's value and is told with the
// file and the element; the rest of the file is read.
TEST_F(UserPreferencesTest, AWholeNumberOutOfItsRangeIsRefusedAndTold)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *element;
        const char *text;
        int TUserPreferences::*field;
    };
    const Case cases[] = {
        {"ScreenHeight", "0", &TUserPreferences::MainScreenHeightPct},
        {"ScreenHeight", "-1", &TUserPreferences::MainScreenHeightPct},
        {"ScreenHeight", "2147483647", &TUserPreferences::MainScreenHeightPct},
        {"ScreenWidth", "0", &TUserPreferences::MainScreenWidthPct},
        {"ScreenWidth", "-1", &TUserPreferences::MainScreenWidthPct},
        {"ScreenWidth", "2147483647", &TUserPreferences::MainScreenWidthPct},
        {"ScreenWidth", "101", &TUserPreferences::MainScreenWidthPct},
        {"BackupInterval", "-1", &TUserPreferences::UserBackupDayInterval},
        {"BackupInterval", "0", &TUserPreferences::UserBackupDayInterval},
        {"BackupInterval", "2147483647", &TUserPreferences::UserBackupDayInterval},
        {"BackupInterval", "99999999999", &TUserPreferences::UserBackupDayInterval},
        {"ForwardReportingDays", "-1", &TUserPreferences::ForwardReportingDays},
        {"ForwardReportingDays", "0", &TUserPreferences::ForwardReportingDays},
        {"ForwardReportingDays", "2147483647", &TUserPreferences::ForwardReportingDays},
        {"ForwardReportingDays", "401", &TUserPreferences::ForwardReportingDays},
        {"ScreenLeft", "-5", &TUserPreferences::MainScreenLeftPct},
        {"ScreenTop", "2147483647", &TUserPreferences::MainScreenTopPct},
        {"PreferencesWindowLeft", "-2", &TUserPreferences::PreferencesWindowLeft},
        {"PreferencesWindowWidth", "2147483647", &TUserPreferences::PreferencesWindowWidth},
        {"PreferencesWindowHeight", "1e9", &TUserPreferences::PreferencesWindowHeight},
    };
    for (const Case &c : cases) {
        test.prompter.clearMessages();
        const QByteArray content = QByteArray("<UserPreferences><") + c.element + ">" + c.text + "</" + c.element
            + "><ConsultantName>Kari</ConsultantName><ScreenLeft>12</ScreenLeft></UserPreferences>";
        const TUserPreferences p = loaded(content);
        EXPECT_EQ(p.*c.field, defaults().*c.field) << c.element << " " << c.text;
        EXPECT_EQ(p.ConsultantName, QStringLiteral("Kari")) << c.element << " " << c.text;
        if (QByteArray(c.element) != "ScreenLeft") {
            EXPECT_EQ(p.MainScreenLeftPct, 12) << c.element << " " << c.text;
        }
        ASSERT_EQ(test.prompter.messages().size(), 1u) << c.element << " " << c.text;
        const QString told = test.prompter.messages().front();
        EXPECT_TRUE(told.contains(root.filePath(QStringLiteral("UserPreferences.xml")))) << told.toStdString();
        EXPECT_TRUE(told.contains(QLatin1String(c.element) + QStringLiteral(": \"") + QLatin1String(c.text)))
            << told.toStdString();
    }
}

// The ends of each range are read.
TEST_F(UserPreferencesTest, AWholeNumberAtTheEndsOfItsRangeIsRead)
{
    const TUserPreferences p = loaded("<UserPreferences><ScreenHeight>1</ScreenHeight><ScreenWidth>100</ScreenWidth>"
                                      "<BackupInterval>3650</BackupInterval>"
                                      "<ForwardReportingDays>400</ForwardReportingDays>"
                                      "<PreferencesWindowLeft>-1</PreferencesWindowLeft><Digits>1</Digits>"
                                      "</UserPreferences>");
    EXPECT_EQ(p.MainScreenHeightPct, 1);
    EXPECT_EQ(p.MainScreenWidthPct, 100);
    EXPECT_EQ(p.UserBackupDayInterval, 3650);
    EXPECT_EQ(p.ForwardReportingDays, 400);
    EXPECT_EQ(p.PreferencesWindowLeft, -1);
    EXPECT_EQ(p.SignificantDigits, sdUserSelectedDigits);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(UserPreferencesTest, DatesInTheirWrittenAndOlderForms)
{
    ScopedLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<const char *, QDate> table[] = {
        {"05/03/2021", QDate(2021, 3, 5)}, {"05.03.2021", QDate(2021, 3, 5)},
        {"2021-03-05", QDate(2021, 3, 5)}, {"3/5/2021", QDate(2021, 3, 5)}, // the locale's short date
        {"00/00/0000", QDate()},           {"30/12/1899", QDate()},
    };
    for (const auto &[text, date] : table) {
        const QByteArray content = QByteArray("<UserPreferences><LastBackup>") + text
            + "</LastBackup><OpenSourceLastDownloadDate>" + text + "</OpenSourceLastDownloadDate></UserPreferences>";
        const TUserPreferences p = loaded(content);
        const TDateTime expected = date.isValid() ? QDateToDateTime(date) : NoDate;
        EXPECT_EQ(p.UserLastBackupDate, expected) << text;
        EXPECT_EQ(p.OpenSourceLastDownloadDate, expected) << text;
    }
}

// A backup and a download are of a day that has come, from 1900 on, in every form the file may
// hold: any other date is refused, and the field keeps what it had.
TEST_F(UserPreferencesTest, ADateOfNoDayThatHasComeKeepsTheDefault)
{
    ScopedLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const char *text : {"29/02/2023", "31/12/9999", "9999-12-31", "05/03/0999", "0999-03-05", "31/12/1899",
                             "1899-12-29", "11/03/2021", "2021-03-11", "12/31/9999"}) {
        const TUserPreferences p =
            loaded(QByteArray("<UserPreferences><LastBackup>") + text + "</LastBackup><OpenSourceLastDownloadDate>"
                   + text + "</OpenSourceLastDownloadDate></UserPreferences>");
        EXPECT_EQ(p.UserLastBackupDate, defaults().UserLastBackupDate) << text;
        EXPECT_EQ(p.OpenSourceLastDownloadDate, NoDate) << text;
    }
}

TEST_F(UserPreferencesTest, TruthValuesInTheirWrittenAndOtherForms)
{
    const std::pair<const char *, bool> table[] = {
        {"-1", true}, {"0", false}, {"True", true}, {"false", false}, {"1", true}};
    for (const auto &[text, value] : table) {
        const TUserPreferences p = loaded(QByteArray("<UserPreferences><DisableFeedUpdateFromVarnok>") + text
                                          + "</DisableFeedUpdateFromVarnok></UserPreferences>");
        EXPECT_EQ(p.DisableFeedUpdateFromVarnok, value) << text;
    }
}

// Not the user's preferences: nothing is read, and the file is set aside as it is and told, so that
// the save at shut-down cannot write over it.
TEST_F(UserPreferencesTest, AFileOfAnotherDocumentElementLoadsNothingAndIsSetAside)
{
    const QByteArray content = "<Preferences><BackupInterval>30</BackupInterval></Preferences>";
    const QString file = root.write(QStringLiteral("UserPreferences.xml"), content);
    TUserPreferences p = defaults();

    EXPECT_FALSE(p.LoadFromXMLFile(file));

    expectSameFields(p, defaults());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(root.read(QStringLiteral("UserPreferences.xml_Error")), content);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().contains(file + QStringLiteral("_Error")));
}

TEST_F(UserPreferencesTest, MissingFileLoadsNothing)
{
    TUserPreferences p = defaults();
    EXPECT_TRUE(p.LoadFromXMLFile(root.filePath(QStringLiteral("UserPreferences.xml"))));
    expectSameFields(p, defaults());
}

TEST_F(UserPreferencesTest, DamagedFileIsRenamedAndTheDefaultsStay)
{
    const QString file = root.write(QStringLiteral("UserPreferences.xml"),
                                    "<UserPreferences><BackupInterval>30</BackupInterval><ConsultantName>");
    TUserPreferences p = defaults();

    EXPECT_FALSE(p.LoadFromXMLFile(file));

    expectSameFields(p, defaults());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral("_Error")));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().contains(file + QStringLiteral("_Error")));
}

TEST_F(UserPreferencesTest, JsonFormRoundTripsThroughItsFile)
{
    TUserPreferences written = everyFieldSet();
    test.context.SignificantDigits = sdUserSelectedDigits;
    const QString file = root.filePath(QStringLiteral("UserPreferences.json"));
    ASSERT_TRUE(written.SaveToJsonFile(file));

    const QString json = TUserPreferences::LoadFromJsonFile(file);
    EXPECT_EQ(json, written.AsJson());
    EXPECT_TRUE(json.contains(QStringLiteral("\"ActiveSaveFolder\": \"/data/Vandrel3/Save/\""))) << qPrintable(json);
    expectSameFields(TUserPreferences::CreateFromJson(json), written);
}

TEST_F(UserPreferencesTest, JsonThatIsNoObjectGivesTheEmptyRecord)
{
    const TUserPreferences empty;
    for (const char *json : {"", "[1, 2]", "{\"BackupInterval\": ", "not json"})
        expectSameFields(TUserPreferences::CreateFromJson(QString::fromUtf8(json)), empty);
    EXPECT_TRUE(TUserPreferences::LoadFromJsonFile(root.filePath(QStringLiteral("missing.json"))).isEmpty());

    const TUserPreferences partial = TUserPreferences::CreateFromJson(
        QStringLiteral(R"({"BackupInterval": "30", "Other": "x", "ScreenWidth": 80})"));
    EXPECT_EQ(partial.UserBackupDayInterval, 30);
    EXPECT_EQ(partial.MainScreenWidthPct, 0) << "member values are the file's texts";
    EXPECT_TRUE(partial.UserHorseRequirementSystemName.isEmpty());
}
