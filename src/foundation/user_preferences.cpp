#include "foundation/user_preferences.h"

#include "foundation/app_context.h"
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/web_service_urls.h"
#include "foundation/xml_file_load_error.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {
const QString RootTag = QStringLiteral("UserPreferences");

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
    if (text == QLatin1String("-1") || text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        field = true;
    else if (text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        field = false;
}

// The short date format of the locale, with a four-digit year.
QDate localeShortDate(const QString &text)
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toDate(text, format);
}

// "dd/mm/yyyy" as written (any separators); an ISO date or a date in the short date format of
// the locale is read as well. An unreadable text leaves the field as it is.
void readDate(const pugi::xml_node &root, const char *tag, TDateTime &field)
{
    static const QRegularExpression fixedPositions(QStringLiteral("^\\d\\d\\D\\d\\d\\D\\d{4}$"));
    const QString text = XmlChildText(root, tag).trimmed();
    if (text.isEmpty())
        return;
    if (fixedPositions.match(text).hasMatch()) {
        try {
            field = DDMMYYYYToDate(text);
        } catch (const EConvertError &) {
        }
        return;
    }
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = localeShortDate(text);
    if (date.isValid())
        field = QDateToDateTime(date);
}

void readDigits(const pugi::xml_node &root, TSignificantDigits &field)
{
    int ordinal = -1;
    ReadXmlChildInteger(root, "Digits", ordinal);
    if (ordinal != sdDefaultDigits && ordinal != sdUserSelectedDigits)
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

QStringList TUserPreferences::AsXML(int indent)
{
    SignificantDigits = SignificantDigitsSetting();
    const QString inner = XMLIndent(indent + 2);
    auto element = [&inner](const char *tag, const QString &value) {
        return inner + XMLElement(QLatin1String(tag), value);
    };
    return {
        XMLIndent(indent) + XMLStartTag(RootTag),
        element("RequirementSystemNameTagText", UserHorseRequirementSystemName),
        element("BackupInterval", QString::number(UserBackupDayInterval)),
        element("LastBackup", DateToDDMMYYYY(UserLastBackupDate)),
        element("ScreenHeight", QString::number(MainScreenHeightPct)),
        element("ScreenWidth", QString::number(MainScreenWidthPct)),
        element("ServerRootURL", ServerRootURL),
        element("Digits", QString::number(int(SignificantDigits))),
        element("ForwardReportingDays", QString::number(ForwardReportingDays)),
        element("ConsultantName", ConsultantName),
        element("ConsultantLogoFileName", ConsultantLogoFileName),
        element("ConsultantMobile", ConsultantMobile),
        element("ConsultantMail", ConsultantMail),
        element("CompanyInfo", CompanyInfo),
        element("ConsultantCompanyName", ConsultantCompanyName),
        element("ShowPercentageDeviationInRation", boolText(ShowPercentageDeviationInRation)),
        element("NutrientErrorsInPrint", boolText(NutrientErrorsInPrint)),
        element("ActiveSaveFolder", ActiveSaveDirectory),
        element("OpenSourceLastDownloadDate", DateToDDMMYYYY(OpenSourceLastDownloadDate)),
        element("DisableFeedUpdateFromVarnok", boolText(DisableFeedUpdateFromVarnok)),
        element("LoadLogoInReportsFromServer", boolText(LoadLogoInReportsFromServer)),
        XMLIndent(indent) + XMLEndTag(RootTag),
    };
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
    if (!document.loadFile(fileName)) {
        const QString message = XMLFileLoadError(fileName, document.errorMessage());
        ShowClassicMessage(message);
        return OperationResult::failure(message);
    }
    if (!document.hasDocumentElement("UserPreferences"))
        return OperationResult::success();

    const pugi::xml_node root = document.documentElement();
    readText(root, "RequirementSystemNameTagText", UserHorseRequirementSystemName);
    ReadXmlChildInteger(root, "BackupInterval", UserBackupDayInterval);
    readDate(root, "LastBackup", UserLastBackupDate);
    ReadXmlChildInteger(root, "ScreenHeight", MainScreenHeightPct);
    ReadXmlChildInteger(root, "ScreenWidth", MainScreenWidthPct);
    readText(root, "ServerRootURL", ServerRootURL);
    readDigits(root, SignificantDigits);
    ReadXmlChildInteger(root, "ForwardReportingDays", ForwardReportingDays);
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
    return OperationResult::success();
}
