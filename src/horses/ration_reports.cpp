// The ration pages of a horse (plan, extended plan, simple sheet, short table) and their pieces.
#include "horses/ration_reports.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/meal_chart.h"
#include "horses/ration_assessment.h"
#include "horses/ration_lines.h"
#include "horses/report_header.h"
#include "horses/requirement_report.h"
#include "horses/shown_nutrient_values.h"
#include "horses/status_report.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

namespace {
const QString Sodium = QStringLiteral("Sodium");

QString nutrientValue(const QString &nutrient, double value)
{
    return Nutrition().NutrientOrganizer.NutrientValueString(nutrient, value);
}

// False without a running context or without preferences, which makes the last nutrient column
// show comments in words. The column heading and each cell ask this separately, so the preference
// must not change while a table is being built.
bool showPercentageDeviation()
{
    const AppContext *context = AppContext::current();
    return context && context->UserPreferences && context->UserPreferences->ShowPercentageDeviationInRation;
}

// Without a feed list the date part stays empty and the title still appears with the horse's name.
QString rationTitle(const THorse &horse)
{
    const TFeedList *list = horse.FeedList();
    const QString date = list ? ShortDateText(list->LastUpdated()) : QString();
    return HTMLTitleBarWithRule(TranslateKey("RationTxt") + QLatin1Char(' ') + date, horse.HorseName.toHtmlEscaped());
}

// The rows of the feed table: name, amount, unit and price per kg.
QStringList feedRows(const THorse &horse)
{
    QStringList rows;
    for (const TRationLine &line : RationLines(horse)) {
        rows << QStringLiteral("<tr bgcolor=#FFFFFF>")
             << QStringLiteral("<td>") + line.Feed->FeedName.toHtmlEscaped() + QStringLiteral("</td>")
             << QStringLiteral("<td align=\"center\">");
        // Kilo() holds kilograms for every feed, so supplements are multiplied up for display:
        // 0.25 becomes 250 g without decimals, while any other feed of 0.25 stays 0.25 kg with two
        // decimals.
        if (IsGivenInGrams(*line.Feed)) {
            rows << FormatFloatPadded(line.Info->Kilo() * 1000, 5, 0) + QStringLiteral("</td>")
                 << QStringLiteral("<td align=\"center\"> g </td>");
        } else {
            rows << FormatFloatPadded(line.Info->Kilo(), 5, 2) + QStringLiteral("</td>")
                 << QStringLiteral("<td align=\"center\"> kg </td>");
        }
        rows << QStringLiteral("<td align=\"center\">") + FormatFloatPadded(line.Info->Price(), 6, 2)
                + QStringLiteral("</td>")
             << QStringLiteral("</tr>");
    }
    return rows;
}

// The first heading spans the name, amount and unit cells that feedRows writes, and the second
// stands over the price. A change in the number of cells there needs the colspan here and the salt
// row's colSpan of 4 changed too. The caller passes the opening of the table and must close it
// with the matching end, frame or grid.
QStringList feedTableHeading(const QString &tableStart, const char *feedsWidth, const char *priceWidth)
{
    return {tableStart, HTMLHeaderRowStart(),
            QStringLiteral("<th width=\"%1\" colspan=\"3\" align=\"center\">").arg(QLatin1String(feedsWidth))
                + TranslateKey("FeedsAndAmountsInRationTxt") + QStringLiteral("</th>"),
            QStringLiteral("<th width=\"%1\" align=\"center\">").arg(QLatin1String(priceWidth))
                + TranslateKey("FeedPriceTxt") + QStringLiteral("/kg</th>"),
            HTMLRowEnd()};
}

QString costText(const THorse &horse)
{
    const TFeedList *list = horse.FeedList();
    const double cost = list ? list->RationPrice() : 0.0;
    // No feed list and a price of exactly zero are treated alike: the title bar gets a blank
    // instead of a cost of 0.00.
    if (cost == 0.0)
        return QStringLiteral(" ");
    return TranslateTextUpperFirst(QStringLiteral("RationCostTxt")) + QStringLiteral(": ")
        + FormatFloatPadded(cost, 6, 2) + QLatin1Char(' ') + UserCurrencySymbol() + TranslateKey("PerDayTxt");
}

// The sixth cell of a nutrient row: the supply in percent of the requirement, or the comment.
QString lastNutrientCell(const QString &open, TFlag flag, std::optional<double> requirement, double supply)
{
    // The percentage is the share of the requirement that is supplied, not the deviation from it:
    // a supply of 30 against a requirement of 40 gives 75. A missing or zero requirement has to be
    // caught first, as there is nothing to divide by; that cell is left blank and without the
    // status colour.
    if (showPercentageDeviation()) {
        if (!requirement || *requirement == 0.0)
            return QStringLiteral("<td>&nbsp;</td></tr>");
        return open + FloatToFixedText(supply / *requirement * 100, 2, 0) + QStringLiteral("</td></tr>");
    }
    // The unknown status leaves the switch and shares the return below it. Each path must close
    // the row, since nutrientRow adds nothing after this cell.
    switch (flag) {
    case fcRed:
        return open + TranslateKey("TooLittleTxt") + QStringLiteral("</td></tr>");
    case fcGreen:
        return open + QStringLiteral("OK</td></tr>");
    case fcYellow:
        return open + TranslateKey("TooMuchTxt") + QStringLiteral("</td></tr>");
    case fcUnknown:
        break;
    }
    return open + TranslateKey("UnknownTxt") + QStringLiteral("</td></tr>");
}

// The quotation marks belong to the result because it is pasted directly behind "color=". Red and
// yellow both fall to the default, so too little and too much look the same here, and the last
// cell tells them apart.
QString nutrientColour(TFlag flag)
{
    switch (flag) {
    case fcGreen:
        return QStringLiteral("\"black\"");
    case fcUnknown:
        return QStringLiteral("\"gray\"");
    default:
        return QStringLiteral("\"red\"");
    }
}

// The asterisk goes to the same two statuses that nutrientRow reports as a fault, and that report
// decides whether the explaining line under the table appears. Keep the two conditions in step.
QString nutrientMark(TFlag flag)
{
    switch (flag) {
    case fcGreen:
        return QString();
    case fcUnknown:
        return QStringLiteral("?");
    default:
        return QStringLiteral("*");
    }
}

// The index must be the nutrient's position in the list that values was built from, otherwise the
// name and unit of one nutrient would stand beside the figures of another. The fault result is
// overwritten on each call, so the caller has to accumulate it.
QStringList nutrientRow(const TShownNutrientValues &values, int index, const QString &nutrient, bool &fault)
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    const TFlag flag = values.RationStatus(index);
    fault = flag == fcRed || flag == fcYellow;
    const std::optional<double> requirement = values.At(index).Requirement;
    const double supply = values.At(index).Supply;
    const QString colour = nutrientColour(flag);
    const QString open = QStringLiteral("<td Align=\"center\"><font color=") + colour + QStringLiteral(">");
    const QString close = QStringLiteral("</td>");
    QStringList row;
    // Six cells in the order of the table's headings. With a requirement of 40 and a supply of 30
    // the balance is -10; without a requirement the supply still shows but the balance is blank.
    // The last cell also ends the row.
    row << QStringLiteral("<tr bgcolor=\"#FFFFFF\">")
        << QStringLiteral("<td Align=\"left\"><font color=") + colour + QStringLiteral(">")
            + organizer.GetName(nutrient) + nutrientMark(flag) + close
        << open + organizer.GetUnit(nutrient) + close
        << open + (requirement ? nutrientValue(nutrient, *requirement) : TranslateKey("UnknownTxt")) + close
        << open + nutrientValue(nutrient, supply) + close
        << open + (requirement ? nutrientValue(nutrient, supply - *requirement) : QStringLiteral("&nbsp;")) + close
        << lastNutrientCell(open, flag, requirement, supply);
    return row;
}

// Closes what HTMLHeadText opened, so it must come last on a page. The short table does not use it
// because that page carries no header block.
QStringList pageEnd()
{
    return {QStringLiteral("<br>"), ReportHeaderHTML(), QStringLiteral("<P CLASS=\"breakhere\">"), HTMLPageEnd()};
}
} // namespace

TFlag RationReportFlag(const THorse &horse, const QString &nutrient)
{
    const TFlag flag = horse.GetFlag(nutrient);
    // The combined cobalt and B12 check runs only for a red flag; for any other flag the partner
    // argument is simply false.
    return RationStatusWithPartner(nutrient, flag, flag == fcRed && horse.GetFlagCobaltB12Combined(nutrient));
}

namespace {
// The nutrients of the requirement list, in its order; none when the organizer lacks the list.
QStringList requirementListSequence()
{
    const TNutrientSchemas &schemas = Nutrition().NutrientOrganizer.NutrientSchemas;
    QStringList schema;
    // The schema is asked for only after its presence is confirmed. If it is absent the list stays
    // empty, and with it both nutrient selections below.
    if (schemas.HasSchema(RequirementListSchema))
        schemas.GetNutrientSchema(RequirementListSchema).GetNutrientSequence(schema);
    return schema;
}
} // namespace

QStringList RationReportNutrients()
{
    const QStringList schema = requirementListSequence();
    QStringList selected;
    Nutrition().UserSettings.UserNutrients().GetSelectedNutrientReportingList(selected);
    QStringList nutrients;
    // Walking the user's selection and testing against the schema keeps the user's order.
    // RationGraphNutrients does the reverse, walking the schema and testing the user's choice, so
    // the two lists can differ in order as well as in content.
    for (const QString &nutrient : selected) {
        if (schema.contains(nutrient))
            nutrients << nutrient;
    }
    return nutrients;
}

QStringList RationGraphNutrients()
{
    QStringList nutrients;
    const TUserNutrients &user = Nutrition().UserSettings.UserNutrients();
    for (const QString &nutrient : requirementListSequence()) {
        if (user.Graphing(nutrient))
            nutrients << nutrient;
    }
    return nutrients;
}

QString FeedAllocationTableAsHTML(const THorse &horse)
{
    QStringList lines;
    lines << HTMLTitleBar(TranslateKey("RationTxt"), costText(horse))
          << feedTableHeading(HTMLFrameTableStart(), "70%", "30%") << feedRows(horse);
    // The salt advice is a last row across all four columns of the feed table. It follows the
    // horse's own sodium flag, and it can appear even when no feed row does.
    if (horse.GetFlag(Sodium) == fcRed)
        lines << QStringLiteral("<tr bgcolor=#FFFFFF><td colSpan=4>") + TranslateKey("ProvideSaltTxt")
                + QStringLiteral("</td></tr>");
    lines << HTMLFrameTableEnd();
    return lines.join(QLatin1Char('\n'));
}

// The column widths add up to 100 % (20 + 8 + 20 + 18 + 17 + 17), and the headings must match the
// six cells of nutrientRow in number and order.
QString NutrientAmountsTableAsHtml(const THorse &horse)
{
    // A heading is never broken inside a word: its column takes at least the heading's width.
    const auto heading = [](const char *width, const char *align, const QString &text) {
        return QStringLiteral("<th width=\"%1\" align=\"%2\" style=\"white-space: nowrap\">")
                   .arg(QLatin1String(width), QLatin1String(align))
            + text + QStringLiteral("</th>");
    };
    QStringList lines;
    lines << QStringLiteral("<a name=\"StartShow\"></a>")
          << HTMLTitleBar(TranslateKey("NutrientsInRationTxt"), QString())
          << HTMLFrameTableStart() + HTMLHeaderRowStart() << heading("20%", "left", TranslateKey("NutrientTxt"))
          << heading("8%", "center", TranslateKey("UnitTxt"))
          << heading("20%", "center", TranslateKey("RequirementsTxt"))
          << heading("18%", "center", TranslateKey("IntakeTxt")) << heading("17%", "center", TranslateKey("BalanceTxt"))
          << heading("17%", "center", showPercentageDeviation() ? QStringLiteral("%") : TranslateKey("CommentTxt"))
          << HTMLRowEnd();
    bool anyFault = false;
    const QStringList nutrients = RationReportNutrients();
    // Built once from the very list the loop walks, so that index means the same nutrient in both.
    const TShownNutrientValues values(horse, nutrients);
    for (int index = 0; index < nutrients.size(); ++index) {
        bool fault = false;
        lines << nutrientRow(values, index, nutrients[index], fault);
        anyFault = anyFault || fault;
    }
    lines << HTMLFrameTableEnd();
    // One red or yellow row is enough for the explanation of the asterisk. Rows of unknown status
    // carry a question mark and do not call for it.
    if (anyFault)
        lines << QStringLiteral("<font color=\"red\" face=\"Arial\" size=\"2\">") + TranslateKey("RationAsterixTxt")
                + QStringLiteral("</font><br>");
    lines << QStringLiteral("<P CLASS=\"breakhere\">");
    return lines.join(QLatin1Char('\n'));
}

QString ConsultantRationMessageAsHtml(const QString &agentMessage)
{
    if (agentMessage.isEmpty())
        return QString();
    // The advice is stored with "<br>" between its lines; every other mark-up in it is shown as typed.
    QString message = agentMessage.toHtmlEscaped();
    // Escaping has to come first and the line break is then restored from its escaped form.
    // "<b>hay</b><br>oats" thus shows the b tags as text but still breaks before "oats". Only this
    // exact spelling, in upper or lower case, is restored; "<br/>" stays visible as text.
    message.replace(QLatin1String("&lt;br&gt;"), QLatin1String("<br>"), Qt::CaseInsensitive);
    // The two-character line end is replaced before the single one. In the other order the "\n"
    // inside "\r\n" would be taken first and a stray "\r" would remain before each break.
    message.replace(QLatin1String("\r\n"), QLatin1String("<br>")).replace(QLatin1Char('\n'), QLatin1String("<br>"));
    const QStringList lines{HTMLTitleBar(TranslateKey("FeedingAdviceTxt"), QString()),
                            HTMLFrameTableStart() + HTMLHeaderRowStart(),
                            QStringLiteral("<th width=\"100%\" align=\"left\">") + TranslateKey("ConsultantTxt")
                                + QStringLiteral(": ") + ConsultantNameOfRun().toHtmlEscaped()
                                + QStringLiteral("</th>"),
                            HTMLRowEnd(),
                            QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>") + message + QStringLiteral("</td></tr>"),
                            HTMLFrameTableEnd()};
    return lines.join(QLatin1Char('\n'));
}

// The pieces are collected as strings and lists of strings, joined with line ends and encoded once
// at the end. Each piece brings its own table start and end, so whole pieces can be moved without
// breaking the mark-up, as long as the head stays first and pageEnd last.
QByteArray ForplanAsHTML(const THorse &horse, bool)
{
    QStringList lines;
    lines << HTMLHeadText << rationTitle(horse) << QStringLiteral("<br>") << FeedAllocationTableAsHTML(horse)
          << QStringLiteral("<br>") << NutrientAmountsTableAsHtml(horse) << StatusInfoAsHTML(horse, true)
          << QStringLiteral("<br><hr size=\"2\" noshade>") << pageEnd();
    return lines.join(QLatin1Char('\n')).toUtf8();
}

QByteArray ForplanExtendedAsHTML(const THorse &horse, bool)
{
    QStringList lines;
    lines << HTMLHeadText << rationTitle(horse) << QStringLiteral("<br>")
          << HTMLTitleBar(TranslateKey("HorseInfoTxt"), QStringLiteral(" ")) << StatusInfoAsHTML(horse, true);
    // The test also keeps out the line break before the advice, which would otherwise leave a gap
    // when the message is empty.
    if (!horse.AgentMessage.isEmpty())
        lines << QStringLiteral("<br>") << ConsultantRationMessageAsHtml(horse.AgentMessage);
    lines << QStringLiteral("<br>") << FeedAllocationTableAsHTML(horse) << QStringLiteral("<br>")
          << NutrientAmountsTableAsHtml(horse) << QStringLiteral("<br>") << RationIngredientsInfoAsHTML(horse);
    // The meal table is added only for a horse with meal information, and it covers starch and
    // sugar over all feed types.
    if (horse.HasMealInformation())
        lines << QStringLiteral("<br>")
              << NutrientIntakePerMealAsHtml(horse, {QStringLiteral("Starch"), QStringLiteral("Sugar")}, AllFeedTypes,
                                             true, false);
    lines << pageEnd();
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// Uses the grid table instead of the framed one, so both its start and its end differ from
// FeedAllocationTableAsHTML. The cost, the salt advice and the title are left out.
QByteArray RationShortAsHTML(const THorse &horse)
{
    QStringList lines;
    lines << HTMLHeadText << feedTableHeading(HTMLGridTableStart(), "80%", "20%") << feedRows(horse)
          << HTMLGridTableEnd() << HTMLPageEnd();
    return lines.join(QLatin1Char('\n')).toUtf8();
}
