#pragma once

#include "foundation/vandrel_date.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class THorse;

// The body-weight page's rules: the weight a new log entry gets, the chest-girth estimate and its
// calculator, the maintenance-energy track bar, and what the growth graph shows.

// A chest girth the estimate takes, in cm.
inline constexpr int MinChestGirth = 64;
inline constexpr int MaxChestGirth = 360;
bool ChestGirthInRange(int girth);

// The expected adult weight: the horse's own, or its breed's for its sex while it has none.
double ExpectedAdultWeightOf(const THorse &horse);
// The weight an added entry gets: the expected adult weight of a horse that is not young, the
// growth-curve weight of today of a young one.
double AddedWeightKilos(const THorse &horse);
// Adds an estimated entry of today with that weight and sorts the log by date.
void AddWeightEntry(THorse &horse);
// An empty log gets one estimated entry of 500 kg dated today; true when it was added.
bool LogDefaultWeightWhenEmpty(THorse &horse);
// Stores an accepted estimate as the weight of the log entry (0 = first), marked estimated, and
// sorts the log by date. False, with nothing changed, for an entry the log does not have.
bool AcceptWeightEstimate(THorse &horse, int entry, double weight);

// The calculator's weights: from start up in steps until the first that reaches the end.
struct TGirthCalculatorRange
{
    int Start = 0;
    int End = 0;
    int Step = 10;
};
// Adult: start (weight, whole part) div 100 x 100 - 200, end (weight rounded) div 100 x 100 + 200,
// step 10. Young: start (weight x 0.1 rounded) div 10 x 10, end (weight rounded) div 100 x 100 +
// 100, step 10 below an end of 500, else 20. The start is never below 10 kg.
TGirthCalculatorRange GirthCalculatorRange(double expectedAdultWeight, bool young);
// The list entries "<w> kg" of the range.
QStringList GirthCalculatorWeights(const TGirthCalculatorRange &range);
// The last entry whose weight does not exceed the weight (the first when none).
int GirthCalculatorSelection(const TGirthCalculatorRange &range, double lastWeight);
// The number before "kg" of a list entry; 0 when there is none.
double GirthCalculatorWeightOf(const QString &entry);

// The maintenance-energy track bar (-50 .. 50): the label and its colour. Below 0 the horse is
// slimmed, above 0 fattened, by that many per cent.
struct TMaintenanceAdjustmentText
{
    QString Text;
    bool Red = false;
};
TMaintenanceAdjustmentText MaintenanceAdjustmentText(int position);
// The track bar position of the horse's factor (x 100, rounded, within -50 .. 50).
int MaintenanceAdjustmentPosition(double factor);

// The growth graph: shown for a horse that is not young with at least one entry, for a young
// horse with at least two.
bool WeightGraphShown(const THorse &horse);
struct TWeightGraphAxes
{
    TDateTime TimeEnd = NoDate;
    double WeightMax = 0;
};
// Not young: 0 .. the largest logged weight x 1.25, the time up to today + 15 days. Young: the time
// up to the birth date + 36 months past an age of 14 months (else + 16 months), the weight up to
// (expected adult weight x 4 / 35, rounded) x 10.
TWeightGraphAxes WeightGraphAxes(const THorse &horse, TDateTime today);
// The distance of the marks on a weight axis from 0 to weightMax: the smallest 1, 2 or 5 times a
// power of ten that needs at most 8 steps; 0 when the axis is empty.
double WeightAxisStep(double weightMax);
// A young horse's theoretical weight band: one point per day from the birth date up to the end
// (excluded), at 95 % and 105 % of the growth-curve weight of that day.
struct TWeightBandPoint
{
    TDateTime Date = NoDate;
    double Lower = 0;
    double Upper = 0;
};
std::vector<TWeightBandPoint> WeightGraphBand(const THorse &horse, TDateTime end);
// The label over the graph: the body-weight curve of a horse that is not young; for a young one
// the growth-curve explanation with today's theoretical weight.
QString WeightGraphLabel(const THorse &horse, TDateTime today);

// A date typed in the log's date column: the locale's short form or "dd/mm/yyyy"; none for a text
// that is no date.
std::optional<TDateTime> TypedWeightDate(const QString &text);
