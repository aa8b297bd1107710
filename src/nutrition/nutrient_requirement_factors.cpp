#include "nutrition/nutrient_requirement_factors.h"

#include "foundation/xml_reader.h"
#include "nutrition/nutrient_numbers.h"

namespace {
constexpr int FactorPrecision = 3;
constexpr int FactorDecimals = 1;
} // namespace

TNutrientEquation::TNutrientEquation(TAnimalCategory category, const QString &equation)
    : FAnimalCategory(category), FEquation(equation), FCompiled(equation)
{
}

void TNutrientEquation::SetEquation(const QString &equation)
{
    FEquation = equation;
    FCompiled = TCompiledEquation(equation);
}

void TNutrientEquation::ToXMLNode(pugi::xml_node node) const
{
    AddXmlChildInteger(node, "AnimalCategory", static_cast<int>(FAnimalCategory));
    AddXmlChildText(node, "Equation", FEquation);
}

void TNutrientEquation::FromXMLNode(const pugi::xml_node &node, int DataVersion)
{
    FAnimalCategory = XmlChildEnum(node, "AnimalCategory", TAnimalCategory::acBreedingMale);
    SetEquation(XmlChildText(node, "Equation"));
}

TNutrientEquation *TNutrientEquations::Add(TAnimalCategory category, const QString &equation)
{
    TNutrientEquation *item = Find(static_cast<int>(category));
    if (!item)
        item = Add(std::make_unique<TNutrientEquation>(category, QString()));
    item->SetEquation(equation);
    return item;
}

const TNutrientEquation *TNutrientEquations::FindCategory(TAnimalCategory category) const
{
    for (int index = 0; index < Count(); ++index) {
        if (Items(index)->AnimalCategory() == category)
            return Items(index);
    }
    return nullptr;
}

TKeyMatch TNutrientEquations::CompareItemAndValue(const TNutrientEquation &item, const QVariant &value) const
{
    bool isNumber = false;
    const int key = value.toInt(&isNumber);
    return isNumber && key == static_cast<int>(item.AnimalCategory()) ? TKeyMatch::Exact : TKeyMatch::None;
}

void TNutrientRequirement::ToXMLNode(pugi::xml_node node) const
{
    AddXmlChildText(node, "NutrientName", FNutrientName);
    AddXmlChildFloat(node, "NutrientOptFactor", FNutrientOptFactor, FactorPrecision, FactorDecimals);
    AddXmlChildFloat(node, "NutrientMaxFactor", FNutrientMaxFactor, FactorPrecision, FactorDecimals);
    FNutrientEquations.ToXMLNode(node);
}

void TNutrientRequirement::SetNutrientName(const QString &name)
{
    FNutrientName = name;
    nameChanged();
}

void TNutrientRequirement::nameChanged()
{
    if (FList)
        FList->reindex();
}

void TNutrientRequirement::FromXMLNode(const pugi::xml_node &node, int DataVersion)
{
    // The name is found anew before a factor that cannot be read ends the reading.
    FNutrientName = XmlChildText(node, "NutrientName");
    nameChanged();
    FNutrientOptFactor = XmlChildFloat(node, "NutrientOptFactor");
    FNutrientMaxFactor = XmlChildFloat(node, "NutrientMaxFactor");
    FNutrientEquations.FromXMLNode(node, DataVersion);
}

TNutrientRequirement *TNutrientRequirements::Add(const QString &name)
{
    TNutrientRequirement *item = Find(name);
    return item ? item : Add(std::make_unique<TNutrientRequirement>(name));
}

TNutrientRequirement *TNutrientRequirements::Add(std::unique_ptr<TNutrientRequirement> item)
{
    TNutrientRequirement *added = TVandrelObjectList::Add(std::move(item));
    reindex();
    return added;
}

void TNutrientRequirements::Delete(int index)
{
    TVandrelObjectList::Delete(index);
    reindex();
}

void TNutrientRequirements::Clear()
{
    TVandrelObjectList::Clear();
    reindex();
}

void TNutrientRequirements::FromXMLNode(const pugi::xml_node &node, int DataVersion, const QString &NodeName)
{
    try {
        TVandrelObjectList::FromXMLNode(node, DataVersion, NodeName);
    } catch (...) {
        reindex();
        throw;
    }
    reindex();
}

void TNutrientRequirements::reindex()
{
    FByNutrientNumber.clear();
    for (int index = 0; index < Count(); ++index) {
        TNutrientRequirement *item = Items(index);
        item->FList = this;
        const auto number = size_t(NutrientNumberOf(item->NutrientNameRef()));
        if (number >= FByNutrientNumber.size())
            FByNutrientNumber.resize(number + 1, nullptr);
        if (!FByNutrientNumber[number])
            FByNutrientNumber[number] = item;
    }
}

TNutrientRequirement *TNutrientRequirements::FindNumber(int nutrientNumber) const
{
    return nutrientNumber >= 0 && size_t(nutrientNumber) < FByNutrientNumber.size()
        ? FByNutrientNumber[size_t(nutrientNumber)]
        : nullptr;
}

TNutrientRequirement *TNutrientRequirements::FindName(const QString &name) const
{
    for (int index = 0; index < Count(); ++index) {
        TNutrientRequirement *item = Items(index);
        if (item->NutrientNameRef() == name)
            return item;
    }
    return nullptr;
}

TKeyMatch TNutrientRequirements::CompareItemAndValue(const TNutrientRequirement &item, const QVariant &value) const
{
    return item.NutrientName() == value.toString() ? TKeyMatch::Exact : TKeyMatch::None;
}
