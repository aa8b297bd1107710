// What a feed reports about itself: its values as HTML tables and as text, the cation-anion
// balance and the ratios of two nutrients.
#include "nutrition/feed.h"

#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/report_cells.h"

#include <cmath>

using namespace ReportCells;

namespace {
QString HeaderCell(const QString &width, const QString &align, const QString &text)
{
    return QStringLiteral("<th width=\"") + width + QStringLiteral("\" align=\"") + align + QStringLiteral("\">") + text
        + QStringLiteral("</th>");
}

// The nutrients of the organizer's active sequence that the feed has, in that order.
QStringList NutrientsOfFeed(const TFeed &feed)
{
    QStringList sequence;
    Nutrition().NutrientOrganizer.GetNutrientSequence(sequence);
    QStringList present;
    for (const QString &nutrient : sequence) {
        if (feed.HasNutrient(nutrient))
            present << nutrient;
    }
    return present;
}

QString DisplayName(const QString &nutrient)
{
    return Nutrition().NutrientOrganizer.GetName(nutrient).toHtmlEscaped();
}

QString DryMatterRow(double dryMatter, int emptyCells)
{
    QString row = RowStart + LeftCell + TranslateText(QStringLiteral("DryMatterPercentageTxt")) + CellEnd + CenterCell
        + FloatToFixedText(dryMatter, 2, 0) + CellEnd;
    for (int i = 0; i < emptyCells; ++i)
        row += EmptyCell;
    return row + QStringLiteral("</tr>");
}

QString SpacerRow(int cells)
{
    QString row = QStringLiteral("<tr bgcolor=\"#0FFFFF\">");
    for (int i = 0; i < cells; ++i)
        row += EmptyCell;
    return row + QStringLiteral("</tr>");
}
} // namespace

QString TFeed::GetNutrientFontReportColor(const QString &nutrientName) const
{
    const TNutrient *nutrient = GetNutrient(nutrientName);
    if (FeedSource != TFeedSource::ownersource || !nutrient)
        return QStringLiteral("<font color=\"black\">");
    switch (nutrient->NutrientSource) {
    case TNutrientSource::nsTemplated:
        return QStringLiteral("<font color=\"grey\">");
    case TNutrientSource::nsUserdefined:
        return QStringLiteral("<font color=\"green\">");
    case TNutrientSource::nsAnalysed:
        break;
    }
    return QStringLiteral("<font color=\"black\">");
}

QString TFeed::ReportShort_NutrientValuesAsHTML() const
{
    QString page = HTMLHeadText + HTMLTitleBarWithRule(FeedName.toHtmlEscaped(), ShortDateText(Today()))
        + NutrientColourLegendHTML(FeedSource) + HTMLPageHead() + HTMLFrameTableStart() + HTMLHeaderRowStart();
    page += HeaderCell(QStringLiteral("60%"), QStringLiteral("left"), TranslateText(QStringLiteral("NutrientTxt")));
    page += HeaderCell(QStringLiteral("20%"), QStringLiteral("center"), TranslateText(QStringLiteral("PerKgFeedTxt")));
    page += HeaderCell(QStringLiteral("20%"), QStringLiteral("center"), QStringLiteral(" "));
    page += HTMLRowEnd();
    page += DryMatterRow(DryMatter, 1);
    page += SpacerRow(3);
    for (const QString &nutrient : NutrientsOfFeed(*this)) {
        const QString font = GetNutrientFontReportColor(nutrient);
        page += RowStart + LeftCell + font + DisplayName(nutrient) + CellEnd;
        page += CenterCell + font + GetNutrientValueText(nutrient) + CellEnd;
        page += CenterCell + font + GetNutrientUnitText(nutrient).toHtmlEscaped() + QStringLiteral("/kg") + CellEnd;
        page += QStringLiteral("</tr>");
    }
    return page + HTMLFrameTableEnd();
}

QString TFeed::ReportComplete_NutrientValuesAsHTML(bool omitLegend) const
{
    QStringList lines;
    lines << HTMLTitleBarWithRule(FeedName.toHtmlEscaped(), ShortDateText(Today()));
    if (!omitLegend)
        lines << NutrientColourLegendHTML(FeedSource);
    lines << HTMLFrameTableStart() + HTMLHeaderRowStart();
    lines << HeaderCell(QStringLiteral("55%"), QStringLiteral("left"), TranslateText(QStringLiteral("NutrientTxt")));
    lines << HeaderCell(QStringLiteral("15%"), QStringLiteral("center"), TranslateText(QStringLiteral("PerKgFeedTxt")));
    lines << HeaderCell(QStringLiteral("15%"), QStringLiteral("center"), TranslateText(QStringLiteral("PerKgDMTxt")));
    lines << HeaderCell(QStringLiteral("20%"), QStringLiteral("center"), TranslateText(QStringLiteral("UnitTxt")));
    lines << HTMLRowEnd();
    // The nutrients follow the dry matter directly: a coloured row without text between them reads
    // as a row whose values are missing.
    lines << DryMatterRow(DryMatter, 2);
    for (const QString &nutrient : NutrientsOfFeed(*this)) {
        const QString font = GetNutrientFontReportColor(nutrient);
        lines << RowStart + LeftCell + font + DisplayName(nutrient) + CellEnd;
        lines << CenterCell + font + GetNutrientValueText(nutrient) + CellEnd;
        lines << (DryMatter > 0.0 ? CenterCell + font + GetNutrientDMValueText(nutrient) + CellEnd : EmptyCell);
        lines << CenterCell + font + GetNutrientUnitText(nutrient).toHtmlEscaped() + QStringLiteral("/kg") + CellEnd;
        lines << QStringLiteral("</tr>");
    }
    lines << HTMLFrameTableEnd() << HTMLPageEnd2();
    return lines.join(CRLF);
}

QString TFeed::NutrientsInfoAsText() const
{
    QStringList lines;
    lines << TranslateText(QStringLiteral("DryMatterTxt")) + QStringLiteral(": ") + FloatToFixedText(DryMatter, 15, 1)
            + QStringLiteral(" %");
    lines << QString();
    lines << TranslateText(QStringLiteral("NutrientsTxt")) + QLatin1Char(' ')
            + TranslateText(QStringLiteral("PerKgFeedTxt")) + QLatin1Char(':');
    for (const QString &nutrient : NutrientsOfFeed(*this))
        lines << Nutrition().NutrientOrganizer.GetName(nutrient) + QLatin1Char(' ') + GetNutrientValueText(nutrient)
                + QLatin1Char(' ') + GetNutrientUnitText(nutrient);
    return lines.join(CRLF);
}

QString TFeed::DCABInFeedText() const
{
    const double sodium = GetNutrientDMValue(QStringLiteral("Sodium")) / 23.0;
    const double potassium = GetNutrientDMValue(QStringLiteral("Potassium")) / 39.1;
    const double chlor = GetNutrientDMValue(QStringLiteral("Chlor")) / 35.5;
    const double sulphur = GetNutrientDMValue(QStringLiteral("Sulphur")) / 16.0;
    if (sodium == 0.0 || potassium == 0.0 || chlor == 0.0 || sulphur == 0.0)
        return TranslateText(QStringLiteral("NotAvailableTxt"));
    const double balance = (potassium + sodium - (chlor + sulphur)) * 1000.0;
    return (balance >= 0.0 ? QStringLiteral("+") : QStringLiteral("-"))
        + FloatToFixedText(std::fabs(balance), 15, 1).trimmed();
}

double TFeed::CaPRatio() const
{
    const TNutrient *calcium = GetNutrient(QStringLiteral("Calcium"));
    const TNutrient *phosphorus = GetNutrient(QStringLiteral("Phosphorus"));
    if (!calcium || !phosphorus || phosphorus->Value == 0.0)
        return 0.0;
    return calcium->Value / phosphorus->Value;
}

QString TFeed::ReportNutrientRatio(const QString &nutrient1, const QString &nutrient2) const
{
    const TNutrient *first = GetNutrient(nutrient1);
    const TNutrient *second = GetNutrient(nutrient2);
    if (!first || !second || first->Value == 0.0 || second->Value == 0.0)
        return {};
    const QString unit1 = GetNutrientUnitText(nutrient1);
    const QString unit2 = GetNutrientUnitText(nutrient2);
    const QString unitPart = unit1 == unit2 ? QString() : unit1 + QLatin1Char('/') + unit2;
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    return organizer.GetName(nutrient1) + QLatin1Char('/') + organizer.GetName(nutrient2) + QStringLiteral(" = ")
        + FloatToFixedText(first->Value / second->Value, 7, 1).trimmed() + QLatin1Char(' ') + unitPart;
}
