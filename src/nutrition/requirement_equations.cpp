#include "nutrition/requirement_equations.h"

#include "foundation/enum_names.h"
#include "nutrition/nutrient_numbers.h"

QString T3NutrientRequirement::FindEquation(TAnimalCategory category) const
{
    const T3NutrientEquation *equation = FindNutrientEquation(category);
    return equation ? equation->Equation() : QString();
}

bool T3NutrientRequirement::HasCategory(TAnimalCategory category) const
{
    const std::optional<size_t> place = PlaceOf(category);
    return place && FNutrientEquations[*place].has_value();
}

void T3NutrientRequirement::AddEquation(TAnimalCategory category, const QString &equation)
{
    const std::optional<size_t> place = PlaceOf(category);
    if (equation.isEmpty() || !place)
        return;
    FNutrientEquations[*place].emplace(equation);
}

QString T3NutrientRequirement::Description() const
{
    return QStringLiteral("NutrientRequirement ") + FNutrient;
}

const T3NutrientEquation *T3NutrientRequirement::FindNutrientEquation(TAnimalCategory category) const
{
    const std::optional<size_t> place = PlaceOf(category);
    if (!place)
        return nullptr;
    const std::optional<T3NutrientEquation> &equation = FNutrientEquations[*place];
    return equation && !equation->IsEmpty() ? &*equation : nullptr;
}

void T3NutrientRequirement::GetFaultyEquations(QStringList &faults) const
{
    for (size_t place = 0; place < CategoryCount; ++place) {
        const std::optional<T3NutrientEquation> &equation = FNutrientEquations[place];
        if (equation && !equation->Compiled().Error().isEmpty())
            faults.append(FNutrient + QStringLiteral(", ") + EnumName(AnimalCategoryGlobalNames, TAnimalCategory(place))
                          + QStringLiteral(": ") + equation->Compiled().Error());
    }
}

const T3NutrientEquation *T3Requirement::FindNutrientEquation(const QString &nutrient, TAnimalCategory category) const
{
    const T3NutrientRequirement *requirement = FindRequirement(nutrient);
    return requirement ? requirement->FindNutrientEquation(category) : nullptr;
}

void T3Requirement::GetFaultyEquations(QStringList &faults) const
{
    QStringList own;
    for (const auto &[name, requirement] : FNutrientRequirementDictionary)
        requirement.GetFaultyEquations(own);
    for (const QString &fault : own)
        faults.append(RequirementName() + QStringLiteral(": ") + fault);
}

QString T3Requirement::GetNutrientEquation(const QString &nutrient, TAnimalCategory category) const
{
    const T3NutrientRequirement *requirement = FindRequirement(nutrient);
    return requirement ? requirement->FindEquation(category) : QString();
}

T3Requirement::T3Requirement(const T3Requirement &other)
    : FRequirementType(other.FRequirementType), FNutrientRequirementDictionary(other.FNutrientRequirementDictionary)
{
    reindexNutrients();
}

T3Requirement &T3Requirement::operator=(const T3Requirement &other)
{
    if (this != &other) {
        FRequirementType = other.FRequirementType;
        FNutrientRequirementDictionary = other.FNutrientRequirementDictionary;
        reindexNutrients();
    }
    return *this;
}

// A moved dictionary keeps its entries where they are, so the index moves with it.
T3Requirement::T3Requirement(T3Requirement &&other) noexcept
    : FRequirementType(other.FRequirementType),
      FNutrientRequirementDictionary(std::move(other.FNutrientRequirementDictionary)),
      FByNutrientNumber(std::move(other.FByNutrientNumber))
{
    other.FNutrientRequirementDictionary.clear();
    other.FByNutrientNumber.clear();
}

T3Requirement &T3Requirement::operator=(T3Requirement &&other) noexcept
{
    if (this != &other) {
        FRequirementType = other.FRequirementType;
        FNutrientRequirementDictionary = std::move(other.FNutrientRequirementDictionary);
        FByNutrientNumber = std::move(other.FByNutrientNumber);
        other.FNutrientRequirementDictionary.clear();
        other.FByNutrientNumber.clear();
    }
    return *this;
}

void T3Requirement::indexNutrient(const QString &nutrient, const T3NutrientRequirement &requirement)
{
    const int number = NutrientNumberOf(nutrient);
    if (number >= int(FByNutrientNumber.size()))
        FByNutrientNumber.resize(size_t(number) + 1, nullptr);
    FByNutrientNumber[size_t(number)] = &requirement;
}

void T3Requirement::reindexNutrients()
{
    FByNutrientNumber.clear();
    for (const auto &[name, requirement] : FNutrientRequirementDictionary)
        indexNutrient(name, requirement);
}

const T3NutrientRequirement *T3Requirement::FindRequirement(int nutrientNumber) const
{
    return nutrientNumber >= 0 && nutrientNumber < int(FByNutrientNumber.size())
        ? FByNutrientNumber[size_t(nutrientNumber)]
        : nullptr;
}

const T3NutrientEquation *T3Requirement::FindNutrientEquation(int nutrientNumber, TAnimalCategory category) const
{
    const T3NutrientRequirement *requirement = FindRequirement(nutrientNumber);
    return requirement ? requirement->FindNutrientEquation(category) : nullptr;
}

const T3NutrientRequirement *T3Requirement::FindRequirement(const QString &nutrient) const
{
    const auto found = FNutrientRequirementDictionary.find(nutrient);
    return found == FNutrientRequirementDictionary.end() ? nullptr : &found->second;
}

bool T3Requirement::HasNutrient(const QString &nutrient) const
{
    return FindRequirement(nutrient) != nullptr;
}

bool T3Requirement::AddNutrientRequirement(T3NutrientRequirement requirement)
{
    const QString nutrient = requirement.Nutrient();
    const auto [entry, added] = FNutrientRequirementDictionary.try_emplace(nutrient, std::move(requirement));
    if (added)
        indexNutrient(entry->first, entry->second);
    return added;
}

T3NutrientRequirement &T3Requirement::nutrientRequirement(const QString &nutrient)
{
    const auto [entry, added] = FNutrientRequirementDictionary.try_emplace(nutrient, T3NutrientRequirement(nutrient));
    if (added)
        indexNutrient(entry->first, entry->second);
    return entry->second;
}
