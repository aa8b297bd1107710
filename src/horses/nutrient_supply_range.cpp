#include "horses/nutrient_supply_range.h"

#include "nutrition/nutrient_numbers.h"

#include <cmath>

namespace {
constexpr int SwedishRequirementsCountry = 46;
} // namespace

TSupplyRangeRule SupplyRangeRuleOf(int nutrientNumber)
{
    // The numbers of the names, asked for once in the run.
    static const struct
    {
        int energy = NutrientNumberOf(QStringLiteral("Energy"));
        int sodium = NutrientNumberOf(QStringLiteral("Sodium"));
        int iodine = NutrientNumberOf(QStringLiteral("Iodine"));
        int vitaminB12 = NutrientNumberOf(QStringLiteral("Vitamin_B12"));
        int vitaminB6 = NutrientNumberOf(QStringLiteral("Vitamin_B6"));
        int niacin = NutrientNumberOf(QStringLiteral("Niacin"));
        int folicAcid = NutrientNumberOf(QStringLiteral("Folic_acid"));
    } numbers;
    if (nutrientNumber == numbers.energy)
        return TSupplyRangeRule::Energy;
    if (nutrientNumber == numbers.sodium)
        return TSupplyRangeRule::Sodium;
    if (nutrientNumber == numbers.iodine)
        return TSupplyRangeRule::Iodine;
    if (nutrientNumber == numbers.vitaminB12)
        return TSupplyRangeRule::VitaminB12;
    if (nutrientNumber == numbers.vitaminB6 || nutrientNumber == numbers.niacin || nutrientNumber == numbers.folicAcid)
        return TSupplyRangeRule::FromZero;
    return TSupplyRangeRule::Plain;
}

TSupplyRangeRule SupplyRangeRuleOf(const QString &nutrient)
{
    return SupplyRangeRuleOf(NutrientNumberOf(nutrient));
}

TSupplyRange NutrientSupplyRange(TSupplyRangeRule rule, double requirement, double maxFactor,
                                 const TSupplyRangeFacts &facts)
{
    TSupplyRange range{requirement, requirement * maxFactor};
    switch (rule) {
    case TSupplyRangeRule::Energy:
        range = {requirement * 0.95, requirement * 1.15};
        if (facts.NrcTrainingHorse)
            range.Min = requirement * (facts.IntenseWork ? 0.8 : 0.85);
        break;
    case TSupplyRangeRule::Sodium:
        if (facts.SweatingTrainingHorse)
            range.Max = requirement * 3;
        break;
    case TSupplyRangeRule::Iodine:
        if (facts.RequirementsCountry == SwedishRequirementsCountry)
            range = {requirement / 2, requirement * 1.43};
        break;
    case TSupplyRangeRule::VitaminB12:
        range.Min = requirement / 2;
        break;
    case TSupplyRangeRule::FromZero:
        range.Min = 0;
        break;
    case TSupplyRangeRule::Plain:
        break;
    }
    return range;
}

TSupplyRange NutrientSupplyRange(const QString &Nutrient, double requirement, double maxFactor,
                                 const TSupplyRangeFacts &facts)
{
    return NutrientSupplyRange(SupplyRangeRuleOf(Nutrient), requirement, maxFactor, facts);
}

TFlag RateSupply(double intake, const TSupplyRange &range)
{
    if (std::isnan(intake) || std::isnan(range.Min) || intake < range.Min)
        return fcRed;
    return intake <= range.Max ? fcGreen : fcYellow;
}
