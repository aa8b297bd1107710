#include "nutrition/requirement_system.h"

#include "foundation/message_dialogs.h"
#include "foundation/xml_reader.h"

#include <QFile>

namespace {

using RequirementDictionary = std::map<T3RequirementType, std::unique_ptr<T3Requirement>>;

// Thrown inside the reader for a file that cannot be taken in; the load reports it.
struct RequirementFileError
{
    QString message;
};

void readEquations(const pugi::xml_node &nutrientNode, T3NutrientRequirement &requirement)
{
    for (pugi::xml_node equation = nutrientNode.child("Equation"); equation;
         equation = equation.next_sibling("Equation")) {
        if (!equation.attribute("Key"))
            continue;
        const TAnimalCategory category = AnimalCategoryOfName(XmlAttributeText(equation, "Key"));
        requirement.AddEquation(category, XmlAttributeText(equation, "Value"));
    }
}

std::unique_ptr<T3Requirement> readRequirement(const pugi::xml_node &requirementNode)
{
    if (!XmlHasChild(requirementNode, "Name") || !XmlHasChild(requirementNode, "Nutrients"))
        throw RequirementFileError{QStringLiteral("A Requirement has no Name or no Nutrients")};
    auto requirement = std::make_unique<T3Requirement>(RequirementTypeFromName(XmlChildText(requirementNode, "Name")));
    const pugi::xml_node nutrients = requirementNode.child("Nutrients");
    for (pugi::xml_node nutrientNode = nutrients.child("Nutrient"); nutrientNode;
         nutrientNode = nutrientNode.next_sibling("Nutrient")) {
        if (!XmlHasChild(nutrientNode, "Name"))
            throw RequirementFileError{QStringLiteral("A Nutrient of %1 has no Name").arg(requirement->RequirementName())};
        T3NutrientRequirement nutrient(XmlChildText(nutrientNode, "Name"));
        readEquations(nutrientNode, nutrient);
        if (nutrient.Nutrient().isEmpty())
            continue;
        const QString name = nutrient.Nutrient();
        if (!requirement->AddNutrientRequirement(std::move(nutrient)))
            throw RequirementFileError{
                QStringLiteral("Duplicate nutrient %1 in %2").arg(name, requirement->RequirementName())};
    }
    return requirement;
}

// Adds a system to those read so far and those loaded before; a type met twice is an error.
void addRequirement(RequirementDictionary &read, const RequirementDictionary &loaded,
                    std::unique_ptr<T3Requirement> requirement)
{
    const T3RequirementType type = requirement->RequirementType();
    if (read.count(type) || loaded.count(type))
        throw RequirementFileError{QStringLiteral("Duplicate requirement system %1").arg(RequirementTypeName(type))};
    read.emplace(type, std::move(requirement));
}

} // namespace

OperationResult T3RequirementSystem::LoadFromXMLFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, file.errorString()));
    return LoadFromXMLText(file.readAll(), fileName);
}

OperationResult T3RequirementSystem::LoadFromXMLText(const QByteArray &text, const QString &fileName)
{
    XmlDocument document;
    const bool parsed = document.loadText(text);
    // A text without any element is told like a wrong document element; other damage fails.
    if (!parsed && !document.errorMessage().startsWith(QLatin1String("No document element")))
        return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, document.errorMessage()));
    if (!parsed || !document.hasDocumentElement("RequirementSystem")) {
        ShowClassicMessage(fileName + QStringLiteral(": Not valid file RequirementSystem"));
        return OperationResult::success();
    }
    const pugi::xml_node root = document.documentElement();
    if (!XmlHasChild(root, "Name"))
        return OperationResult::success();
    RequirementDictionary read;
    try {
        const pugi::xml_node requirements = root.child("Requirements");
        for (pugi::xml_node node = requirements.child("Requirement"); node; node = node.next_sibling("Requirement"))
            addRequirement(read, FRequirementDictionary, readRequirement(node));
    } catch (const RequirementFileError &error) {
        return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, error.message));
    }
    FRequirementSystemName = XmlChildText(root, "Name");
    for (auto &[type, requirement] : read)
        FRequirementDictionary.emplace(type, std::move(requirement));
    return OperationResult::success();
}

const T3Requirement *T3RequirementSystem::FindRequirement(T3RequirementType type) const
{
    const auto found = FRequirementDictionary.find(type);
    return found == FRequirementDictionary.end() ? nullptr : found->second.get();
}

const T3Requirement *T3RequirementSystem::GetRequirement(const QString &name) const
{
    return FindRequirement(RequirementTypeFromName(name));
}

void T3RequirementSystem::SetActiveRequirement(T3RequirementType type)
{
    FActiveRequirement = FindRequirement(type);
}

QString T3RequirementSystem::GetNrcFallback(const QString &nutrient, TAnimalCategory category) const
{
    const T3Requirement *nrc = FindRequirement(T3RequirementType::rtnrc2007);
    return nrc ? nrc->GetNutrientEquation(nutrient, category) : QString();
}

QString T3RequirementSystem::GetEquationWithFallback(const QString &nutrient, TAnimalCategory category) const
{
    const QString equation = FActiveRequirement ? FActiveRequirement->GetNutrientEquation(nutrient, category) : QString();
    return equation.isEmpty() ? GetNrcFallback(nutrient, category) : equation;
}

void T3RequirementSystem::GetRequirementNames(QStringList &list) const
{
    for (const auto &entry : FRequirementDictionary)
        list.append(entry.second->RequirementName());
}
