#include "horses/growth_curves.h"

#include <cmath>

namespace {
// Days of a month on the NRC2007 curve.
constexpr double CurveMonth = 30.4;
} // namespace

double GrowthCurveWeight(TDateTime date, TDateTime birthDate, double adultWeight, T3RequirementType type)
{
    const double days = date - birthDate;
    if (type == T3RequirementType::rtnrc2007)
        return adultWeight * (9.7 + 90.3 * (1 - std::exp(-0.0772 * days / CurveMonth))) / 100;
    return 0.1 * adultWeight + 0.92 * adultWeight * (1 - std::exp(-0.0027 * days));
}

double GrowthCurveDailyGain(TDateTime date, TDateTime birthDate, double adultWeight, T3RequirementType type)
{
    const double days = date - birthDate;
    if (type == T3RequirementType::rtnrc2007)
        return adultWeight * 6.971 * std::exp(-0.0772 * days / CurveMonth) / 3040;
    return 0.92 * adultWeight * 0.0027 * std::exp(-0.0027 * days);
}
