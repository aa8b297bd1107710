#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/vandrel_object_list.h"
#include "foundation/vandrel_xml_object.h"
#include "nutrition/compiled_equation.h"

#include <memory>
#include <vector>

// The factors of one nutrient in a requirement set and its equations per animal category, as items
// of the requirement utility document ("UtilityClassData.xml").

// One equation of a nutrient: AnimalCategory (0 Young to 5 Stallion) and Equation.
class TNutrientEquation : public TVandrelXMLObject
{
public:
    TNutrientEquation() = default;
    TNutrientEquation(TAnimalCategory category, const QString &equation);

    TAnimalCategory AnimalCategory() const { return FAnimalCategory; }
    QString Equation() const { return FEquation; }
    void SetEquation(const QString &equation);
    // The text compiled, once, when it was set.
    const TCompiledEquation &Compiled() const { return FCompiled; }

    void ToXMLNode(pugi::xml_node node) const override;
    // Throws EVandrelException when AnimalCategory is missing, not a whole number or outside 0-5.
    void FromXMLNode(const pugi::xml_node &node, int DataVersion) override;
    QString GetDescription() const override { return {}; }

private:
    TAnimalCategory FAnimalCategory = TAnimalCategory::acYoung;
    QString FEquation;
    TCompiledEquation FCompiled;
};

// The equations of a nutrient; an item matches a key when its category, as a number, equals it.
// Two items of one category may both be read; Find gives the first.
class TNutrientEquations : public TVandrelObjectList<TNutrientEquation>
{
public:
    TNutrientEquations() : TVandrelObjectList(QStringLiteral("NutrientEquations")) {}
    // Sets the category's equation, adding an item for the category when it has none.
    TNutrientEquation *Add(TAnimalCategory category, const QString &equation);
    // The first item of the category (Find by the category's number, without a QVariant).
    const TNutrientEquation *FindCategory(TAnimalCategory category) const;
    using TVandrelObjectList::Add;

protected:
    TKeyMatch CompareItemAndValue(const TNutrientEquation &item, const QVariant &value) const override;
};

class TNutrientRequirements;

// One nutrient of a requirement set: the optimum factor (multiplies the computed requirement), the
// maximum factor (the upper limit of a supply that still counts as right) and the equations. The
// file holds both factors ten times larger; the start-up divides them by 10.
class TNutrientRequirement : public TVandrelXMLObject
{
public:
    TNutrientRequirement() = default;
    explicit TNutrientRequirement(const QString &name) : FNutrientName(name) {}

    QString NutrientName() const { return FNutrientName; }
    const QString &NutrientNameRef() const { return FNutrientName; }
    // A new name is found by its number in the list that holds the item from now on.
    void SetNutrientName(const QString &name);
    double NutrientOptFactor() const { return FNutrientOptFactor; }
    void SetNutrientOptFactor(double factor) { FNutrientOptFactor = factor; }
    double NutrientMaxFactor() const { return FNutrientMaxFactor; }
    void SetNutrientMaxFactor(double factor) { FNutrientMaxFactor = factor; }
    TNutrientEquations &NutrientEquations() { return FNutrientEquations; }
    const TNutrientEquations &NutrientEquations() const { return FNutrientEquations; }

    // The factors are written with 1 decimal (precision 3) and read with "," or "."; a missing or
    // empty factor throws EVandrelException.
    void ToXMLNode(pugi::xml_node node) const override;
    void FromXMLNode(const pugi::xml_node &node, int DataVersion) override;
    QString GetDescription() const override { return {}; }

private:
    friend class TNutrientRequirements;
    // Tells the list that holds the item (if any) that its name changed.
    void nameChanged();

    // The list that holds the item, set by the list; none while the item stands alone.
    TNutrientRequirements *FList = nullptr;
    QString FNutrientName;
    double FNutrientOptFactor = 0.0;
    double FNutrientMaxFactor = 0.0;
    TNutrientEquations FNutrientEquations;
};

// The nutrients of a requirement set; an item matches a key when its nutrient name equals it. The
// list keeps its items by nutrient number (NutrientNumberOf) as well, made anew at every change of
// the list and of an item's name, so that a look-up by number compares no names and always answers
// what a look-up by name answers now.
class TNutrientRequirements : public TVandrelObjectList<TNutrientRequirement>
{
public:
    TNutrientRequirements() : TVandrelObjectList(QStringLiteral("NutrientRequirements")) {}
    // The item of the name, appended first when there is none.
    TNutrientRequirement *Add(const QString &name);
    TNutrientRequirement *Add(std::unique_ptr<TNutrientRequirement> item);
    void Delete(int index);
    void Clear();
    // As the list's reading; the items read so far are found by number also when it throws.
    void FromXMLNode(const pugi::xml_node &node, int DataVersion, const QString &NodeName = {});
    // The first item of the name (Find by the name, without a QVariant).
    TNutrientRequirement *FindName(const QString &name) const;
    // The first item whose name has the number, as FindName of that name; none for a number no item
    // has (also a negative one).
    TNutrientRequirement *FindNumber(int nutrientNumber) const;

protected:
    TKeyMatch CompareItemAndValue(const TNutrientRequirement &item, const QVariant &value) const override;

private:
    friend class TNutrientRequirement;
    // Makes the index by number hold the first item of every name, and each item know its list.
    void reindex();

    std::vector<TNutrientRequirement *> FByNutrientNumber;
};
