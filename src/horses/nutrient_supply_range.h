#pragma once

#include "foundation/nutrient_flag.h"

#include <QString>
#include <cstdint>

// The range of daily supply of a nutrient that counts as right for a horse, and the rating of a
// supply against it.

struct TSupplyRange
{
    double Min = 0;
    double Max = 0;
};

// What of the horse and of the user's setup changes a nutrient's range.
struct TSupplyRangeFacts
{
    bool NrcTrainingHorse = false;      // a training horse under NRC2007
    bool IntenseWork = false;           // its work intensity is intense
    bool SweatingTrainingHorse = false; // a training horse whose work factor is above 0.25
    int RequirementsCountry = 0;        // the country whose requirement defaults the user follows
};

// The nutrients whose range is other than from the requirement to the requirement x the maximum
// factor (see NutrientSupplyRange).
enum class TSupplyRangeRule : std::uint8_t { Plain, Energy, Sodium, Iodine, VitaminB12, FromZero };

// The range rule of the nutrient of the number (NutrientNumberOf) or of the name.
TSupplyRangeRule SupplyRangeRuleOf(int nutrientNumber);
TSupplyRangeRule SupplyRangeRuleOf(const QString &nutrient);

// From the requirement (without the optimum factor) to the requirement x the maximum factor, except:
// - "Energy": 95 % to 115 % of the requirement; for a training horse under NRC2007 from 85 % (80 %
//   at intense work);
// - "Sodium": up to three times the requirement for a training horse that sweats (work factor
//   above 0.25);
// - "Iodine": under the requirements of country 46 from half the requirement to 1.43 times it;
// - "Vitamin_B12": from half the requirement;
// - "Vitamin_B6", "Niacin", "Folic_acid": from 0.
TSupplyRange NutrientSupplyRange(TSupplyRangeRule rule, double requirement, double maxFactor,
                                 const TSupplyRangeFacts &facts);
TSupplyRange NutrientSupplyRange(const QString &Nutrient, double requirement, double maxFactor,
                                 const TSupplyRangeFacts &facts);

// Red below the minimum (also when the supply or the minimum is not a number), green up to the
// maximum, yellow above it.
TFlag RateSupply(double intake, const TSupplyRange &range);
