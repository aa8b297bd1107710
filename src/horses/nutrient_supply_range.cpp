#include "horses/nutrient_supply_range.h"

#include <cmath>

namespace {
constexpr int SwedishRequirementsCountry = 46;
} // namespace

TSupplyRange NutrientSupplyRange(const QString &Nutrient, double requirement, double maxFactor,
                                 const TSupplyRangeFacts &facts)
{
    TSupplyRange range{requirement, requirement * maxFactor};
    if (Nutrient == QLatin1String("Energy")) {
        range = {requirement * 0.95, requirement * 1.15};
        if (facts.NrcTrainingHorse)
            range.Min = requirement * (facts.IntenseWork ? 0.8 : 0.85);
    } else if (Nutrient == QLatin1String("Sodium")) {
        if (facts.SweatingTrainingHorse)
            range.Max = requirement * 3;
    } else if (Nutrient == QLatin1String("Iodine")) {
        if (facts.RequirementsCountry == SwedishRequirementsCountry)
            range = {requirement / 2, requirement * 1.43};
    } else if (Nutrient == QLatin1String("Vitamin_B12")) {
        range.Min = requirement / 2;
    } else if (Nutrient == QLatin1String("Vitamin_B6") || Nutrient == QLatin1String("Niacin")
               || Nutrient == QLatin1String("Folic_acid")) {
        range.Min = 0;
    }
    return range;
}

TFlag RateSupply(double intake, const TSupplyRange &range)
{
    if (std::isnan(intake) || std::isnan(range.Min) || intake < range.Min)
        return fcRed;
    return intake <= range.Max ? fcGreen : fcYellow;
}
