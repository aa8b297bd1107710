#pragma once

#include "horses/horse.h"
#include "horses/nutrient_supply_range.h"
#include "nutrition/nutrient_numbers.h"
#include "nutrition/nutrition_context.h"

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

// The rule of the nutrient of the number (NutrientNumberOf) or of the name.
inline TSupplyRule SupplyRuleOf(int nutrientNumber)
{
    static const struct
    {
        int vitaminA = NutrientNumberOf(QStringLiteral("Vitamin_A"));
        int vitaminD = NutrientNumberOf(QStringLiteral("Vitamin_D"));
        int iron = NutrientNumberOf(QStringLiteral("Iron"));
    } numbers;
    if (nutrientNumber == numbers.vitaminA)
        return TSupplyRule::VitaminA;
    if (nutrientNumber == numbers.vitaminD)
        return TSupplyRule::VitaminD;
    if (nutrientNumber == numbers.iron)
        return TSupplyRule::Iron;
    return TSupplyRule::Plain;
}

inline TSupplyRule SupplyRuleOf(const QString &nutrient)
{
    return SupplyRuleOf(NutrientNumberOf(nutrient));
}

// The top of the range without a requirement set: twice the requirement.
inline constexpr double DefaultSupplyMaxFactor = 2;

// The supply of a nutrient of the range rule and the rule rated against the requirement (without
// the optimum factor) as THorse::GetFlag tells.
// vitaminAWithoutRoughage() and trueIron() give the ration's vitamin A of concentrates and
// supplements and its iron with roughage iron at half; each is asked only for its nutrient.
template <typename VitaminAWithoutRoughage, typename TrueIron>
TFlag RateHorseSupply(const THorse &horse, TSupplyRangeRule rangeRule, TSupplyRule rule,
                      std::optional<double> requirement, double maxFactor, const TSupplyRangeFacts &facts,
                      double supply, VitaminAWithoutRoughage vitaminAWithoutRoughage, TrueIron trueIron)
{
    if (!requirement)
        return fcUnknown;
    const TSupplyRange range = NutrientSupplyRange(rangeRule, *requirement, maxFactor, facts);
    TFlag flag = RateSupply(supply, range);
    if (rule == TSupplyRule::VitaminA && flag != fcRed)
        flag = vitaminAWithoutRoughage() <= range.Max ? fcGreen : fcYellow;
    if (rule == TSupplyRule::VitaminD && flag == fcRed && horse.IsOnPasture())
        flag = fcGreen;
    if (rule == TSupplyRule::Iron && trueIron() > range.Max)
        flag = fcYellow;
    return flag;
}
