#include "nutrition/requirement_set_in_use.h"

QString TRequirementSetInUse::Name() const
{
    return FHorseRequirement ? FHorseRequirement->RequirementSystemName() : QString();
}

bool TRequirementSetInUse::Choose(THorseRequirements &sets, const QString &name)
{
    THorseRequirement *found = sets.FindHorseRequirement(name);
    if (!found)
        return false;
    FHorseRequirement = found;
    return true;
}

const TNutrientRequirement *TRequirementSetInUse::FindNutrientRequirement(const QString &nutrient) const
{
    return FHorseRequirement ? FHorseRequirement->NutrientRequirements().FindName(nutrient) : nullptr;
}

double TRequirementSetInUse::OptimumFactor(const QString &nutrient) const
{
    const TNutrientRequirement *requirement = FindNutrientRequirement(nutrient);
    return requirement ? requirement->NutrientOptFactor() : 1.0;
}

const TNutrientEquation *TRequirementSetInUse::GetNutrientEquation(const QString &nutrient,
                                                                   TAnimalCategory category) const
{
    return FHorseRequirement ? FHorseRequirement->GetNutrientEquation(nutrient, category) : nullptr;
}
