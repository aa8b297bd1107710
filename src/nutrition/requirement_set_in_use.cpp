#include "nutrition/requirement_set_in_use.h"

#include "nutrition/nutrient_numbers.h"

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
    return FHorseRequirement ? FindNutrientRequirement(NutrientNumberOf(nutrient)) : nullptr;
}

const TNutrientRequirement *TRequirementSetInUse::FindNutrientRequirement(int nutrientNumber) const
{
    return FHorseRequirement ? FHorseRequirement->NutrientRequirements().FindNumber(nutrientNumber) : nullptr;
}

double TRequirementSetInUse::OptimumFactor(const QString &nutrient) const
{
    return FHorseRequirement ? OptimumFactor(NutrientNumberOf(nutrient)) : 1.0;
}

double TRequirementSetInUse::OptimumFactor(int nutrientNumber) const
{
    const TNutrientRequirement *requirement = FindNutrientRequirement(nutrientNumber);
    return requirement ? requirement->NutrientOptFactor() : 1.0;
}

const TNutrientEquation *TRequirementSetInUse::GetNutrientEquation(const QString &nutrient,
                                                                   TAnimalCategory category) const
{
    return FHorseRequirement ? FHorseRequirement->GetNutrientEquation(nutrient, category) : nullptr;
}
