#pragma once

#include "foundation/operation_result.h"
#include "nutrition/requirement_equations.h"

#include <QStringList>
#include <array>
#include <map>
#include <memory>

// The catalogue of requirement equations of every requirement system, read once at start from
// "VandrelT3Requirements.xml", with the system the user works with as the active one. It answers
// equation texts; it does not evaluate them.
//
// File layout: RequirementSystem / Name, Requirements / Requirement (Name, Nutrients / Nutrient
// (Name, Equation Key="<category>" Value="<text>")).
class T3RequirementSystem
{
public:
    T3RequirementSystem() = default;
    explicit T3RequirementSystem(const QString &name) : FRequirementSystemName(name) {}
    T3RequirementSystem(const T3RequirementSystem &) = delete;
    T3RequirementSystem &operator=(const T3RequirementSystem &) = delete;
    // Takes the other's systems, active one and name; the other is left empty.
    T3RequirementSystem &operator=(T3RequirementSystem &&other) noexcept;

    QString RequirementSystemName() const { return FRequirementSystemName; }

    // Adds the systems of the file to those loaded.
    // - A document element other than RequirementSystem (or none) tells the user
    //   "<file>: Not valid file RequirementSystem" and loads nothing; the answer is still success.
    // - Without Name, Requirements or any Requirement nothing is loaded, silently.
    // - A text that does not parse, a system or nutrient given twice (an unknown system name counts
    //   as NRC2007), a Requirement without Name or Nutrients, or a Nutrient without Name fails the
    //   load with the reason; the catalogue then stays as it was.
    // Equations without a Key are skipped; an unknown Key counts as Young; an empty Value stores
    // nothing; a later equation for the same category replaces an earlier one.
    OperationResult LoadFromXMLFile(const QString &fileName);
    // The same for the text of a file; fileName only names it in messages.
    OperationResult LoadFromXMLText(const QByteArray &text, const QString &fileName);

    // The system of the type, or none.
    const T3Requirement *FindRequirement(T3RequirementType type) const;
    // The system of the name (through RequirementTypeFromName: an unknown name finds NRC2007).
    const T3Requirement *GetRequirement(const QString &name) const;

    // The active system, or none.
    const T3Requirement *ActiveRequirement() const { return FActiveRequirement; }
    // Makes the loaded system of the type active; none when that system is not loaded.
    void SetActiveRequirement(T3RequirementType type);

    // The NRC2007 equation of the nutrient and category; empty when NRC2007 is not loaded or has none.
    QString GetNrcFallback(const QString &nutrient, TAnimalCategory category) const;
    // The NRC2007 equation of the nutrient and category, or none.
    const T3NutrientEquation *FindNrcFallback(const QString &nutrient, TAnimalCategory category) const;
    const T3NutrientEquation *FindNrcFallback(int nutrientNumber, TAnimalCategory category) const;
    // Appends "<system>: <nutrient>, <category>: <why>" for every loaded equation whose text does not
    // compile (such an equation gives no requirement).
    void GetFaultyEquations(QStringList &faults) const;
    // The active system's equation, else the NRC2007 one; empty when neither has one (the nutrient
    // then has no requirement for this horse).
    QString GetEquationWithFallback(const QString &nutrient, TAnimalCategory category) const;

    // Appends the names of the loaded systems in type order (NRC2007, NORDIC, INRA, CBV, GfE2014).
    void GetRequirementNames(QStringList &list) const;
    int RequirementCount() const { return int(FRequirementDictionary.size()); }

    // Puts the system under the type, freeing one that was there (an active one is followed by its
    // replacement).
    void AddRequirement(T3RequirementType type, std::unique_ptr<T3Requirement> requirement);
    // Reads the node's first Requirements child and every element after it, each as the Nutrients
    // of one system. No name is read, so each counts as NRC2007, and "Loaded NRC2007" is told for
    // each system taken in. A system already loaded or met twice, or nutrients that do not read,
    // fail the whole read; the catalogue then stays as it was.
    OperationResult FromXMLNode(const pugi::xml_node &node, int DataVersion);

    // Appends the catalogue in the file's layout: RequirementSystem at the indent, Name and
    // Requirements at indent + 2, each Requirement at indent + 4 (in type order).
    void AsXML(QStringList &list, int indent) const;
    // Writes AsXML at indent 0 as text lines without an XML declaration and tells the user
    // "Saved <name>" and the file. A failed write tells "Error saving" and the file, keeps the old
    // file and is returned.
    OperationResult SaveToXMLFile(const QString &fileName) const;
    // "RequirementSystem <name>", a line break and the names of the loaded systems, one a line.
    QString GetDescription() const;

private:
    // Brings FByType in line with the dictionary after it changed.
    void indexTypes();

    std::map<T3RequirementType, std::unique_ptr<T3Requirement>> FRequirementDictionary;
    // The dictionary's systems by type, for FindRequirement (asked for every requirement computed).
    std::array<const T3Requirement *, AllRequirementTypes.size()> FByType{};
    const T3Requirement *FActiveRequirement = nullptr;
    QString FRequirementSystemName;
};
