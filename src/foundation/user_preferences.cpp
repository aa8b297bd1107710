#include "foundation/user_preferences.h"

#include "foundation/app_context.h"
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/file_problems.h"
#include "foundation/outside_dates.h"
#include "foundation/short_date_text.h"
#include "foundation/text_file.h"
#include "foundation/web_service_urls.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

namespace {
const QString PreferencesRootTag = QStringLiteral("UserPreferences");

QString boolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

void readText(const pugi::xml_node &root, const char *tag, QString &field)
{
    const QString text = XmlChildText(root, tag);
    if (!text.isEmpty())
        field = text;
}

// "-1" and "0" as written; "1", "True" and "False" are read as well.
void readBool(const pugi::xml_node &root, const char *tag, bool &field)
{
    const QString text = XmlChildText(root, tag).trimmed();
    if (text == QLatin1String("-1") || text == QLatin1String("1")
        || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        field = true;
    else if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        field = false;
}

// "dd/mm/yyyy" as written (any separators); an ISO date or a date in the short date format of
// the locale is read as well. Each is a day that has come, read as every date from outside: a zero
// date is not set, and a text refused leaves the field as it is.
void readDate(const pugi::xml_node &root, const char *tag, TDateTime &field)
{
    static const QRegularExpression fixedPositions(QStringLiteral("^\\d\\d\\D\\d\\d\\D\\d{4}$"));
    const QString text = XmlChildText(root, tag).trimmed();
    if (text.isEmpty())
        return;
    TOutsideDate date;
    if (fixedPositions.match(text).hasMatch()) {
        date = ReadOutsideDate(text, TOutsideDateRule::PastDay);
    } else {
        QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid())
            day = QLocale().toDate(text, ShortDateFormat());
        date = day.isValid() ? CheckedOutsideDate(QDateToDateTime(day), text, TOutsideDateRule::PastDay)
                             : RefusedOutsideDate(text);
    }
    if (date.Taken())
        field = date.Date;
}

void readDigits(const pugi::xml_node &root, TSignificantDigits &field, QStringList &problems)
{
    int ordinal = -1;
    if (!ReadXmlChildWholeNumber(root, "Digits", OutsideRange::DigitsSetting, ordinal, &problems))
        return;
    field = TSignificantDigits(ordinal);
    if (AppContext *context = AppContext::current())
        context->SignificantDigits = field;
}
} // namespace

void TUserPreferences::InitializeDefault()
{
    UserHorseRequirementSystemName = QStringLiteral("NRC-Safety");
    UserBackupDayInterval = 7;
    UserLastBackupDate = Today() - 7;
    ForwardReportingDays = 14;
    MainScreenWidthPct = 95;
    MainScreenHeightPct = 95;
    ServerRootURL = ServiceBaseURL();
    ShowPercentageDeviationInRation = true;
    SignificantDigits = sdDefaultDigits;
}

std::vector<std::pair<QString, QString>> TUserPreferences::fieldTexts() const
{
    return {
        {QStringLiteral("RequirementSystemNameTagText"), UserHorseRequirementSystemName},
        {QStringLiteral("BackupInterval"), QString::number(UserBackupDayInterval)},
        {QStringLiteral("LastBackup"), DateToDDMMYYYY(UserLastBackupDate)},
        {QStringLiteral("ScreenHeight"), QString::number(MainScreenHeightPct)},
        {QStringLiteral("ScreenWidth"), QString::number(MainScreenWidthPct)},
        {QStringLiteral("ServerRootURL"), ServerRootURL},
        {QStringLiteral("Digits"), QString::number(int(SignificantDigits))},
        {QStringLiteral("ForwardReportingDays"), QString::number(ForwardReportingDays)},
        {QStringLiteral("ConsultantName"), ConsultantName},
        {QStringLiteral("ConsultantLogoFileName"), ConsultantLogoFileName},
        {QStringLiteral("ConsultantMobile"), ConsultantMobile},
        {QStringLiteral("ConsultantMail"), ConsultantMail},
        {QStringLiteral("CompanyInfo"), CompanyInfo},
        {QStringLiteral("ConsultantCompanyName"), ConsultantCompanyName},
        {QStringLiteral("ShowPercentageDeviationInRation"), boolText(ShowPercentageDeviationInRation)},
        {QStringLiteral("NutrientErrorsInPrint"), boolText(NutrientErrorsInPrint)},
        {QStringLiteral("ActiveSaveFolder"), ActiveSaveDirectory},
        {QStringLiteral("OpenSourceLastDownloadDate"), DateToDDMMYYYY(OpenSourceLastDownloadDate)},
        {QStringLiteral("DisableFeedUpdateFromVarnok"), boolText(DisableFeedUpdateFromVarnok)},
        {QStringLiteral("LoadLogoInReportsFromServer"), boolText(LoadLogoInReportsFromServer)},
        {QStringLiteral("ScreenLeft"), QString::number(MainScreenLeftPct)},
        {QStringLiteral("ScreenTop"), QString::number(MainScreenTopPct)},
        {QStringLiteral("PreferencesWindowLeft"), QString::number(PreferencesWindowLeft)},
        {QStringLiteral("PreferencesWindowTop"), QString::number(PreferencesWindowTop)},
        {QStringLiteral("PreferencesWindowWidth"), QString::number(PreferencesWindowWidth)},
        {QStringLiteral("PreferencesWindowHeight"), QString::number(PreferencesWindowHeight)},
    };
}

QStringList TUserPreferences::AsXML(int indent)
{
    SignificantDigits = SignificantDigitsSetting();
    QStringList lines{XMLIndent(indent) + XMLStartTag(PreferencesRootTag)};
    for (const auto &[tag, value] : fieldTexts())
        lines << XMLIndent(indent + 2) + XMLElement(tag, value);
    lines << XMLIndent(indent) + XMLEndTag(PreferencesRootTag);
    return lines;
}

OperationResult TUserPreferences::SaveToXMLFile(const QString &fileName)
{
    return SaveTextLines(fileName, QStringList{XMLDeclaration()} + AsXML(2));
}

OperationResult TUserPreferences::LoadFromXMLFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return OperationResult::success();
    XmlDocument document;
    if (OperationResult loaded = LoadXmlFileOfRootReportingDamage(document, fileName, "UserPreferences"); !loaded)
        return loaded;

    QStringList problems;
    readFields(document.documentElement(), problems);
    TellFileProblems(fileName, problems);
    return OperationResult::success();
}

void TUserPreferences::readFields(const pugi::xml_node &root, QStringList &problems)
{
    auto readWhole = [&](const char *tag, const TNumberRange &range, int &field) {
        ReadXmlChildWholeNumber(root, tag, range, field, &problems);
    };
    readText(root, "RequirementSystemNameTagText", UserHorseRequirementSystemName);
    readWhole("BackupInterval", OutsideRange::DayCount, UserBackupDayInterval);
    readDate(root, "LastBackup", UserLastBackupDate);
    readWhole("ScreenHeight", OutsideRange::ScreenPercent, MainScreenHeightPct);
    readWhole("ScreenWidth", OutsideRange::ScreenPercent, MainScreenWidthPct);
    readText(root, "ServerRootURL", ServerRootURL);
    readDigits(root, SignificantDigits, problems);
    readWhole("ForwardReportingDays", OutsideRange::ReportingDays, ForwardReportingDays);
    readText(root, "ConsultantName", ConsultantName);
    readText(root, "ConsultantLogoFileName", ConsultantLogoFileName);
    readText(root, "ConsultantMobile", ConsultantMobile);
    readText(root, "ConsultantMail", ConsultantMail);
    readText(root, "CompanyInfo", CompanyInfo);
    readText(root, "ConsultantCompanyName", ConsultantCompanyName);
    readBool(root, "ShowPercentageDeviationInRation", ShowPercentageDeviationInRation);
    readBool(root, "NutrientErrorsInPrint", NutrientErrorsInPrint);
    readText(root, "ActiveSaveFolder", ActiveSaveDirectory);
    readDate(root, "OpenSourceLastDownloadDate", OpenSourceLastDownloadDate);
    readBool(root, "DisableFeedUpdateFromVarnok", DisableFeedUpdateFromVarnok);
    readBool(root, "LoadLogoInReportsFromServer", LoadLogoInReportsFromServer);
    readWhole("ScreenLeft", OutsideRange::ScreenCornerPercent, MainScreenLeftPct);
    readWhole("ScreenTop", OutsideRange::ScreenCornerPercent, MainScreenTopPct);
    readWhole("PreferencesWindowLeft", OutsideRange::WindowPixels, PreferencesWindowLeft);
    readWhole("PreferencesWindowTop", OutsideRange::WindowPixels, PreferencesWindowTop);
    readWhole("PreferencesWindowWidth", OutsideRange::WindowPixels, PreferencesWindowWidth);
    readWhole("PreferencesWindowHeight", OutsideRange::WindowPixels, PreferencesWindowHeight);
}

QString TUserPreferences::AsJson()
{
    SignificantDigits = SignificantDigitsSetting();
    QJsonObject object;
    for (const auto &[tag, value] : fieldTexts())
        object.insert(tag, value);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

OperationResult TUserPreferences::SaveToJsonFile(const QString &fileName)
{
    return SaveUTF8TextFile(fileName, AsJson());
}

QString TUserPreferences::LoadFromJsonFile(const QString &fileName)
{
    return LoadUTF8TextFile(fileName).value_or(QString());
}

// The members of the file's element names are put into the element form of the file and read by
// the file's own readers; other members are passed over.
TUserPreferences TUserPreferences::CreateFromJson(const QString &json)
{
    TUserPreferences preferences;
    const QJsonDocument parsed = QJsonDocument::fromJson(json.toUtf8());
    if (!parsed.isObject())
        return preferences;
    const QJsonObject object = parsed.object();
    QStringList lines{XMLStartTag(PreferencesRootTag)};
    for (const auto &field : preferences.fieldTexts()) {
        const QJsonValue value = object.value(field.first);
        if (value.isString())
            lines << XMLElement(field.first, value.toString());
    }
    lines << XMLEndTag(PreferencesRootTag);
    XmlDocument document;
    QStringList problems;
    if (document.loadText(lines.join(QString()).toUtf8()))
        preferences.readFields(document.documentElement(), problems);
    return preferences;
}
