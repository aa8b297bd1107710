#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <vector>

class QFontMetrics;
class QPagedPaintDevice;
class THorseGroup;
class THorseGroupActivity;

// The horse-group reports as tables of texts: what a group eats and costs over one activity or
// over all its activities. Amounts are kilograms per day from the feed list of each activity's
// horse; costs are kilograms times that list's price per kilogram. Only feeds the merged
// collection holds and that are fed (more than 0 kg a day) make rows.

// A report: rows of a caption and one text per further column.
struct TGroupReportTable
{
    int ColumnCount = 0;
    std::vector<QStringList> Rows; // every row has ColumnCount texts, the caption first
};

// The money of the reports: the currency symbol and the number of decimals of prices.
struct TGroupReportMoney
{
    QString Currency;
    int Decimals = 2;
};
// The active country's.
TGroupReportMoney ActiveGroupReportMoney();

// Eight columns: per feed its price, cost per horse and day, per day for the group, for the whole
// activity, and the kilograms per horse and day, per day for the group and for the activity; then
// a blank row and the totals.
TGroupReportTable ActivityReportTable(const THorseGroupActivity &activity, const TGroupReportMoney &money);
// Five columns: per activity its dates, its horses and days and its feed rows; then the feed
// summary of the whole group, every feed once.
TGroupReportTable GroupReportTable(const THorseGroup &group, const TGroupReportMoney &money);

// "<group>,  <activity> <start> - <end>"
QString ActivityReportTitle(const THorseGroup &group, const THorseGroupActivity &activity);
// "<activity>. <start> - <end>"
QString ActivityReportLabel(const THorseGroupActivity &activity);
// "Horse group: <group>"
QString GroupReportHeader(const THorseGroup &group);
// "Horse group: <group>, <start> - <end>"
QString GroupReportLabel(const THorseGroup &group);
// "<group>, <start> - <end>"
QString GroupReportPrintTitle(const THorseGroup &group);

// The report as an HTML page (UTF-8 head, texts escaped), one line per element; a run of rows
// whose cells are all empty is written once.
QStringList ListViewToHTML(const TGroupReportTable &table, const QString &title);

// The widths of the list's columns: each as wide as its widest text and a margin; what the list
// has over is shared among the figure columns, so that together they fill it.
std::vector<int> GroupReportColumnWidths(const TGroupReportTable &table, const QFontMetrics &metrics, int listWidth);

// Draws the report on the device in landscape: the title, then one line per row, the texts of each
// column right-aligned; as many pages as the rows need. Fails with "Printer failed" and why.
OperationResult PrintListView(QPagedPaintDevice &device, const TGroupReportTable &table, const QString &title);
