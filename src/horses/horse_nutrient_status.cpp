// The supply of a nutrient in the horse's ration rated against its requirement.
#include "horses/horse.h"

#include "horses/nutrient_supply_range.h"
#include "nutrition/nutrition_context.h"

namespace {
// The top of the range without a requirement set: twice the requirement.
constexpr double DefaultMaxFactor = 2;
} // namespace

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
    const std::optional<double> requirement = GetT3RequirementWithoutFactor(Nutrient);
    if (!requirement)
        return fcUnknown;
    const NutritionContext &nutrition = Nutrition();
    const TNutrientRequirement *factors = nutrition.HorseRequirement.FindNutrientRequirement(Nutrient);
    const bool training = Data.AnimalCategory == TAnimalCategory::acTraining;
    TSupplyRangeFacts facts;
    facts.NrcTrainingHorse = training && nutrition.UserRequirementSetup.RequirementType() == T3RequirementType::rtnrc2007;
    facts.IntenseWork = Data.WorkIntensity == TWorkIntensity::wiIntense;
    facts.SweatingTrainingHorse = training && Data.UserDefWorkFactor > 0.25;
    facts.RequirementsCountry = nutrition.UserRequirementSetup.SelectedRequirementsCountry();
    const TSupplyRange range =
        NutrientSupplyRange(Nutrient, *requirement, factors ? factors->NutrientMaxFactor() : DefaultMaxFactor, facts);

    TFlag flag = RateSupply(GetIntake(Nutrient), range);
    if (Nutrient == QLatin1String("Vitamin_A") && flag != fcRed) {
        const double withoutRoughage = FFeedPlan->TotalAmountOfNutrientGivenFromFeedClass(Nutrient, ConcentrateFeeds) +
                                       FFeedPlan->TotalAmountOfNutrientGivenFromFeedClass(Nutrient, SupplementFeeds);
        flag = withoutRoughage <= range.Max ? fcGreen : fcYellow;
    }
    if (Nutrient == QLatin1String("Vitamin_D") && flag == fcRed && IsOnPasture())
        flag = fcGreen;
    if (Nutrient == QLatin1String("Iron") && FFeedPlan->GetTrueIron() > range.Max)
        flag = fcYellow;
    return flag;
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
