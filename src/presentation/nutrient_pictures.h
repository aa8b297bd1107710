#pragma once

#include "foundation/nutrient_flag.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

// The two pictures of the nutrient-graphics page, drawn from plain rows so that they can be checked
// without a horse: the columns picture (coverage bars, linear to 100 %, logarithmic to 1000 %) and
// the contribution picture (each nutrient's intake split into the shares of the feeds).
namespace NutrientPictures {
const QColor Red(0xFF, 0x00, 0x00);
const QColor Green(0x00, 0x80, 0x00);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Axis(0x00, 0x00, 0xFF);
constexpr int ContributionBarLength = 300;
constexpr int ColumnsLinearEnd = 200; // pixels from 0 % to 100 %
constexpr int NoSupplyStub = 4;       // the shortest bar of a nutrient below its requirement
// The font both pictures are drawn in.
QFont Font();
// The colour of a status; an unknown status is grey.
QColor FlagColour(TFlag flag);
// The colour of the feed at a position of the feed-type order.
QColor FeedColour(int position);
} // namespace NutrientPictures

// Intake in percent of the requirement, rounded; 0 when the requirement is 0 or less.
int NutrientCoverage(double intake, double requirement);
// The x where a coverage bar that starts at x0 ends: 2 pixels per percent below 100 %, then
// 200 pixels per decade; coverages above 1000 % end at the 1000 % mark.
int NutrientColumnEnd(int coverage, int x0);

struct TNutrientColumn
{
    QString Name;
    int Coverage = 0;
    TFlag Flag = fcUnknown;
};

// Where the columns picture puts its parts.
struct TNutrientColumnsLayout
{
    int NameWidth = 0;  // L
    int TextHeight = 0; // h
    int X0 = 0;         // 0 %
    int X100 = 0;       // 100 %
    int LegendTextY = 30;
    int LegendBoxY = 45;
    int AxisY = 0;     // the scale line
    int FirstRowY = 0; // top of the first bar
    int RowStep = 0;   // 1.2 h
};
TNutrientColumnsLayout NutrientColumnsLayout(const QStringList &names);
// Draws the columns picture onto a white image: the title, the three legend texts with their boxes,
// the scale and one bar per row.
void DrawNutrientColumns(QImage &image, const QString &title, const QStringList &legendTexts,
                         const QList<TNutrientColumn> &rows);

struct TContributionRow
{
    QString Name;
    TFlag Flag = fcUnknown;
    QString CoverageText;      // "0%" when the requirement is 0
    QString IntakeText;        // the intake with 1 decimal and its unit
    QList<double> FeedAmounts; // the supply of each feed, in feed-type order
};

// The boxes of the feed legend: entries left to right from y = 20, wrapping 1.3 text heights lower
// when the next one would pass the width minus 20. Each rectangle covers box and text.
QList<QRect> FeedLegendRects(const QStringList &legendTexts, int width, const QFont &font);
// The segments of a stacked bar from x over length pixels, one per feed (empty for a feed with no
// share); no segments when the total is 0 or less.
QList<QPair<int, int>> ContributionSegments(const QList<double> &amounts, int x, int length);
// The start of the bars: the widest name + 15.
int ContributionBarStart(const QStringList &names);
// The y of the first nutrient row below the legend.
int ContributionFirstRowY(const QStringList &legendTexts, int width);
void DrawNutrientContributions(QImage &image, const QString &title, const QStringList &legendTexts,
                               const QList<TContributionRow> &rows);
