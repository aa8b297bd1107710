// The operations of THorseRequirement are spread over these files in src/nutrition/:
//   vandrel_utilities.cpp           the factors, their XML element and the equation value-pair lists
//   safety_margin_requirements.cpp  the boot of the NRC2007 safety-margin requirement sets

#pragma once

#include "foundation/operation_result.h"
#include "foundation/vandrel_xml_document.h"
#include "nutrition/nutrient_requirement_factors.h"

#include <QStringList>

// The requirement utility document ("UtilityClassData.xml"): named requirement sets, each with
// the optimum and maximum factor and the equations of its nutrients. The user picks one set (the
// set in use, see TRequirementSetInUse); every requirement is scaled by its factors.
//
// Layout: Vandrel DataVersion="1" / RequirementSystem / HorseRequirements / Item (one per set:
// RequirementSystemName, RequirementSystemOrigin, NutrientRequirements / Item (NutrientName,
// NutrientOptFactor, NutrientMaxFactor, NutrientEquations / Item (AnimalCategory, Equation))).

enum class TRequirementSystemOrigin { roVandrelDefined, roUserDefined };

// One named requirement set.
class THorseRequirement : public TVandrelXMLObject
{
public:
    THorseRequirement() = default;
    explicit THorseRequirement(const QString &name) : FRequirementSystemName(name) {}

    QString RequirementSystemName() const { return FRequirementSystemName; }
    TRequirementSystemOrigin RequirementSystemOrigin() const { return FRequirementSystemOrigin; }
    void SetRequirementSystemOrigin(TRequirementSystemOrigin origin) { FRequirementSystemOrigin = origin; }
    TNutrientRequirements &NutrientRequirements() { return FNutrientRequirements; }
    const TNutrientRequirements &NutrientRequirements() const { return FNutrientRequirements; }

    // The equation of the nutrient for the category, or none.
    const TNutrientEquation *GetNutrientEquation(const QString &nutrient, TAnimalCategory category) const;
    // Divides the optimum and maximum factor of every nutrient by the divisor.
    void DivideFactors(double divisor);

    // Appends "<nutrient> = <equation>" for the category, for each nutrient of the list that the
    // set holds, in list order; a nutrient without an equation for the category gives
    // "<nutrient> = " and a blank. Nutrients outside the set give no line.
    void GetNutrientEquationValuePairs(TAnimalCategory category, const QStringList &nutrients,
                                       QStringList &lines) const;
    // Appends "<category display name> = <equation>" for the six categories of the nutrient (the
    // equation empty where the category has none); nothing when the set does not hold it.
    void GetCategoryEquationValuePairs(const QString &nutrient, QStringList &lines) const;

    // Makes this the set "NRC2007SafetyMargin" (delivered with the program) and fills it from
    // "nrc2007SafetyMargin.txt" in the folder (the working folder when empty). The file holds
    // blocks of fifteen lines: nutrient name, optimum factor, maximum factor, then six pairs of a
    // category number (0-5) and an equation; blank lines at its end are ignored. A file that
    // cannot be read, a short last block, an empty name, a factor that is no number or a category
    // outside 0-5 fails with the file, the line and the reason, and the set then stays as it was.
    OperationResult BootNRC2007SafetyMarginRequirements(const QString &folder = QString());

    // RequirementSystemOrigin is 0 or 1; another or a missing value throws EVandrelException.
    void ToXMLNode(pugi::xml_node node) const override;
    void FromXMLNode(const pugi::xml_node &node, int DataVersion) override;
    QString GetDescription() const override { return {}; }

private:
    QString FRequirementSystemName;
    TRequirementSystemOrigin FRequirementSystemOrigin = TRequirementSystemOrigin::roVandrelDefined;
    TNutrientRequirements FNutrientRequirements;
};

// The requirement sets. An item matches a key that equals its name, and partly one that its name
// contains ("NRC" finds the first set whose name contains it when none is named so exactly).
class THorseRequirements : public TVandrelObjectList<THorseRequirement>
{
public:
    THorseRequirements() : TVandrelObjectList(QStringLiteral("HorseRequirements")) {}

    // The first set whose name equals the name ignoring case, or none.
    THorseRequirement *FindHorseRequirement(const QString &name) const;
    bool HorseRequirementExists(const QString &name) const;
    // Appends every set's name, in list order.
    void GetRequirementSystemNames(QStringList &list) const;

protected:
    TKeyMatch CompareItemAndValue(const THorseRequirement &item, const QVariant &value) const override;
};

// The RequirementSystem element: the list of sets.
class TRequirementSystem : public TVandrelXMLObject
{
public:
    THorseRequirements &HorseRequirements() { return FHorseRequirements; }
    const THorseRequirements &HorseRequirements() const { return FHorseRequirements; }

    void ToXMLNode(pugi::xml_node node) const override;
    void FromXMLNode(const pugi::xml_node &node, int DataVersion) override;
    QString GetDescription() const override { return {}; }

private:
    THorseRequirements FHorseRequirements;
};

// The document. Loading and saving come from the base. The program only reads it (the boot
// scales the factors it holds after the load), so a load keeps no text to compare with.
class TVandrelUtilities : public TBaseVandrelAgregateXMLObject
{
public:
    TVandrelUtilities() : TBaseVandrelAgregateXMLObject(ChangeTracking::NotKept) {}

    TRequirementSystem &RequirementSystem() { return FRequirementSystem; }
    const TRequirementSystem &RequirementSystem() const { return FRequirementSystem; }

protected:
    void DoToXMLDocument(pugi::xml_node documentElement) const override;
    // A missing RequirementSystem element reads as no sets.
    void DoFromXMLDocument(const pugi::xml_node &documentElement, int DataVersion) override;

private:
    TRequirementSystem FRequirementSystem;
};
