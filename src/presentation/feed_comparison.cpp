/*
 * Builds the HTML page that compares feeds on nutrients and keeps the ticks from which its
 * nutrients can be chosen. FeedComparisonHtml turns the display names into global names, has the
 * order of the feeds worked out as positions in Feeds, and passes both to one of two table
 * builders. The feeds themselves are never moved; each table reaches them through those positions.
 * The tick class works separately and hands out display names, the form in which a request takes
 * its nutrients.
 */
#include "presentation/feed_comparison.h"

#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/nutrition_context.h"

#include <algorithm>
#include <numeric>

namespace {
const QString ComparisonCell = QStringLiteral("<td align=\"center\">");
const QString ComparisonOrderCell = QStringLiteral("<td bgcolor=\"#4FFFFF\" align=\"center\">");
const QString ComparisonCellEnd = QStringLiteral("</td>");

// The bare number for sorting. ComparedValueText chooses its basis by the same flag, so an ordered
// table is sorted on the basis it shows.
double ComparedValue(const TFeed &feed, const QString &nutrient, bool perKgDM)
{
    return perKgDM ? feed.GetNutrientDMValue(nutrient) : feed.GetNutrientValue(nutrient);
}

// The value text and the unit of the nutrient (a global name).
QString ComparedValueText(const TFeed &feed, const QString &nutrient, bool perKgDM)
{
    const QString value = perKgDM ? feed.GetNutrientDMValueText(nutrient) : feed.GetNutrientValueText(nutrient);
    return value + QLatin1Char(' ') + Nutrition().NutrientOrganizer.GetUnit(nutrient);
}

QString ComparedDryMatter(const TFeed &feed)
{
    return FloatToFixedText(feed.DryMatter, 15, 1);
}

QString ComparisonTitle(bool perKgDM)
{
    return TranslateKey("FeedAnalysisTxt") + QLatin1Char(' ') + TranslateKey(perKgDM ? "PerKgDMTxt" : "PerKgFeedTxt")
        + QStringLiteral("<br>");
}

// The headings come from request.Nutrients and the cells from globalNames, so the two lists must
// run in parallel: same length, same order.
QString FeedsInRowsTable(const TFeedComparisonRequest &request, const std::vector<int> &order,
                         const QStringList &globalNames)
{
    QString html = QStringLiteral("<tr bgcolor=\"#CCFFCC\" align=\"center\"><td align=\"left\">")
        + UpperCaseFirstLetter(TranslateKey("FeedTxt")).toHtmlEscaped() + QStringLiteral("</td> <td>")
        + TranslateKey("DryMatterShortTxt").toHtmlEscaped() + QStringLiteral(" %</td>  ");
    for (const QString &name : request.Nutrients)
        html += ComparisonCell + name.toHtmlEscaped() + ComparisonCellEnd;
    html += QStringLiteral("</tr>");
    for (int index : order) {
        const TFeed &feed = *request.Feeds[std::size_t(index)];
        html += QStringLiteral("<tr bgcolor=\"#FFFFFF\" align=\"left\"><td>") + feed.FeedName.toHtmlEscaped()
            + ComparisonCellEnd + ComparisonCell + ComparedDryMatter(feed) + ComparisonCellEnd;
        for (const QString &nutrient : globalNames) {
            // OrderNutrient is a global name and is therefore matched against globalNames, not the
            // headings. The test for empty keeps a nutrient without a global name from being
            // coloured when no order was asked for.
            const bool orders = !request.OrderNutrient.isEmpty() && nutrient == request.OrderNutrient;
            html += (orders ? ComparisonOrderCell : ComparisonCell)
                + ComparedValueText(feed, nutrient, request.PerKgDM).toHtmlEscaped() + ComparisonCellEnd;
        }
        html += QStringLiteral("</tr>");
    }
    return html;
}

QString NutrientsInRowsTable(const TFeedComparisonRequest &request, const std::vector<int> &order,
                             const QStringList &globalNames)
{
    QString html = QStringLiteral("<tr bgcolor=\"#CCFFCC\" align=\"center\"><td align=\"left\">")
        + UpperCaseFirstLetter(TranslateKey("NutrientTxt")).toHtmlEscaped() + QStringLiteral("</td> ");
    // The name row, the dry matter row and each nutrient row walk the same order, which keeps a
    // feed in one column all the way down.
    for (int index : order)
        html += ComparisonCell + request.Feeds[std::size_t(index)]->FeedName.toHtmlEscaped() + ComparisonCellEnd;
    html += QStringLiteral("</tr><tr bgcolor=\"#FFFFFF\" align=\"center\"><td align=\"left\">")
        + TranslateKey("DryMatterTxt").toHtmlEscaped() + QStringLiteral(" %</td>");
    for (int index : order)
        html += ComparisonCell + ComparedDryMatter(*request.Feeds[std::size_t(index)]) + ComparisonCellEnd;
    html += QStringLiteral("</tr>");
    // The row number indexes both lists: the display name labels the row, the global name at the
    // same place fetches its values.
    for (int row = 0; row < request.Nutrients.size(); ++row) {
        html += QStringLiteral("<tr bgcolor=\"#FFFFFF\" align=\"center\"><td align=\"left\">")
            + request.Nutrients[row].toHtmlEscaped() + ComparisonCellEnd;
        for (int index : order)
            html += ComparisonCell
                + ComparedValueText(*request.Feeds[std::size_t(index)], globalNames[row], request.PerKgDM)
                      .toHtmlEscaped()
                + ComparisonCellEnd;
        html += QStringLiteral("</tr>");
    }
    return html;
}
} // namespace

QString FeedComparisonPageHead()
{
    // The shared head's style comment lacks its "!"; without it the style sheet is not a comment.
    QString head = HTMLPageHead();
    // The marker is replaced only where it stands between two carriage returns, so a head that
    // already has the full "<!--" passes through unchanged.
    head.replace(QStringLiteral("\r<--\r"), QStringLiteral("\r<!--\r"));
    return head;
}

std::vector<int> FeedComparisonOrder(const TFeedComparisonRequest &request)
{
    std::vector<int> order(request.Feeds.size());
    std::iota(order.begin(), order.end(), 0);
    // Without an ordering nutrient the names decide, ignoring case; the stable sort leaves names
    // that differ only in case in tree order.
    if (request.OrderNutrient.isEmpty()) {
        std::stable_sort(order.begin(), order.end(), [&request](int a, int b) {
            return request.Feeds[std::size_t(a)]->FeedName.compare(request.Feeds[std::size_t(b)]->FeedName,
                                                                   Qt::CaseInsensitive)
                < 0;
        });
        return order;
    }
    // Highest first; equal values in reverse tree order.
    std::reverse(order.begin(), order.end());
    // Values are read once per feed and stored by position in Feeds, not by rank, because the sort
    // compares positions. With values 5, 9, 5 the reversed start 2, 1, 0 ends as 1, 2, 0.
    std::vector<double> values(request.Feeds.size());
    for (std::size_t index = 0; index < request.Feeds.size(); ++index)
        values[index] = ComparedValue(*request.Feeds[index], request.OrderNutrient, request.PerKgDM);
    std::stable_sort(order.begin(), order.end(),
                     [&values](int a, int b) { return values[std::size_t(a)] > values[std::size_t(b)]; });
    return order;
}

QString FeedComparisonHtml(const TFeedComparisonRequest &request)
{
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    QStringList globalNames;
    for (const QString &name : request.Nutrients)
        globalNames << organizer.GetGlobalNutrientName(name);
    const std::vector<int> order = FeedComparisonOrder(request);
    // An ordering nutrient overrules the requested layout, since only the table with feeds in rows
    // can mark the ordering column.
    const bool nutrientsInRows =
        request.OrderNutrient.isEmpty() && request.Layout == TComparisonLayout::NutrientsInRows;
    return FeedComparisonPageHead() + ComparisonTitle(request.PerKgDM) + HTMLFrameTableStart()
        + (nutrientsInRows ? NutrientsInRowsTable(request, order, globalNames)
                           : FeedsInRowsTable(request, order, globalNames))
        + HTMLFrameTableEnd() + HTMLPageEnd();
}

TNutrientTicks::TNutrientTicks(const TNutrientOrganizer &organizer)
{
    const TNutrientSchema &schema = organizer.NutrientSchemas.GetNutrientSchema(QStringLiteral("GroupedNutrients"));
    const struct
    {
        const char *caption;
        std::vector<const char *> groups;
    } nodes[] = {
        {"CompositionTxt", {"EnergyProtein", "Constituents"}},
        {"MineralsTxt", {"Macrominerals", "Microminerals"}},
        {"VitaminsTxt", {"Vitamins"}},
    };
    for (const auto &node : nodes) {
        Group group;
        group.Caption = TranslateKey(node.caption).toUpper();
        for (const char *name : node.groups) {
            QStringList nutrients;
            // A group the schema lacks adds nothing, but its node is still made, so group
            // positions 0 to 2 keep their meaning.
            if (const TNutrientGroup *schemaGroup = schema.GetGroup(QString::fromLatin1(name)))
                schemaGroup->GetNutrientSequence(nutrients);
            for (const QString &nutrient : nutrients) {
                if (!nutrient.isEmpty())
                    group.Nutrients << organizer.GetName(nutrient);
            }
        }
        // Sized only after all schema groups of the node are gathered: one tick per nutrient, at
        // the same index. ClickNutrient and SelectedNutrients depend on that match.
        group.NutrientTicked.assign(std::size_t(group.Nutrients.size()), false);
        m_groups.push_back(std::move(group));
    }
}

// The group's own flag decides, not its nutrients: with the flag off and a few nutrients ticked
// singly, the click ticks them all. A position out of range throws through at().
void TNutrientTicks::ClickGroup(int group)
{
    Group &node = m_groups.at(std::size_t(group));
    node.Ticked = !node.Ticked;
    std::fill(node.NutrientTicked.begin(), node.NutrientTicked.end(), node.Ticked);
}

// The group's flag stays as it was. After a group is ticked and one nutrient cleared, the next
// click on the group clears the rest.
void TNutrientTicks::ClickNutrient(int group, int nutrient)
{
    std::vector<bool> &ticks = m_groups.at(std::size_t(group)).NutrientTicked;
    ticks.at(std::size_t(nutrient)) = !ticks.at(std::size_t(nutrient));
}

// The group flag counts by itself, so a ticked group without nutrients, or with all of them
// cleared singly, still makes this true.
bool TNutrientTicks::AnyTicked() const
{
    return std::any_of(m_groups.begin(), m_groups.end(), [](const Group &group) {
        return group.Ticked
            || std::find(group.NutrientTicked.begin(), group.NutrientTicked.end(), true) != group.NutrientTicked.end();
    });
}

void TNutrientTicks::ToggleAll()
{
    // Settled before the loop, because the loop changes the very ticks AnyTicked looks at.
    const bool tick = !AnyTicked();
    for (Group &group : m_groups) {
        group.Ticked = tick;
        std::fill(group.NutrientTicked.begin(), group.NutrientTicked.end(), tick);
    }
}

// Only the ticks of the nutrients count here; a group's flag selects nothing by itself.
QStringList TNutrientTicks::SelectedNutrients() const
{
    QStringList selected;
    for (const Group &group : m_groups) {
        for (int index = 0; index < group.Nutrients.size(); ++index) {
            if (group.NutrientTicked[std::size_t(index)])
                selected << group.Nutrients[index];
        }
    }
    return selected;
}
