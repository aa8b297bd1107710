#include "horses/ration_assessment.h"

#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/round_half_even.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/report_cells.h"

namespace {
using enum TAnimalCategory;

constexpr int CountryWithCapitalNouns = 49;
const QString LeftCell = QStringLiteral("<td align=\"left\">");
const QString LeftBlackCell = QStringLiteral("<td align=\"left\" ><font color=\"black\">");
const QString LeftRedCell = QStringLiteral("<td align=\"left\" ><font color=\"red\">");
const QString BlackAfterCell = QStringLiteral("</td><font color=\"black\">");

bool capitalNouns()
{
    return TPreferences::ActiveCountry() == CountryWithCapitalNouns;
}

// The assessment of one ration for one horse.
class Assessment
{
public:
    explicit Assessment(const THorse &horse) : m_horse(horse), m_bw(horse.GetLastBW()) {}

    QString html() const
    {
        QStringList lines;
        lines << HTMLTitleBar(TranslateKey("RationComponentsTxt"), QString()) + HTMLFrameTableStart()
                + HTMLHeaderRowStart() + QStringLiteral("<th width=\"33%\" colspan=\"2\" align=\"left\">")
                + TranslateKey("ComponentTxt") + QStringLiteral("</th>")
                + QStringLiteral("<th width=\"67%\" align=\"left\">") + TranslateKey("CommentsTxt")
                + QStringLiteral("</th>") + HTMLRowEnd();
        appendRow(lines, "Fibre", QStringLiteral("<td>"), gramsCell(supply("Fibre")), &Assessment::fibreComment);
        appendRow(lines, "Starch", QStringLiteral("<td align=\"left\">"), gramsCell(supply("Starch")),
                  &Assessment::starchComment);
        appendRow(lines, "Sugar", QStringLiteral("<td>"), gramsCell(supply("Sugar")), &Assessment::sugarComment);
        appendRow(lines, "Fat", QStringLiteral("<td>"), gramsCell(supply("Fat")), &Assessment::fatComment);
        appendRow(lines, "Biotin", QStringLiteral("<td>"), milligramsCell(supply("Biotin")),
                  &Assessment::biotinComment);
        appendRow(lines, "Vitamin_C", QStringLiteral("<td>"), milligramsCell(supply("Vitamin_C")),
                  &Assessment::vitaminCComment);
        lines << QStringLiteral("<tr bgcolor=#FFFFFF><td colSpan=3>") + ratioText()
                + QStringLiteral("<br><br></td></tr>") + HTMLFrameTableEnd();
        return lines.join(QStringLiteral("\r\n"));
    }

private:
    using Comment = QString (Assessment::*)() const;

    void appendRow(QStringList &lines, const char *nutrient, const QString &nameCellOpening, const QString &amountCell,
                   Comment comment) const
    {
        if (!Nutrition().UserSettings.UserNutrients().Reporting(QLatin1String(nutrient)))
            return;
        const QString commentCell = m_bw > 0 ? (this->*comment)() : LeftCell + u'-' + ReportCells::CellEnd;
        lines << QStringLiteral("<tr bgcolor=#FFFFFF>") + nameCellOpening + name(nutrient).toHtmlEscaped() + ReportCells::CellEnd
                + amountCell + commentCell + HTMLRowEnd();
    }

    double supply(const char *nutrient) const { return m_horse.GetIntake(QLatin1String(nutrient)); }
    double roughageSupply(const char *nutrient) const
    {
        return m_horse.FeedPlan().TotalAmountOfNutrientGivenFromFeedClass(QLatin1String(nutrient), RoughageFeeds);
    }
    static QString name(const char *nutrient) { return Nutrition().NutrientOrganizer.GetName(QLatin1String(nutrient)); }
    static QString unit(const char *nutrient) { return Nutrition().NutrientOrganizer.GetUnit(QLatin1String(nutrient)); }
    // N(name): capitalised for the country that capitalises nouns, lower-cased first otherwise.
    static QString nounName(const char *nutrient)
    {
        return capitalNouns() ? UpperCaseFirstLetter(name(nutrient)) : LowerCaseFirstLetter(name(nutrient));
    }
    // W: "BodyWeightTxt" as a noun of the active country.
    static QString bodyWeightWord()
    {
        return capitalNouns() ? TranslateKey("BodyWeightTxt")
                              : TranslateTextLowerFirst(QStringLiteral("BodyWeightTxt"));
    }

    static QString gramsCell(double grams)
    {
        return QStringLiteral("<td align=\"center\">") + QString::number(Tens(grams)) + QStringLiteral(" g") + ReportCells::CellEnd;
    }
    static QString milligramsCell(double milligrams)
    {
        return QStringLiteral("<td align=\"center\">") + FormatFloatPadded(milligrams, 5, 0) + QStringLiteral(" mg")
            + ReportCells::CellEnd;
    }

    QString perKgNumber(double amount, int decimals) const
    {
        return FloatToFixedText(amount / m_bw, 15, decimals).trimmed();
    }
    // " <amount per kg> <unit>/kg"
    QString perKg(double amount, const QString &unitText) const
    {
        return u' ' + perKgNumber(amount, unitText == QLatin1String("mg") ? 3 : 2) + u' ' + unitText
            + QStringLiteral("/kg");
    }

    double fibreLimit() const
    {
        const TAnimalCategory category = m_horse.Data.AnimalCategory;
        if (category == acMaintenance || (category == acPregnant && m_horse.PregnancyMonth() <= 8))
            return 3.5;
        return 4.0;
    }

    QString fibreWarning() const
    {
        QString warning = TranslateKey("FiberTotalWarningTxt");
        if (fibreLimit() != 4.0) {
            const qsizetype four = warning.indexOf(u'4');
            if (four >= 0)
                warning.replace(four, 1, QStringLiteral("3.5"));
        }
        return warning;
    }

    QString fibreComment() const
    {
        const double fibre = supply("Fibre");
        const double roughage = roughageSupply("Fibre");
        const QString W = bodyWeightWord();
        if (roughage / m_bw < 3)
            return LeftBlackCell + TranslateKey("TooLittleFiberFromRoughageTxt") + QStringLiteral(": ")
                + perKgNumber(roughage, 1) + QStringLiteral(" g/kg ") + W + QStringLiteral("<BR>")
                + TranslateKey("FiberRoughageWarningTxt") + BlackAfterCell;
        if (fibre / m_bw < fibreLimit())
            return LeftBlackCell + TranslateKey("FiberTooLittleTotalTxt") + QStringLiteral(" (") + perKgNumber(fibre, 1)
                + QStringLiteral(" g/kg ") + W + u')' + QStringLiteral("<BR>") + fibreWarning() + BlackAfterCell;
        return LeftCell + TranslateKey("FiberTotalOKTxt") + u' ' + perKgNumber(roughage, 1) + QStringLiteral(" g/kg ")
            + W + QStringLiteral(". ") + TranslateKey("TotalTxt") + u' ' + nounName("Fibre") + u' '
            + perKg(fibre, unit("Fibre")) + u' ' + W + QStringLiteral("<BR>") + TranslateKey("ForageFeedingAdviceTxt")
            + ReportCells::CellEnd;
    }

    QString starchComment() const
    {
        const double starch = supply("Starch");
        const double perKgBW = starch / m_bw;
        const QString W = bodyWeightWord();
        const QString amount = perKg(starch, unit("Starch"));
        if (perKgBW <= 1.5)
            return LeftCell + TranslateKey("StarchOKTxt") + u' ' + amount + u' ' + W + QStringLiteral(". ")
                + TranslateKey("StarchFeedingAdviceTxt") + ReportCells::CellEnd;
        if (perKgBW < 2)
            return LeftCell + TranslateKey("StarchOKHighRangeTxt") + u' ' + amount + u' ' + W + QStringLiteral(". ")
                + TranslateKey("StarchFeedingAdviceTxt") + ReportCells::CellEnd;
        const int feedings = ConcentrateFeedings(starch, m_bw);
        const QString distribution = feedings > 1 ? TranslateKey("DistributeConcentrateOnAtLeastTxt") + u' '
                + QString::number(feedings) + u' ' + TranslateKey("FeedingsTxt") + u'.'
                                                  : QString();
        return LeftRedCell + TranslateKey("VeryHighAmountOfTxt") + u' '
            + LowerCaseFirstLetter(name("Starch")).toHtmlEscaped() + QStringLiteral(": ") + amount + u' ' + W
            + QStringLiteral("<br>") + TranslateKey("StarchWarningTxt") + QStringLiteral(" <br>") + distribution
            + BlackAfterCell;
    }

    QString sugarComment() const
    {
        return LeftCell + TranslateKey("SugarOKTxt") + QStringLiteral(": ") + perKg(supply("Sugar"), unit("Sugar"))
            + u' ' + bodyWeightWord() + QStringLiteral("<BR>") + TranslateKey("SugarFeedingAdviceTxt") + ReportCells::CellEnd;
    }

    QString fatComment() const
    {
        const double fat = supply("Fat");
        const QString amount = perKg(fat, QStringLiteral("g")) + u' ' + bodyWeightWord() + QStringLiteral("<br>");
        if (fat / m_bw < 1)
            return LeftCell + TranslateKey("FatOKTxt") + u' ' + amount + TranslateKey("FatFeedingAdviceTxt") + ReportCells::CellEnd;
        return LeftRedCell + TranslateKey("FatContentOfRationTxt") + u' ' + amount + TranslateKey("FatWarningTxt")
            + ReportCells::CellEnd;
    }

    QString biotinComment() const
    {
        if (supply("Biotin") != 0)
            return QStringLiteral("<td align=\"left\" >") + name("Biotin").toHtmlEscaped() + u' '
                + TranslateKey("IntakeOKTxt") + QStringLiteral("<br>") + TranslateKey("BiotinFeedingAdviceTxt")
                + ReportCells::CellEnd;
        return LeftCell + TranslateKey("NutrientNotAccountedForTxt") + QStringLiteral("<br>")
            + TranslateKey("BiotinFeedingAdviceTxt") + ReportCells::CellEnd;
    }

    QString vitaminCComment() const
    {
        if (supply("Vitamin_C") != 0)
            return QStringLiteral("<td align=\"left\" >") + name("Vitamin_C").toHtmlEscaped() + u' '
                + TranslateKey("IntakeOKTxt") + BlackAfterCell;
        return LeftCell + TranslateKey("NutrientNotAccountedForTxt") + ReportCells::CellEnd;
    }

    QString ratioText() const
    {
        QString text = QStringLiteral("<br>");
        const TFeedList *feedList = m_horse.FeedList();
        if (!feedList)
            return text;
        const char *pairs[][2] = {{"Protein", "Energy"}, {"Calcium", "Phosphorus"}, {"Calcium", "Magnesium"},
                                  {"Zinc", "Copper"},    {"Manganese", "Copper"},   {"Iron", "Copper"}};
        for (const auto &pair : pairs) {
            const QString first = QLatin1String(pair[0]);
            const QString second = QLatin1String(pair[1]);
            const double ratio = feedList->RationNutrientRatio(first, second);
            if (ratio <= 0)
                continue;
            QString ratioLine = feedList->RationNutrientRatioText(first, second).toHtmlEscaped();
            if (first == QLatin1String("Calcium") && second == QLatin1String("Phosphorus")
                && (ratio < 1 || ratio > 3.99))
                ratioLine = QStringLiteral("<font color=\"red\">") + ratioLine + QStringLiteral(" -  ")
                    + TranslateKey(ratio < 1 ? "TooLowCaPRatioTxt" : "TooHighCaPRatioTxt")
                    + QStringLiteral("<font color=\"black\">");
            text += ratioLine + QStringLiteral("<br>");
        }
        return text + dcabText(*feedList);
    }

    QString dcabText(const TFeedList &feedList) const
    {
        if (supply("Potassium") <= 0 || supply("Chlor") <= 0 || supply("Sulphur") <= 0)
            return QString();
        const double dcab = feedList.DCABBalance();
        const QString sign = dcab >= 0 ? QStringLiteral("+") : QString();
        const double dryMatter = feedList.TotalKiloDM();
        const auto number = [](double value, int decimals) { return FloatToFixedText(value, 2, decimals).trimmed(); };
        return u' ' + TranslateKey("DCABInRationTxt") + QStringLiteral(" = ") + sign + number(dcab, 0)
            + QStringLiteral(" mEq/") + TranslateTextLowerFirst(QStringLiteral("DayTxt")) + QStringLiteral(" ( ") + sign
            + (m_bw > 0 ? number(dcab / m_bw, 1) : QStringLiteral("-")) + QStringLiteral(" mEq/kg ")
            + TranslateTextCountryCase(QStringLiteral("BodyWeightTxt")) + QStringLiteral(".   ") + sign
            + (dryMatter > 0 ? number(dcab / dryMatter, 0) : QStringLiteral("-")) + QStringLiteral(" mEq/kg ")
            + TranslateTextLowerFirst(QStringLiteral("DryMatterTxt")) + u')';
    }

    const THorse &m_horse;
    const double m_bw;
};
} // namespace

int Tens(double value)
{
    return static_cast<int>(RoundHalfEven(value / 10) * 10);
}

int ConcentrateFeedings(double starch, double bodyWeight)
{
    return bodyWeight > 0 ? static_cast<int>(RoundHalfEven(starch / (1.5 * bodyWeight) + 0.5)) : 0;
}

QString RationIngredientsInfoAsHTML(const THorse &horse)
{
    return Assessment(horse).html();
}
