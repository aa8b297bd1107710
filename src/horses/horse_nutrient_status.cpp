// The supply of a nutrient in the horse's ration rated against its requirement.
#include "horses/horse.h"

#include "horses/horse_requirement_pass.h"
#include "horses/horse_supply_rating.h"
#include "nutrition/nutrient_numbers.h"
#include "nutrition/nutrition_context.h"

#include <cmath>

double THorse::GetIntake(const QString &Nutrient) const
{
    return FFeedPlan->TotalAmountOfNutrientGiven(Nutrient);
}

std::optional<double> THorse::GetBalance(const QString &Nutrient) const
{
    const std::optional<double> requirement = GetRequirement(Nutrient);
    if (!requirement)
        return std::nullopt;
    return GetIntake(Nutrient) - *requirement;
}

TFlag THorse::GetFlag(const QString &Nutrient) const
{
    // As GetT3RequirementWithoutFactor, the nutrient found by its number once, the factors looked up
    // by that number, and the requirement kept out of an optional until it is rated.
    const int number = NutrientNumberOf(Nutrient);
    const double requirement = THorseRequirementPass(*this).NutrientRequirementWithoutFactorOrNaN(number, Nutrient);
    if (std::isnan(requirement))
        return fcUnknown;
    const TNutrientRequirement *factors = Nutrition().HorseRequirement.FindNutrientRequirement(number);
    return RateHorseSupply(
        *this, SupplyRangeRuleOf(number), SupplyRuleOf(number), requirement,
        factors ? factors->NutrientMaxFactor() : DefaultSupplyMaxFactor, HorseSupplyRangeFacts(*this),
        GetIntake(Nutrient),
        [&] {
            return FFeedPlan->TotalAmountOfNutrientGivenFromFeedClass(Nutrient, ConcentrateFeeds)
                + FFeedPlan->TotalAmountOfNutrientGivenFromFeedClass(Nutrient, SupplementFeeds);
        },
        [&] { return FFeedPlan->GetTrueIron(); });
}

bool THorse::GetFlagCobaltB12Combined(const QString &Nutrient) const
{
    QString partner;
    if (Nutrient == QLatin1String("Cobalt"))
        partner = QStringLiteral("Vitamin_B12");
    else if (Nutrient == QLatin1String("Vitamin_B12"))
        partner = QStringLiteral("Cobalt");
    else
        return false;
    const TFlag flag = GetFlag(partner);
    return flag == fcGreen || flag == fcYellow;
}
