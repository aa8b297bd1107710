#pragma once

#include "foundation/vandrel_date.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

class THorse;

// The requirement test of the horse window: the daily requirement of one nutrient under every
// loaded requirement system, over a grid of values of one variable of the horse. It computes on a
// copy of the horse, so the horse, its body-weight log, the user's requirement setup and the
// requirement catalogue are left exactly as they were.

// The variable of a test, in the order of the page's choices.
enum class TRequirementTestType {
    rtestmaintenanceBW, // body weight, kg
    rtestTraining,      // exercise level, as a multiple of maintenance
    rtestYoung,         // age of a young horse, days
    rtestPregnant,      // days since mating
    rtestLactating,     // days since foaling
    rTestSex,           // body weight of a stallion, then of a mare
    rtestBloodtype      // body weight of a cold, a warm and a full blood
};

// The grid of the test's variable.
std::vector<double> RequirementTestGrid(TRequirementTestType type);
// The table's column captions: "System", then one per grid value ("1.25 * M", "3. months",
// "2. month", "500 kg"). A lactation column is named after the month its days fall in, so the
// column of 300 days reads "10. month".
QStringList RequirementTestColumns(TRequirementTestType type);

// One row of the result table: a system's name and its cells, or a group caption alone (the sex
// and blood-type tests) without cells.
struct TRequirementTestRow
{
    QString Caption;
    QStringList Cells;
};

// One curve of the chart.
struct TRequirementTestCurve
{
    QString Legend; // the system's name
    QColor Colour;
    std::vector<QPointF> Points;
    bool InLegend = true; // only a system's first curve is listed in the legend
};

struct TRequirementTestResult
{
    QString ReportedNutrient;
    QStringList Info; // the two lines about the test
    QStringList Columns;
    std::vector<TRequirementTestRow> Rows;
    std::vector<TRequirementTestCurve> Curves;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    QString XTitle, YTitle;
};

// The colour of the curve at the index: red, blue, green, grey, yellow, then the same five darker.
QColor RequirementTestCurveColour(int index);

// Runs the test for the nutrient (global name). "Lysine" is 5.5 everywhere; energy and protein are
// converted into the user's outputs; any other nutrient uses the system's equation for the category,
// else the NRC2007 one. A value that cannot be computed shows "--" and is drawn at 0; a system
// without a requirement is left out.
TRequirementTestResult RunRequirementTest(const THorse &horse, TRequirementTestType type, const QString &nutrient);

// The energy requirement of the horse as it is under every loaded system, in the system's own
// energy and in the user's energy output: one entry of three lines per system.
QString RequirementEnergyListing(const THorse &horse);
