/*
 * Converts daily amounts between kilos and what a grid cell shows, and steps them for the spinner.
 * Membership of SupplementFeeds alone picks grams, so value, unit, mask and the way back agree.
 */
#include "presentation/feed_amount_rules.h"

#include <cmath>

namespace {

constexpr double GramsPerKilo = 1000.0;

// Spinner sums are kept to whole grams, so ten clicks of 0.1 end on 1.0 and not
// 0.9999.
double ToWholeGrams(double kilos)
{
    return std::round(kilos * GramsPerKilo) / GramsPerKilo;
}

} // namespace

bool IsGramFeed(TFeedType type)
{
    return SupplementFeeds.contains(type);
}

// Grams are rounded to whole numbers: 0.0254 kg becomes 0.025 kg and shows as 25.
double AmountCellValue(TFeedType type, double kilos)
{
    return IsGramFeed(type) ? ToWholeGrams(kilos) * GramsPerKilo : kilos;
}

double KilosOfAmountCell(TFeedType type, double cellValue)
{
    return IsGramFeed(type) ? cellValue / GramsPerKilo : cellValue;
}

QString AmountUnitText(TFeedType type)
{
    return IsGramFeed(type) ? QStringLiteral("  g") : QStringLiteral(" kg");
}

QString AmountInputMask(TFeedType type)
{
    return IsGramFeed(type) ? QStringLiteral("####") : QStringLiteral("####.##");
}

double SpinnerStep(TFeedType type)
{
    if (ConcentrateFeeds.contains(type))
        return 0.1;
    if (SupplementFeeds.contains(type))
        return 0.005;
    return 0.25;
}

// Clamped after rounding: 0.1 kg stepped down by 0.25 gives 0.
double SpunKilos(double kilos, double step, bool up)
{
    const double result = ToWholeGrams(up ? kilos + step : kilos - step);
    return result <= 0.0 ? 0.0 : result;
}
