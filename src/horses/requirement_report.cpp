#include "horses/requirement_report.h"

#include "foundation/html_fragments.h"
#include "foundation/message_dialogs.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_nutrient_values.h"
#include "horses/horse_requirement_pass.h"
#include "horses/report_header.h"
#include "horses/status_report.h"
#include "nutrition/nutrition_context.h"

namespace {
const QString CellFont = QStringLiteral("<font face=\"Arial\" size=\"2\">");

const TNutrientOrganizer &organizer()
{
    return Nutrition().NutrientOrganizer;
}

// Each requirement as the organizer shows it, or "UnknownTxt" when it cannot be computed; all of
// them in one calculation.
QStringList requirementTexts(const THorse &horse, const QStringList &nutrients)
{
    const TNutrientSelection selection(nutrients);
    std::vector<TNutrientValues> values;
    ComputeHorseRequirements(THorseRequirementPass(horse), selection, values);
    QStringList texts;
    for (int index = 0; index < nutrients.size(); ++index) {
        const std::optional<double> requirement = values[size_t(index)].Requirement;
        texts << (requirement ? organizer().NutrientValueString(nutrients[index], *requirement)
                              : TranslateKey("UnknownTxt"));
    }
    return texts;
}

QStringList requirementListNutrients()
{
    QStringList nutrients;
    const TNutrientSchemas &schemas = organizer().NutrientSchemas;
    if (schemas.HasSchema(RequirementListSchema)) {
        schemas.GetNutrientSchema(RequirementListSchema).GetNutrientSequence(nutrients);
    } else {
        ShowClassicMessage(TranslateKey("RequirementListSchemaMissingRestartOnlineTxt"));
    }
    return nutrients;
}

QString headerCell(const QString &opening, const char *key)
{
    return opening + QStringLiteral("<b>") + CellFont + TranslateKey(key) + QStringLiteral("</td>");
}

void appendListTable(const QStringList &nutrients, const QStringList &requirements, QStringList &lines)
{
    lines << QStringLiteral(
        "<table table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
        "bgcolor=\"#000066\"><table width=\"100%\"  border=\"0\" cellspacing=\"1\" cellpadding=\"3\">");
    lines << QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">");
    lines << headerCell(QStringLiteral("<td width=\"60%\" align=\"left\">"), "NutrientTxt");
    lines << headerCell(QStringLiteral("<td width=\"15%\" align=\"center\">"), "UnitTxt");
    lines << headerCell(QStringLiteral("<td width=\"25%\" align=\"center\">"), "RequirementsTxt");
    lines << HTMLRowEnd();
    for (int index = 0; index < nutrients.size(); ++index) {
        const QString &nutrient = nutrients[index];
        lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\">");
        lines << QStringLiteral("<td Align=\"left\">") + CellFont + QStringLiteral("<b>")
                + organizer().GetName(nutrient).toHtmlEscaped() + QStringLiteral("</td>");
        lines << QStringLiteral("<td Align=\"center\">") + CellFont + QStringLiteral("<b>")
                + organizer().GetUnit(nutrient).toHtmlEscaped() + QStringLiteral("</td>");
        lines << QStringLiteral("<td Align=\"center\">") + CellFont + QStringLiteral("<b>") + requirements[index]
                + QStringLiteral("</td></tr>");
    }
    lines << HTMLFrameTableEnd();
}

QByteArray joined(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")).toUtf8();
}
} // namespace

int RequirementListLeftRows(int n)
{
    return n <= 2 ? n : n / 2 + 1;
}

QByteArray RequirementsAsHTML(const THorse &horse)
{
    const QStringList nutrients = requirementListNutrients();
    const int left = RequirementListLeftRows(static_cast<int>(nutrients.size()));
    QStringList lines;
    lines << HTMLPageHead();
    lines << HTMLTitleBarWithRule(TranslateKey("RequirementsTxt") + u' ' + ShortDateText(Today()),
                                  horse.HorseName.toHtmlEscaped());
    lines << StatusInfoAsHTML(horse, false) + QStringLiteral("<br>");
    const QStringList requirements = requirementTexts(horse, nutrients);
    // The two halves of the list side by side, in the two outer cells of a borderless table.
    const QString half = QStringLiteral("<td width=\"48%\" valign=\"top\">");
    lines << QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
                            "style=\"border: none\"><tr>")
            + half;
    appendListTable(nutrients.mid(0, left), requirements.mid(0, left), lines);
    lines << QStringLiteral("</td><td width=\"4%\"></td>") + half;
    appendListTable(nutrients.mid(left), requirements.mid(left), lines);
    lines << QStringLiteral("</td></tr></table><br>");
    lines << ReportHeaderHTML();
    lines << HTMLPageEnd();
    return joined(lines);
}

QByteArray RequirementsShortAsHTML(const THorse &horse)
{
    QStringList lines;
    lines << HTMLPageHead();
    lines << HTMLGridTableStart() + HTMLHeaderRowStart();
    lines << QStringLiteral("<th width=\"60%\" align=\"left\">") + TranslateKey("NutrientTxt")
            + QStringLiteral("</th>");
    lines << QStringLiteral("<th width=\"20%\" align=\"center\">") + TranslateKey("UnitTxt") + QStringLiteral("</th>");
    lines << QStringLiteral("<th width=\"20%\" align=\"center\">") + TranslateKey("RequirementsTxt")
            + QStringLiteral("</th>");
    lines << HTMLRowEnd();
    const QStringList nutrients = {QStringLiteral("Energy"), QStringLiteral("Protein"), QStringLiteral("Calcium"),
                                   QStringLiteral("Phosphorus"), QStringLiteral("Selenium")};
    const QStringList requirements = requirementTexts(horse, nutrients);
    for (int index = 0; index < nutrients.size(); ++index) {
        const QString &nutrient = nutrients[index];
        lines << QStringLiteral("<tr bgcolor=\"#FFFFFF\">");
        lines << QStringLiteral("<td Align=\"left\"><font color=\"black\">")
                + organizer().GetName(nutrient).toHtmlEscaped() + QStringLiteral("</td>");
        lines << QStringLiteral("<td Align=\"center\"><font color=\"black\">")
                + organizer().GetUnit(nutrient).toHtmlEscaped() + QStringLiteral("</td>");
        lines << QStringLiteral("<td Align=\"center\"><font color=\"black\">") + requirements[index]
                + QStringLiteral("</td>") + HTMLRowEnd();
    }
    lines << HTMLGridTableEnd();
    lines << HTMLPageEnd();
    return joined(lines);
}
