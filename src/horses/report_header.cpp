#include "horses/report_header.h"

#include "foundation/app_context.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "foundation/web_service_settings.h"

#include <QFileInfo>
#include <QUrl>

const QString MakerLogoFileName = QStringLiteral("vandrel_logo.png");

QString MakerWebSiteCaption()
{
    return QUrl(ActiveWebService().WebSiteURL).host();
}

namespace {
// The address of the consultant's logo: on the resource host when the preferences say so, else
// the local file.
QString consultantLogoAddress(const TUserPreferences &preferences)
{
    if (preferences.LoadLogoInReportsFromServer)
        return TPreferences::VarnokLogosResourceURL(QFileInfo(preferences.ConsultantLogoFileName).fileName());
    return QUrl::fromLocalFile(preferences.ConsultantLogoFileName).toString(QUrl::FullyEncoded);
}

QString consultantCell(const TUserPreferences &preferences)
{
    QString cell = QStringLiteral("<td align=\"center\" Width=\"50%\"><Font size=\"1\">");
    if (!preferences.ConsultantLogoFileName.isEmpty())
        cell += QStringLiteral("<img src=\"") + consultantLogoAddress(preferences).toHtmlEscaped()
            + QStringLiteral("\" width=\"170\" height=\"40\"><br>");
    if (!preferences.ConsultantName.isEmpty())
        cell += TranslateText(QStringLiteral("ConsultantTxt")) + QStringLiteral(": ")
            + preferences.ConsultantName.toHtmlEscaped() + QStringLiteral("<br>");
    if (!preferences.ConsultantMobile.isEmpty())
        cell += TranslateText(QStringLiteral("MobileTxt")) + QStringLiteral(": ")
            + preferences.ConsultantMobile.toHtmlEscaped();
    if (!preferences.ConsultantMail.isEmpty())
        cell += QStringLiteral(", ") + TranslateText(QStringLiteral("EmailTxt")) + QStringLiteral(": ")
            + preferences.ConsultantMail.toHtmlEscaped() + QStringLiteral("<br>");
    cell += preferences.CompanyInfo;
    return cell + QStringLiteral("</font></td>");
}
} // namespace

QString ReportHeaderHTML(const TUserPreferences &preferences)
{
    const QString makerCell = QStringLiteral("<TD align=\"center\" WIDTH=\"50%\"><IMG SRC=\"")
        + TPreferences::VarnokLogosResourceURL(MakerLogoFileName).toHtmlEscaped()
        + QStringLiteral("\" WIDTH=\"150\" HEIGHT=\"37\">") + QStringLiteral("<br><font face=\"Arial\" size=\"1\"><b>")
        + MakerWebSiteCaption().toHtmlEscaped() + QStringLiteral("</b></font></TD>");
    // The line break before the closing rule keeps it below the table: a rule right after a table
    // is drawn beside it, past the page's right margin.
    return QStringLiteral("<hr><Table Width=\"100%\" Border=\"0\"><tr>") + makerCell + consultantCell(preferences)
        + QStringLiteral("</tr></Table><br>") + QStringLiteral("<hr align=\"left\"><br>");
}

QString ReportHeaderHTML()
{
    AppContext *context = AppContext::current();
    if (context && context->UserPreferences)
        return ReportHeaderHTML(*context->UserPreferences);
    return ReportHeaderHTML(TUserPreferences());
}
