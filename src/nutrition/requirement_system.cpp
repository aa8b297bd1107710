#include "nutrition/requirement_system.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/requirement_file.h"

#include <utility>

namespace {

using RequirementDictionary = std::map<T3RequirementType, std::unique_ptr<T3Requirement>>;

// Thrown inside the reader for a file that cannot be taken in; the load reports it.
struct RequirementFileError
{
    QString message;
};

std::unique_ptr<T3Requirement> readRequirement(const pugi::xml_node &requirementNode)
{
    if (!XmlHasChild(requirementNode, "Name") || !XmlHasChild(requirementNode, "Nutrients"))
        throw RequirementFileError{TranslateKey("RequirementWithoutNameOrNutrientsTxt")};
    auto requirement = std::make_unique<T3Requirement>(RequirementTypeFromName(XmlChildText(requirementNode, "Name")));
    const OperationResult read = requirement->FromXMLNode(requirementNode.child("Nutrients"));
    if (!read)
        throw RequirementFileError{read.message};
    return requirement;
}

// Adds a system to those read so far and those loaded before; a type met twice is an error.
void addRequirement(RequirementDictionary &read, const RequirementDictionary &loaded,
                    std::unique_ptr<T3Requirement> requirement)
{
    const T3RequirementType type = requirement->RequirementType();
    if (read.count(type) || loaded.count(type))
        throw RequirementFileError{TranslateKey("DuplicateRequirementSystemTxt").arg(RequirementTypeName(type))};
    read.emplace(type, std::move(requirement));
}

} // namespace

OperationResult T3RequirementSystem::LoadFromXMLFile(const QString &fileName)
{
    QByteArray text;
    const OperationResult read = ReadRequirementFileBytes(fileName, text);
    return read ? LoadFromXMLText(text, fileName) : read;
}

OperationResult T3RequirementSystem::LoadFromXMLText(const QByteArray &text, const QString &fileName)
{
    XmlDocument document;
    pugi::xml_node root;
    const OperationResult parsed = ParseRequirementText(text, fileName, document, root);
    if (!parsed || !root || !XmlHasChild(root, "Name"))
        return parsed;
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
    indexTypes();
    return OperationResult::success();
}

T3RequirementSystem &T3RequirementSystem::operator=(T3RequirementSystem &&other) noexcept
{
    // The systems stay where they are, so the type index and the active system still point at them.
    FRequirementDictionary = std::move(other.FRequirementDictionary);
    FByType = std::exchange(other.FByType, {});
    FActiveRequirement = std::exchange(other.FActiveRequirement, nullptr);
    FRequirementSystemName = std::exchange(other.FRequirementSystemName, QString());
    other.FRequirementDictionary.clear();
    return *this;
}

const T3Requirement *T3RequirementSystem::FindRequirement(T3RequirementType type) const
{
    const auto place = size_t(type);
    return place < FByType.size() ? FByType[place] : nullptr;
}

void T3RequirementSystem::indexTypes()
{
    FByType.fill(nullptr);
    for (const auto &[type, requirement] : FRequirementDictionary) {
        if (size_t(type) < FByType.size())
            FByType[size_t(type)] = requirement.get();
    }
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
    const T3NutrientEquation *equation = FindNrcFallback(nutrient, category);
    return equation ? equation->Equation() : QString();
}

const T3NutrientEquation *T3RequirementSystem::FindNrcFallback(const QString &nutrient, TAnimalCategory category) const
{
    const T3Requirement *nrc = FindRequirement(T3RequirementType::rtnrc2007);
    return nrc ? nrc->FindNutrientEquation(nutrient, category) : nullptr;
}

const T3NutrientEquation *T3RequirementSystem::FindNrcFallback(int nutrientNumber, TAnimalCategory category) const
{
    const T3Requirement *nrc = FindRequirement(T3RequirementType::rtnrc2007);
    return nrc ? nrc->FindNutrientEquation(nutrientNumber, category) : nullptr;
}

void T3RequirementSystem::GetFaultyEquations(QStringList &faults) const
{
    for (const auto &entry : FRequirementDictionary)
        entry.second->GetFaultyEquations(faults);
}

QString T3RequirementSystem::GetEquationWithFallback(const QString &nutrient, TAnimalCategory category) const
{
    const QString equation =
        FActiveRequirement ? FActiveRequirement->GetNutrientEquation(nutrient, category) : QString();
    return equation.isEmpty() ? GetNrcFallback(nutrient, category) : equation;
}

void T3RequirementSystem::GetRequirementNames(QStringList &list) const
{
    for (const auto &entry : FRequirementDictionary)
        list.append(entry.second->RequirementName());
}

void T3RequirementSystem::AddRequirement(T3RequirementType type, std::unique_ptr<T3Requirement> requirement)
{
    std::unique_ptr<T3Requirement> &entry = FRequirementDictionary[type];
    if (FActiveRequirement && FActiveRequirement == entry.get())
        FActiveRequirement = requirement.get();
    entry = std::move(requirement);
    indexTypes();
}

OperationResult T3RequirementSystem::FromXMLNode(const pugi::xml_node &node, [[maybe_unused]] int DataVersion)
{
    RequirementDictionary read;
    try {
        for (pugi::xml_node holder = node.child("Requirements"); holder; holder = holder.next_sibling()) {
            if (holder.type() != pugi::node_element)
                continue;
            auto requirement = std::make_unique<T3Requirement>(T3RequirementType::rtnrc2007);
            const OperationResult nutrients = requirement->FromXMLNode(holder);
            if (!nutrients)
                throw RequirementFileError{nutrients.message};
            addRequirement(read, FRequirementDictionary, std::move(requirement));
        }
    } catch (const RequirementFileError &error) {
        return OperationResult::failure(error.message);
    }
    for (auto &[type, requirement] : read) {
        ShowClassicMessage(QStringLiteral("Loaded ") + requirement->RequirementName());
        FRequirementDictionary.emplace(type, std::move(requirement));
    }
    indexTypes();
    return OperationResult::success();
}

void T3RequirementSystem::AsXML(QStringList &list, int indent) const
{
    const QString inner = XMLIndent(indent + 2);
    list.append(XMLIndent(indent) + XMLStartTag(QStringLiteral("RequirementSystem")));
    list.append(inner + XMLElement(QStringLiteral("Name"), FRequirementSystemName));
    list.append(inner + XMLStartTag(QStringLiteral("Requirements")));
    for (const auto &entry : FRequirementDictionary)
        entry.second->AsXML(list, indent + 4);
    list.append(inner + XMLEndTag(QStringLiteral("Requirements")));
    list.append(XMLIndent(indent) + XMLEndTag(QStringLiteral("RequirementSystem")));
}

OperationResult T3RequirementSystem::SaveToXMLFile(const QString &fileName) const
{
    QStringList lines;
    AsXML(lines, 0);
    const OperationResult saved = SaveTextLines(fileName, lines);
    if (saved)
        ShowClassicMessage(TranslateKey("RequirementSystemSavedTxt").arg(FRequirementSystemName, fileName));
    else
        ShowClassicMessage(TranslateKey("ErrorSavingNamedFileTxt").arg(fileName));
    return saved;
}

QString T3RequirementSystem::GetDescription() const
{
    QStringList names;
    GetRequirementNames(names);
    return QStringLiteral("RequirementSystem ") + FRequirementSystemName + QStringLiteral("\r\n")
        + names.join(QStringLiteral("\r\n"));
}
