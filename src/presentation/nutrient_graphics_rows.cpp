/*
 * Turns a horse's ration into the rows, legend texts and HTML page that show its nutrients.
 * GraphNutrientsOf comes first: its list feeds the nutrient list, the columns, the contribution
 * rows and the information page. The functions that go through feeds take them in the order of
 * feedOrder, so a feed's place in the legend is also its place in each row's amounts.
 */
#include "presentation/nutrient_graphics_rows.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/ration_reports.h"
#include "horses/shown_nutrient_values.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

namespace {
// A horse without a feed list gives an empty order. The loops over this order therefore do not run
// for it, which is why they can use horse.FeedList() without a check of their own.
std::vector<int> feedOrder(const THorse &horse)
{
    return horse.FeedList() ? horse.FeedList()->TypeSortedFeedIDs() : std::vector<int>{};
}

bool isMix(int feedID)
{
    const TFeed *feed = TFeedList::GetFeed(feedID);
    return feed && feed->FeedType == TFeedType::vitminmix;
}

// A feed that can't be found is shown by its ID, so its amounts still have a label.
QString feedName(int feedID)
{
    const TFeed *feed = TFeedList::GetFeed(feedID);
    return feed ? feed->FeedName : QString::number(feedID);
}
} // namespace

QList<TGraphNutrient> GraphNutrientsOf(const THorse &horse)
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    const QStringList names = RationGraphNutrients();
    // The values are built from names, so the index of a name is also the index of its
    // requirement, supply and status.
    const TShownNutrientValues values(horse, names);
    QList<TGraphNutrient> nutrients;
    for (int index = 0; index < names.size(); ++index) {
        TGraphNutrient nutrient;
        nutrient.Nutrient = names[index];
        nutrient.DisplayName = organizer.GetName(nutrient.Nutrient);
        // A missing requirement becomes 0 and is then treated like a requirement of 0:
        // HasRequirement is false and the coverage is 0. An intake of 30 against a requirement of
        // 40 gives a coverage of 75.
        nutrient.Requirement = values.At(index).Requirement.value_or(0);
        nutrient.HasRequirement = nutrient.Requirement > 0;
        nutrient.Intake = values.At(index).Supply;
        nutrient.Coverage = NutrientCoverage(nutrient.Intake, nutrient.Requirement);
        nutrient.Flag = values.RationStatus(index);
        nutrients << nutrient;
    }
    return nutrients;
}

QString NutrientListText(const TGraphNutrient &nutrient)
{
    QString text = nutrient.DisplayName + QStringLiteral("  ");
    if (nutrient.HasRequirement)
        text += '(' + QString::number(nutrient.Coverage) + QStringLiteral("%)");
    return text;
}

// Also returns 0 for an empty list, where no such row exists.
int FirstRedRow(const QList<TGraphNutrient> &nutrients)
{
    for (int i = 0; i < nutrients.size(); ++i)
        if (nutrients[i].Flag == fcRed)
            return i;
    return 0;
}

QList<TNutrientColumn> NutrientColumnsOf(const QList<TGraphNutrient> &nutrients)
{
    QList<TNutrientColumn> columns;
    for (const TGraphNutrient &nutrient : nutrients)
        columns << TNutrientColumn{nutrient.DisplayName, nutrient.Coverage, nutrient.Flag};
    return columns;
}

QStringList FeedLegendTextsOf(const THorse &horse)
{
    QStringList texts;
    for (int id : feedOrder(horse)) {
        // A feed without info keeps its line, with an amount of 0. Skipping it would shift the
        // later texts against the amounts of ContributionRowsOf.
        const TFeedInfo *info = horse.FeedList()->GetInfo(id);
        const double kilo = info ? info->Kilo() : 0;
        // Padding to six characters lines up the amounts; a longer one is not cut.
        texts << FloatToFixedText(kilo, 15, isMix(id) ? 3 : 1).rightJustified(6) + QStringLiteral(" kg ")
                + feedName(id);
    }
    return texts;
}

QList<TContributionRow> ContributionRowsOf(const THorse &horse, const QList<TGraphNutrient> &nutrients)
{
    const std::vector<int> order = feedOrder(horse);
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    QList<TContributionRow> rows;
    for (const TGraphNutrient &nutrient : nutrients) {
        TContributionRow row;
        row.Name = nutrient.DisplayName;
        row.Flag = nutrient.Flag;
        row.CoverageText = QString::number(nutrient.HasRequirement ? nutrient.Coverage : 0) + '%';
        row.IntakeText = FloatToFixedText(nutrient.Intake, 15, 1) + ' ' + organizer.GetUnit(nutrient.Nutrient);
        // One amount per feed, 0 where there is no info, because the amounts are told apart by
        // position alone.
        for (int id : order) {
            const TFeedInfo *info = horse.FeedList()->GetInfo(id);
            row.FeedAmounts << (info ? info->GetFeedNutrientAmount(id, nutrient.Nutrient) : 0);
        }
        rows << row;
    }
    return rows;
}

QString NutrientInfoHTML(const THorse &horse, const TGraphNutrient &nutrient)
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    const QString unit = organizer.GetUnit(nutrient.Nutrient);
    QString title = nutrient.DisplayName.toHtmlEscaped();
    if (nutrient.HasRequirement)
        title += ' ' + TranslateTextCountryCase(QStringLiteral("RequirementsTxt")) + ": "
            + organizer.NutrientValueString(nutrient.Nutrient, nutrient.Requirement) + ' ' + unit;
    QString html =
        QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><h3>") + title
        + QStringLiteral(
            "</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr><th align=\"left\" colspan=\"2\">")
        + TranslateText(QStringLiteral("NutrientContributionTxt")) + QStringLiteral("</th><th colspan=\"2\">")
        + TranslateText(QStringLiteral("RationContainsTxt")) + ' '
        + organizer.NutrientValueString(nutrient.Nutrient, nutrient.Intake) + ' ' + unit;
    if (nutrient.HasRequirement)
        html += " (" + QString::number(nutrient.Coverage) + "%)";
    html += QStringLiteral("</th></tr>");
    for (int id : feedOrder(horse)) {
        // A feed without info can be left out here, since each table row carries its own feed name
        // and nothing depends on its position.
        const TFeedInfo *info = horse.FeedList()->GetInfo(id);
        if (!info)
            continue;
        const double supply = info->GetFeedNutrientAmount(id, nutrient.Nutrient);
        // Mixes are given in whole grams, as their amounts are small: 0.05 kg shows as 50 g, while
        // other feeds show kilograms with two decimals.
        const QString amount = isMix(id) ? FloatToFixedText(info->Kilo() * 1000, 15, 0) + " g"
                                         : FloatToFixedText(info->Kilo(), 15, 2) + " kg";
        html += "<tr bgcolor=#FFFFFF><td>" + feedName(id).toHtmlEscaped() + "</td><td align=\"center\">" + amount
            + "</td><td align=\"center\">" + organizer.NutrientValueString(nutrient.Nutrient, supply) + ' ' + unit
            + "</td>";
        // The feed's share of the intake, not of the requirement: 5 out of an intake of 20 is 25
        // %. With an intake of 0 the cell is left out, which avoids a division by zero.
        if (nutrient.Intake != 0)
            html += "<td align=\"center\">" + QString::number(qRound(supply * 100 / nutrient.Intake)) + " %</td>";
        html += "</tr>";
    }
    return html + QStringLiteral("</table></body></html>");
}
