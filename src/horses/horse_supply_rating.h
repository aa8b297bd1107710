#pragma once

#include "horses/horse.h"
#include "horses/nutrient_supply_range.h"
#include "nutrition/nutrition_context.h"

#include <QLatin1String>

// The rating of a horse's supply of a nutrient against its requirement, for THorse::GetFlag and
// the all-nutrient calculation alike.

// What of the horse and of the user's setup changes a nutrient's range.
inline TSupplyRangeFacts HorseSupplyRangeFacts(const THorse &horse)
{
    const NutritionContext &nutrition = Nutrition();
    const bool training = horse.Data.AnimalCategory == TAnimalCategory::acTraining;
    TSupplyRangeFacts facts;
    facts.NrcTrainingHorse =
        training && nutrition.UserRequirementSetup.RequirementType() == T3RequirementType::rtnrc2007;
    facts.IntenseWork = horse.Data.WorkIntensity == TWorkIntensity::wiIntense;
    facts.SweatingTrainingHorse = training && horse.Data.UserDefWorkFactor > 0.25;
    facts.RequirementsCountry = nutrition.UserRequirementSetup.SelectedRequirementsCountry();
    return facts;
}

// The nutrients whose rating looks further than the range.
enum class TSupplyRule { Plain, VitaminA, VitaminD, Iron };

inline TSupplyRule SupplyRuleOf(const QString &nutrient)
{
    if (nutrient == QLatin1String("Vitamin_A"))
        return TSupplyRule::VitaminA;
    if (nutrient == QLatin1String("Vitamin_D"))
        return TSupplyRule::VitaminD;
    if (nutrient == QLatin1String("Iron"))
        return TSupplyRule::Iron;
    return TSupplyRule::Plain;
}

// The top of the range without a requirement set: twice the requirement.
inline constexpr double DefaultSupplyMaxFactor = 2;

// The supply rated against the requirement (without the optimum factor) as THorse::GetFlag tells.
// vitaminAWithoutRoughage() and trueIron() give the ration's vitamin A of concentrates and
// supplements and its iron with roughage iron at half; each is asked only for its nutrient.
template <typename VitaminAWithoutRoughage, typename TrueIron>
TFlag RateHorseSupply(const THorse &horse, const QString &nutrient, TSupplyRule rule, std::optional<double> requirement,
                      double maxFactor, const TSupplyRangeFacts &facts, double supply,
                      VitaminAWithoutRoughage vitaminAWithoutRoughage, TrueIron trueIron)
{
    if (!requirement)
        return fcUnknown;
    const TSupplyRange range = NutrientSupplyRange(nutrient, *requirement, maxFactor, facts);
    TFlag flag = RateSupply(supply, range);
    if (rule == TSupplyRule::VitaminA && flag != fcRed)
        flag = vitaminAWithoutRoughage() <= range.Max ? fcGreen : fcYellow;
    if (rule == TSupplyRule::VitaminD && flag == fcRed && horse.IsOnPasture())
        flag = fcGreen;
    if (rule == TSupplyRule::Iron && trueIron() > range.Max)
        flag = fcYellow;
    return flag;
}
