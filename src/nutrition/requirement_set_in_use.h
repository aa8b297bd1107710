#pragma once

#include "nutrition/vandrel_utilities.h"

// The requirement set in use (GHorseRequirement): one set of the utility document, or none when
// the document holds neither the user's set nor "NRC-Safety". Every lookup goes through here, so
// no caller meets a missing set: without a set (or without the nutrient in it) a nutrient has no
// factors, and its optimum factor counts as 1.
class TRequirementSetInUse
{
public:
    // The set, or none. It belongs to the document, which outlives it.
    const THorseRequirement *HorseRequirement() const { return FHorseRequirement; }
    THorseRequirement *HorseRequirement() { return FHorseRequirement; }
    // The set's name, or empty.
    QString Name() const;

    // Makes the set of that name (ignoring case) the set in use when the sets hold one; false, and
    // the set in use unchanged, when they do not.
    bool Choose(THorseRequirements &sets, const QString &name);
    void Clear() { FHorseRequirement = nullptr; }

    // The nutrient's factors and equations in the set in use, or none; by name or by the name's
    // number (NutrientNumberOf), found in the set as it is now.
    const TNutrientRequirement *FindNutrientRequirement(const QString &nutrient) const;
    const TNutrientRequirement *FindNutrientRequirement(int nutrientNumber) const;
    // The nutrient's optimum factor; 1 without a set or without the nutrient in it. By name or by
    // the name's number.
    double OptimumFactor(const QString &nutrient) const;
    double OptimumFactor(int nutrientNumber) const;
    // The nutrient's equation for the category in the set in use, or none.
    const TNutrientEquation *GetNutrientEquation(const QString &nutrient, TAnimalCategory category) const;

private:
    THorseRequirement *FHorseRequirement = nullptr;
};

// The name of the set used when the user has chosen none that exists.
inline const QString DefaultRequirementSetName = QStringLiteral("NRC-Safety");
