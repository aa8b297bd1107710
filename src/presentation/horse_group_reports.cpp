/*
 * Turns the feeding of horse groups into tables of ready texts and puts such a table out as HTML,
 * as list column widths or on paper. Both table builders draw the feed rows of an activity from
 * the same filter, so they show the same feeds in the same order. Amounts start per horse and day
 * and are then multiplied by horses and days. The output functions take their content from the
 * table and title alone, so they serve either report. Blank rows hold empty texts while short rows
 * are filled with single blanks, a difference the HTML output relies on.
 */
#include "presentation/horse_group_reports.h"

#include "foundation/countries.h"
#include "foundation/html_fragments.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/horse.h"
#include "horses/horse_groups.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <map>

namespace {

// One fed line of an activity's feed list.
struct GroupReportFeedLine
{
    int ID = 0;
    QString Name;
    double Kilo = 0;
    double Price = 0;
};

// The lines of the feed list that the reports show, in the order windows show a list's feeds.
std::vector<GroupReportFeedLine> GroupReportFedLines(const TFeedList &feeds)
{
    QStringList ids;
    feeds.GetFeedIDsTypeSortedAsStringList(ids);
    std::vector<GroupReportFeedLine> lines;
    for (const QString &text : ids) {
        const int id = text.toInt();
        const TFeed *feed = TFeedList::GetFeed(id);
        const TFeedInfo *info = feeds.GetInfo(id);
        // A line is left out when its id has no feed, when the list has no entry for it, or when
        // nothing of it is fed.
        if (feed && info && info->Kilo() > 0)
            lines.push_back({id, feed->FeedName, info->Kilo(), info->Price()});
    }
    return lines;
}

// Null when the activity has no horse, so callers test the answer before reading from the list.
const TFeedList *GroupReportFeeds(const THorseGroupActivity &activity)
{
    return activity.ActivityHorse ? activity.ActivityHorse->FeedList() : nullptr;
}

// The row filled up with one blank per missing column.
void AddGroupReportRow(TGroupReportTable &table, QStringList row)
{
    // The filler is a blank, not an empty text: GroupReportRowEmpty then takes a row with only a
    // caption as filled, and ListViewToHTML does not drop it as a repeated blank row.
    while (row.size() < table.ColumnCount)
        row << QStringLiteral(" ");
    table.Rows.push_back(row);
}

void AddGroupReportBlankRow(TGroupReportTable &table)
{
    // One empty text per column, which is what makes the row count as empty.
    table.Rows.push_back(QStringList(QList<QString>(table.ColumnCount)));
}

QString GroupReportFixed(double value, int precision, int decimals)
{
    return FloatToFixedText(value, precision, decimals);
}

QString GroupReportActivityPeriod(const THorseGroupActivity &activity)
{
    return ShortDateText(activity.StartDate) + QStringLiteral(" - ") + ShortDateText(activity.EndDate());
}

bool GroupReportRowEmpty(const QStringList &row)
{
    // The caption is not looked at. The row must hold at least that caption, because the search
    // starts one past the beginning.
    return std::all_of(row.begin() + 1, row.end(), [](const QString &cell) { return cell.isEmpty(); });
}

} // namespace

TGroupReportMoney ActiveGroupReportMoney()
{
    return {UserCurrencySymbol(), PriceDecimals(TPreferences::ActiveCountry())};
}

TGroupReportTable ActivityReportTable(const THorseGroupActivity &activity, const TGroupReportMoney &money)
{
    TGroupReportTable table{8, {}};
    const QString &c = money.Currency;
    const int d = money.Decimals;
    const QString group = QStringLiteral(" [Group]");
    table.Rows.push_back(
        {TranslateKey("FeedTxt"), c + QStringLiteral("/kg"), c + QLatin1Char('/') + TranslateKey("HorseTxt"),
         c + QLatin1Char('/') + TranslateKey("DayTxt") + group, c + QLatin1Char(' ') + TranslateKey("TotalTxt"),
         TranslateKey("KgPerDayTxt") + QStringLiteral(" [") + TranslateKey("HorseTxt") + QLatin1Char(']'),
         TranslateKey("KgPerDayTxt") + group, QStringLiteral("kg ") + TranslateKey("TotalTxt")});
    const double n = activity.HorseCount;
    const double days = activity.Duration;
    const TFeedList *feeds = GroupReportFeeds(activity);
    // Without a feed list the report ends after the headings and one blank row, with no totals.
    if (!feeds) {
        AddGroupReportBlankRow(table);
        return table;
    }
    for (const GroupReportFeedLine &line : GroupReportFedLines(*feeds)) {
        const double cost = line.Kilo * line.Price;
        // With 2 kg at 0.50 per kg, 4 horses and 30 days, the cost is 1.00 per horse and day, 4
        // per day for the group and 120 in all; the kilograms are 2, 8 and 240.
        table.Rows.push_back({line.Name, GroupReportFixed(line.Price, 5, d), GroupReportFixed(cost, 5, d),
                              GroupReportFixed(cost * n, 4, 0), GroupReportFixed(cost * n * days, 5, d),
                              GroupReportFixed(line.Kilo, 6, 3), GroupReportFixed(n * line.Kilo, 6, 2),
                              GroupReportFixed(n * line.Kilo * days, 7, 0)});
    }
    AddGroupReportBlankRow(table);
    // The totals come from the feed list itself and are not added up from the rows, so the
    // rounding of the row texts does not enter them.
    const double price = feeds->RationPrice();
    const double kilo = feeds->TotalKiloFeed();
    table.Rows.push_back({TranslateKey("TotalTxt"), QStringLiteral(" "), GroupReportFixed(price, 5, 3),
                          GroupReportFixed(price * n, 5, 0), GroupReportFixed(price * n * days, 5, 0),
                          GroupReportFixed(kilo, 5, 2), GroupReportFixed(kilo * n, 6, 1),
                          GroupReportFixed(kilo * n * days, 6, 0)});
    return table;
}

TGroupReportTable GroupReportTable(const THorseGroup &group, const TGroupReportMoney &money)
{
    TGroupReportTable table{5, {}};
    const QString &c = money.Currency;
    const int d = money.Decimals;
    const QString groupMark = QStringLiteral(" [Group]");
    // Every feed fed in some activity: its kilograms and cost over the whole group.
    TFeedList fedFeeds;
    // Keyed by feed id: first is kilograms, second is cost, both over all horses and days. A feed
    // met for the first time starts at 0 and 0.
    std::map<int, std::pair<double, double>> totals;
    for (const auto &activity : group.Activities()) {
        const double n = activity->HorseCount;
        const double days = activity->Duration;
        AddGroupReportRow(table, {activity->ActivityName + QLatin1Char(' ') + GroupReportActivityPeriod(*activity)});
        AddGroupReportRow(table,
                          {QString::number(activity->HorseCount) + QLatin1Char(' ') + TranslateKey("HorsesTxt")
                           + QStringLiteral(", ") + QString::number(activity->Duration) + QLatin1Char(' ')
                           + TranslateKey("DaysTxt")});
        AddGroupReportRow(table,
                          {TranslateKey("FeedTxt"), c + QStringLiteral("/kg"),
                           c + QLatin1Char('/') + TranslateKey("PeriodTxt") + groupMark,
                           TranslateKey("KgPerDayTxt") + groupMark,
                           QStringLiteral("kg/") + TranslateKey("PeriodTxt") + groupMark});
        if (const TFeedList *feeds = GroupReportFeeds(*activity)) {
            for (const GroupReportFeedLine &line : GroupReportFedLines(*feeds)) {
                const double cost = line.Kilo * line.Price;
                AddGroupReportRow(table,
                                  {line.Name, GroupReportFixed(line.Price, 5, d),
                                   GroupReportFixed(cost * n * days, 5, d), GroupReportFixed(n * line.Kilo, 6, 2),
                                   GroupReportFixed(n * line.Kilo * days, 7, 0)});
            }
            // Sums the unrounded numbers, not the row texts. A feed given at 2 kg to 4 horses for
            // 30 days and at 3 kg to 2 horses for 10 days comes to 240 + 60 = 300 kg.
            for (const auto &[id, info] : feeds->Lines())
                if (info.Kilo() > 0) {
                    // The entry is left blank because only the id matters: this list serves to put
                    // the ids in display order for the summary, while the amounts are kept in
                    // totals.
                    fedFeeds.Add(id, TFeedInfo());
                    totals[id].first += n * info.Kilo() * days;
                    totals[id].second += info.FeedCostForAllocation() * n * days;
                }
        }
        AddGroupReportBlankRow(table);
        AddGroupReportBlankRow(table);
    }
    // After an activity this is the third blank row running, of which the HTML output writes one.
    AddGroupReportBlankRow(table);
    AddGroupReportRow(table,
                      {TranslateKey("FeedSummaryTxt") + QStringLiteral(": ") + group.GroupName,
                       TranslateKey("FeedTxt") + QStringLiteral(", ") + TranslateKeyLowerFirst("TotalTxt"),
                       TranslateKey("CostTxt") + QStringLiteral(", ") + TranslateKeyLowerFirst("TotalTxt")});
    // One decimal fewer than prices have, but never fewer than none.
    const int costDecimals = std::max(0, d - 1);
    QStringList ids;
    fedFeeds.GetFeedIDsTypeSortedAsStringList(ids);
    for (const QString &text : ids) {
        const int id = text.toInt();
        const TFeed *feed = TFeedList::GetFeed(id);
        // An id without a feed has no name to show, so its sums get no summary row.
        if (!feed)
            continue;
        AddGroupReportRow(table,
                          {feed->FeedName, GroupReportFixed(totals[id].first, 7, 0) + QStringLiteral(" kg"),
                           GroupReportFixed(totals[id].second, 5, costDecimals) + QLatin1Char(' ') + c});
    }
    return table;
}

QString ActivityReportTitle(const THorseGroup &group, const THorseGroupActivity &activity)
{
    return group.GroupName + QStringLiteral(",  ") + activity.ActivityName + QLatin1Char(' ')
        + GroupReportActivityPeriod(activity);
}

QString ActivityReportLabel(const THorseGroupActivity &activity)
{
    return activity.ActivityName + QStringLiteral(". ") + GroupReportActivityPeriod(activity);
}

QString GroupReportHeader(const THorseGroup &group)
{
    return TranslateKey("HorseGroupTxt") + QStringLiteral(": ") + group.GroupName;
}

QString GroupReportPrintTitle(const THorseGroup &group)
{
    return group.GroupName + QStringLiteral(", ") + ShortDateText(group.StartDate()) + QStringLiteral(" - ")
        + ShortDateText(group.EndDate());
}

QString GroupReportLabel(const THorseGroup &group)
{
    return TranslateKey("HorseGroupTxt") + QStringLiteral(": ") + GroupReportPrintTitle(group);
}

QStringList ListViewToHTML(const TGroupReportTable &table, const QString &title)
{
    QStringList lines{HTMLPageHead(), HTMLTitleBar(title.toHtmlEscaped(), QString()), HTMLFrameTableStart(),
                      HTMLHeaderRowStart()};
    // The column captions are empty: the first row of every block carries the headings.
    QString heading = QStringLiteral("<th width=\"25%\" colspan=\"1\" align=\"left\"></th>");
    // The caption column has 25%, and the others share 75% in whole numbers: 75 / 7 = 10% each for
    // eight columns, 75 / 4 = 18% for five. The lower bound of 1 keeps a table of one column from
    // dividing by zero.
    const QString width = QString::number(75 / std::max(1, table.ColumnCount - 1)) + QLatin1Char('%');
    for (int column = 1; column < table.ColumnCount; ++column)
        heading += QStringLiteral("<th width=\"") + width + QStringLiteral("\" colspan=\"1\" align=\"center\"></th>");
    lines << heading << HTMLRowEnd();
    bool lastEmpty = false;
    for (const QStringList &row : table.Rows) {
        const bool empty = GroupReportRowEmpty(row);
        if (empty && lastEmpty)
            continue;
        lastEmpty = empty;
        QString cells = QStringLiteral("<td align=\"left\">") + row.value(0).toHtmlEscaped() + QStringLiteral("</td>");
        // Counts to ColumnCount and not to the row's own length; value() answers an empty text
        // past the end, so a short row still gets all its cells.
        for (int column = 1; column < table.ColumnCount; ++column)
            cells += QStringLiteral("<td align=\"center\">")
                + (empty ? QStringLiteral("&nbsp;") : row.value(column).toHtmlEscaped()) + QStringLiteral("</td>");
        lines << QStringLiteral("<tr bgcolor=#FFFFFF>") << cells + QStringLiteral("</tr>");
    }
    lines << HTMLFrameTableEnd() << QStringLiteral("</body></html>");
    return lines;
}

std::vector<int> GroupReportColumnWidths(const TGroupReportTable &table, const QFontMetrics &metrics, int listWidth)
{
    // Room for the cell's margins on either side of the text.
    const int padding = 12;
    std::vector<int> widths(std::max(table.ColumnCount, 0), 0);
    for (const QStringList &row : table.Rows)
        for (int column = 0; column < int(widths.size()); ++column)
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(row.value(column)));
    int used = 0;
    // The right-hand assignment runs first: the width gets its padding, and the padded width is
    // then added to used.
    for (int &width : widths)
        used += width += padding;
    // What the list has over goes to the figure columns, the first of them taking the remainder.
    const int figureColumns = int(widths.size()) - 1;
    const int over = listWidth - used;
    // With padded widths 112, 52 and 52 in a list of 301, 85 is over: each of the two figure
    // columns gets 42 and the first also the odd 1, giving 112 + 95 + 94 = 301. A list that is too
    // narrow leaves the widths as they are, and a table without figure columns has nothing to
    // share among.
    if (figureColumns > 0 && over > 0) {
        for (int column = 1; column < int(widths.size()); ++column)
            widths[column] += over / figureColumns;
        widths[1] += over % figureColumns;
    }
    return widths;
}

OperationResult PrintListView(QPagedPaintDevice &device, const TGroupReportTable &table, const QString &title)
{
    // Set before the painter begins, so that the first page already has this orientation.
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        return OperationResult::failure(TranslateKey("PrinterFailedPrinterCouldNotBeStartedTxt"));
    // Measures the font the painter has at the moment of the call, so call it only after setFont.
    // A font height of 20 gives 20 + 6 = 26.
    const auto lineHeight = [&painter] {
        const int height = painter.fontMetrics().height();
        return height + qRound(height * 0.3);
    };
    QFont font(QStringLiteral("Arial"), 14, QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const int titleLine = lineHeight();
    painter.drawText(0, titleLine, title);
    font.setPointSize(8);
    font.setBold(false);
    painter.setFont(font);
    // Taken after the change to 8 points, because the gap, the column widths and the placing of
    // the rows must be measured in the font the rows are drawn with.
    const QFontMetrics metrics = painter.fontMetrics();
    const int gap = metrics.horizontalAdvance(QStringLiteral("HH"));
    const int rowLine = lineHeight();
    // 500 of the original's 600-dpi printer units: the rows start below the title's block.
    const int rowsTop = 500 * device.logicalDpiY() / 600 + rowLine;
    std::vector<int> widths(std::max(1, table.ColumnCount), 0);
    for (const QStringList &row : table.Rows)
        for (int column = 0; column < table.ColumnCount; ++column)
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(row.value(column)));
    // Figure texts are right-aligned, so the added gap lies to their left and keeps them off the
    // column before.
    for (int column = 1; column < table.ColumnCount; ++column)
        widths[column] += gap;
    // Positions are in device units, and y is the baseline of a row, not its top.
    const int pageHeight = painter.viewport().height();
    int y = rowsTop;
    for (const QStringList &row : table.Rows) {
        // The baseline must stay a third of a line above the page's lower edge, to leave room for
        // descenders. The second condition starts a new page only when that would place the row
        // higher than it is now.
        if (y > pageHeight - rowLine / 3 && y > titleLine + rowLine) {
            if (!device.newPage())
                return OperationResult::failure(TranslateKey("PrinterFailedNewPageCouldNotBeStartedTxt"));
            // Later pages do not repeat the title, so their rows begin one line below where its
            // baseline was on the first.
            y = titleLine + rowLine;
        }
        painter.drawText(0, y, row.value(0));
        int left = widths[0] + gap;
        for (int column = 1; column < table.ColumnCount; ++column) {
            // The rectangle begins one ascent above the baseline, so the top-aligned figures stand
            // on the same baseline as the caption, which is drawn at y directly.
            painter.drawText(QRect(left, y - metrics.ascent(), widths[column], rowLine), Qt::AlignRight | Qt::AlignTop,
                             row.value(column));
            left += widths[column];
        }
        y += rowLine;
    }
    // Ended by hand because the painter's destructor would end the document too, but could not
    // report a failure.
    if (!painter.end())
        return OperationResult::failure(TranslateKey("PrinterFailedDocumentCouldNotBeEndedTxt"));
    return OperationResult::success();
}
