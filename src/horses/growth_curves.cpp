#include "horses/growth_curves.h"

#include <algorithm>
#include <cmath>

namespace {
// Days of a month on the NRC2007 curve.
constexpr double CurveMonth = 30.4;

// The days since the birth; a date before it (a birth date typed far ahead) is the day of birth,
// so that the curves never grow past the range of a number.
double DaysSinceBirth(TDateTime date, TDateTime birthDate)
{
    return std::max(0.0, date - birthDate);
}
} // namespace

double GrowthCurveWeight(TDateTime date, TDateTime birthDate, double adultWeight, T3RequirementType type)
{
    const double days = DaysSinceBirth(date, birthDate);
    if (type == T3RequirementType::rtnrc2007)
        return adultWeight * (9.7 + 90.3 * (1 - std::exp(-0.0772 * days / CurveMonth))) / 100;
    return 0.1 * adultWeight + 0.92 * adultWeight * (1 - std::exp(-0.0027 * days));
}

double GrowthCurveDailyGain(TDateTime date, TDateTime birthDate, double adultWeight, T3RequirementType type)
{
    const double days = DaysSinceBirth(date, birthDate);
    if (type == T3RequirementType::rtnrc2007)
        return adultWeight * 6.971 * std::exp(-0.0772 * days / CurveMonth) / 3040;
    return 0.92 * adultWeight * 0.0027 * std::exp(-0.0027 * days);
}
