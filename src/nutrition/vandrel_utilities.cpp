#include "nutrition/vandrel_utilities.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/xml_reader.h"

const TNutrientEquation *THorseRequirement::GetNutrientEquation(const QString &nutrient, TAnimalCategory category) const
{
    const TNutrientRequirement *requirement = FNutrientRequirements.FindName(nutrient);
    return requirement ? requirement->NutrientEquations().FindCategory(category) : nullptr;
}

void THorseRequirement::DivideFactors(double divisor)
{
    for (int index = 0; index < FNutrientRequirements.Count(); ++index) {
        TNutrientRequirement *requirement = FNutrientRequirements.Items(index);
        requirement->SetNutrientOptFactor(requirement->NutrientOptFactor() / divisor);
        requirement->SetNutrientMaxFactor(requirement->NutrientMaxFactor() / divisor);
    }
}

void THorseRequirement::ToXMLNode(pugi::xml_node node) const
{
    AddXmlChildText(node, "RequirementSystemName", FRequirementSystemName);
    AddXmlChildInteger(node, "RequirementSystemOrigin", static_cast<int>(FRequirementSystemOrigin));
    FNutrientRequirements.ToXMLNode(node);
}

void THorseRequirement::FromXMLNode(const pugi::xml_node &node, int DataVersion)
{
    FRequirementSystemName = XmlChildText(node, "RequirementSystemName");
    FRequirementSystemOrigin = XmlChildEnum(node, "RequirementSystemOrigin", TRequirementSystemOrigin::roUserDefined);
    FNutrientRequirements.FromXMLNode(node, DataVersion);
}

void THorseRequirement::GetNutrientEquationValuePairs(TAnimalCategory category, const QStringList &nutrients,
                                                      QStringList &lines) const
{
    for (const QString &nutrient : nutrients) {
        if (!FNutrientRequirements.Find(nutrient))
            continue;
        const TNutrientEquation *equation = GetNutrientEquation(nutrient, category);
        lines.append(nutrient + QStringLiteral(" = ") + (equation ? equation->Equation() : QStringLiteral(" ")));
    }
}

void THorseRequirement::GetCategoryEquationValuePairs(const QString &nutrient, QStringList &lines) const
{
    if (!FNutrientRequirements.Find(nutrient))
        return;
    for (int index = 0; index < int(AnimalCategoryGlobalNames.size()); ++index) {
        const auto category = static_cast<TAnimalCategory>(index);
        const TNutrientEquation *equation = GetNutrientEquation(nutrient, category);
        lines.append(AnimalCategoryDisplayName(category) + QStringLiteral(" = ")
                     + (equation ? equation->Equation() : QString()));
    }
}

THorseRequirement *THorseRequirements::FindHorseRequirement(const QString &name) const
{
    for (int index = 0; index < Count(); ++index) {
        if (Items(index)->RequirementSystemName().compare(name, Qt::CaseInsensitive) == 0)
            return Items(index);
    }
    return nullptr;
}

bool THorseRequirements::HorseRequirementExists(const QString &name) const
{
    return FindHorseRequirement(name) != nullptr;
}

void THorseRequirements::GetRequirementSystemNames(QStringList &list) const
{
    for (int index = 0; index < Count(); ++index)
        list.append(Items(index)->RequirementSystemName());
}

TKeyMatch THorseRequirements::CompareItemAndValue(const THorseRequirement &item, const QVariant &value) const
{
    const QString key = value.toString();
    if (item.RequirementSystemName() == key)
        return TKeyMatch::Exact;
    return item.RequirementSystemName().contains(key) ? TKeyMatch::Partial : TKeyMatch::None;
}

void TRequirementSystem::ToXMLNode(pugi::xml_node node) const
{
    FHorseRequirements.ToXMLNode(node);
}

void TRequirementSystem::FromXMLNode(const pugi::xml_node &node, int DataVersion)
{
    FHorseRequirements.FromXMLNode(node, DataVersion);
}

void TVandrelUtilities::DoToXMLDocument(pugi::xml_node documentElement) const
{
    FRequirementSystem.ToXMLNode(documentElement.append_child("RequirementSystem"));
}

void TVandrelUtilities::DoFromXMLDocument(const pugi::xml_node &documentElement, int DataVersion)
{
    FRequirementSystem.FromXMLNode(documentElement.child("RequirementSystem"), DataVersion);
}
