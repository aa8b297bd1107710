#pragma once

#include "foundation/horse_enumerations.h"
#include "nutrition/requirement_type.h"

#include <QString>
#include <map>

// The requirement equations of one requirement system, written as text by nutrient and animal
// category. An equation is kept only when its text is not empty, so an empty answer always means
// "no equation".

// One equation text.
class T3NutrientEquation
{
public:
    explicit T3NutrientEquation(const QString &text) : FEquation(text) {}
    QString Equation() const { return FEquation; }
    void SetEquation(const QString &text) { FEquation = text; }

private:
    QString FEquation;
};

// The equations of one nutrient, at most one per animal category.
class T3NutrientRequirement
{
public:
    explicit T3NutrientRequirement(const QString &nutrient) : FNutrient(nutrient) {}

    // The global nutrient name ("Calcium", "Vitamin_A", ...).
    QString Nutrient() const { return FNutrient; }
    // The category's equation, or the empty text.
    QString FindEquation(TAnimalCategory category) const;
    bool HasCategory(TAnimalCategory category) const;
    // Sets the category's equation, replacing the one it had. An empty text is not kept.
    void AddEquation(TAnimalCategory category, const QString &equation);
    // "NutrientRequirement " + nutrient.
    QString Description() const;

private:
    QString FNutrient;
    std::map<TAnimalCategory, T3NutrientEquation> FNutrientEquationDictionary;
};

// The equations of one requirement system, by nutrient (names compared exactly).
class T3Requirement
{
public:
    explicit T3Requirement(T3RequirementType type) : FRequirementType(type) {}

    T3RequirementType RequirementType() const { return FRequirementType; }
    // The system's name: "NRC2007", "NORDIC", ...
    QString RequirementName() const { return RequirementTypeName(FRequirementType); }

    // The equation of the nutrient for the category, or the empty text.
    QString GetNutrientEquation(const QString &nutrient, TAnimalCategory category) const;
    // The nutrient's equations, or none.
    const T3NutrientRequirement *FindRequirement(const QString &nutrient) const;
    bool HasNutrient(const QString &nutrient) const;
    int NutrientCount() const { return int(FNutrientRequirementDictionary.size()); }

    // Adds the nutrient's equations; false (and nothing added) when the nutrient is there already.
    bool AddNutrientRequirement(T3NutrientRequirement requirement);

private:
    T3RequirementType FRequirementType;
    std::map<QString, T3NutrientRequirement> FNutrientRequirementDictionary;
};
