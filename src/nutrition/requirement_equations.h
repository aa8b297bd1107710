// The operations of T3NutrientRequirement and T3Requirement are spread over these files in
// src/nutrition/:
//   requirement_equations.cpp       the equations by nutrient and animal category, and their look-up
//   requirement_equations_xml.cpp   the XML elements of both, and a requirement system's file
//   requirement_equation_lists.cpp  T3Requirement's boot from the old object form and its value-pair lists

#pragma once

#include "foundation/horse_enumerations.h"
#include "foundation/operation_result.h"
#include "nutrition/compiled_equation.h"
#include "nutrition/requirement_type.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class THorseRequirement;

// The requirement equations of one requirement system, written as text by nutrient and animal
// category. An equation is kept only when its text is not empty, so an empty answer always means
// "no equation".

// One equation text.
class T3NutrientEquation
{
public:
    explicit T3NutrientEquation(const QString &text) : FEquation(text), FCompiled(text) {}
    QString Equation() const { return FEquation; }
    bool IsEmpty() const { return FEquation.isEmpty(); }
    void SetEquation(const QString &text);
    // The text compiled, once, when it was set.
    const TCompiledEquation &Compiled() const { return FCompiled; }

    // Appends the line <Equation>text</Equation> at the indent.
    void AsXML(QStringList &lines, int indent) const;
    // Takes the text of the node.
    void FromXMLNode(const pugi::xml_node &node);

private:
    QString FEquation;
    TCompiledEquation FCompiled;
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
    // The category's equation, or none.
    const T3NutrientEquation *FindNutrientEquation(TAnimalCategory category) const;
    // Appends "<nutrient>, <category>: <why>" for every equation whose text does not compile.
    void GetFaultyEquations(QStringList &faults) const;
    bool HasCategory(TAnimalCategory category) const;
    // Sets the category's equation, replacing the one it had. An empty text is not kept.
    void AddEquation(TAnimalCategory category, const QString &equation);
    // "NutrientRequirement " + nutrient.
    QString Description() const;

    // Appends the Nutrient element at the indent: its Name and one Equation line (attributes Key
    // and Value) per category that has an equation, Young to Stallion, at indent + 2.
    void AsXML(QStringList &lines, int indent) const;
    // Reads a Nutrient element: the text of Name (when present) and its Equation children. An
    // Equation without Key is skipped, an unknown Key counts as Young, a later one replaces an
    // earlier one of its category.
    void FromXMLNode(const pugi::xml_node &node);

private:
    static constexpr size_t CategoryCount = size_t(TAnimalCategory::acBreedingMale) + 1;
    // The place of the category's equation, or none for a value outside the categories.
    // Inline: a requirement calculation asks for it with every nutrient.
    static std::optional<size_t> PlaceOf(TAnimalCategory category)
    {
        const auto place = size_t(category);
        return place < CategoryCount ? std::optional<size_t>(place) : std::nullopt;
    }

    QString FNutrient;
    // By category, Young to Stallion: a horse's equation is found at once.
    std::array<std::optional<T3NutrientEquation>, CategoryCount> FNutrientEquations;
};

// The equations of one requirement system, by nutrient (names compared exactly).
class T3Requirement
{
public:
    explicit T3Requirement(T3RequirementType type) : FRequirementType(type) {}
    // A copy looks its nutrients up in its own equations.
    T3Requirement(const T3Requirement &other);
    T3Requirement &operator=(const T3Requirement &other);
    T3Requirement(T3Requirement &&other) noexcept;
    T3Requirement &operator=(T3Requirement &&other) noexcept;
    ~T3Requirement() = default;

    T3RequirementType RequirementType() const { return FRequirementType; }
    // The system's name: "NRC2007", "NORDIC", ...
    QString RequirementName() const { return RequirementTypeName(FRequirementType); }
    QString GetDescription() const { return RequirementName(); }

    // The equation of the nutrient for the category, or the empty text.
    QString GetNutrientEquation(const QString &nutrient, TAnimalCategory category) const;
    // The nutrient's equations, or none.
    const T3NutrientRequirement *FindRequirement(const QString &nutrient) const;
    // The same, by the nutrient's number (NutrientNumberOf): no names compared.
    const T3NutrientRequirement *FindRequirement(int nutrientNumber) const;
    // The equation of the nutrient for the category, or none (an equation is never empty text).
    const T3NutrientEquation *FindNutrientEquation(const QString &nutrient, TAnimalCategory category) const;
    const T3NutrientEquation *FindNutrientEquation(int nutrientNumber, TAnimalCategory category) const;
    // Appends "<system>: <nutrient>, <category>: <why>" for every equation whose text does not compile.
    void GetFaultyEquations(QStringList &faults) const;
    bool HasNutrient(const QString &nutrient) const;
    int NutrientCount() const { return int(FNutrientRequirementDictionary.size()); }

    // Adds the nutrient's equations; false (and nothing added) when the nutrient is there already.
    bool AddNutrientRequirement(T3NutrientRequirement requirement);

    // Appends "<nutrient> = <equation>" for the category, one line per nutrient of the list (the
    // equation empty where the nutrient has none).
    void GetNutrientEquationValuePairs(TAnimalCategory category, const QStringList &nutrients,
                                       QStringList &lines) const;
    // Appends "<category display name> = <equation>" for the six categories of the nutrient.
    void GetCategoryEquationValuePairs(const QString &nutrient, QStringList &lines) const;

    // Takes the non-empty equations of the six categories of every nutrient of a requirement set
    // that the set holds, of "Energy", "Protein", "Lysine", the minerals and the vitamins
    // (BootNutrients); an equation already here for the category is replaced.
    void BootFromVandrelXMLObject(const THorseRequirement &horseRequirement);

    // Appends the Requirement element at the indent: Name and Nutrients at indent + 2, each
    // Nutrient at indent + 4.
    void AsXML(QStringList &lines, int indent) const;
    // Adds the nutrients of a Nutrients element. A Nutrient without Name or a nutrient that is here
    // already fails with the reason, and nothing is added then.
    OperationResult FromXMLNode(const pugi::xml_node &nutrientsNode);
    // Reads a file whose document element RequirementSystem holds the Name of one system (which
    // becomes this one's type) and its Nutrients, adding them to those here. Another document
    // element tells the user "<file>: Not valid file RequirementSystem" and reads nothing; a file
    // that cannot be read or parsed, or nutrients that do not read, fail and change nothing.
    OperationResult LoadFromXMLFile(const QString &fileName);

private:
    T3NutrientRequirement &nutrientRequirement(const QString &nutrient);
    // Enters one nutrient of the dictionary, under its key, in the index by number.
    void indexNutrient(const QString &nutrient, const T3NutrientRequirement &requirement);
    // Makes the index by number hold exactly the nutrients of the dictionary.
    void reindexNutrients();

    T3RequirementType FRequirementType;
    std::map<QString, T3NutrientRequirement> FNutrientRequirementDictionary;
    // The dictionary's nutrients by number (none where a number has no nutrient here), updated with
    // every nutrient the dictionary gains; the dictionary never loses one but by a whole assignment.
    std::vector<const T3NutrientRequirement *> FByNutrientNumber;
};
