#include "foundation/nutrient_schemas.h"

#include <algorithm>
#include <vector>

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_tag_line.h"
#include "foundation/xml_text.h"

void TNutrientGroup::AddNutrient(int position, const QString &name)
{
    NutrientSequence[position] = name;
}

void TNutrientGroup::LoadFromGroupNode(const pugi::xml_node &node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (XmlIsElement(child))
            AddNutrient(Count(), XmlAttributeText(child, "Value"));
    }
}

void TNutrientGroup::GetNutrientSequence(QStringList &list) const
{
    for (int position = 0; position < Count(); ++position) {
        const auto found = NutrientSequence.find(position);
        list << (found == NutrientSequence.end() ? QString() : found->second);
    }
}

void TNutrientGroup::GetNutrientGroupAsXML(QStringList &lines, int indent) const
{
    const QString element = QStringLiteral("NutrientGroup");
    lines << XMLIndent(indent) + XMLTagLine(element, {{QStringLiteral("Name"), intGroupName}}, false);
    QStringList names;
    GetNutrientSequence(names);
    for (const QString &name : std::as_const(names))
        lines << XMLIndent(indent + 2)
                + XMLTagLine(QStringLiteral("Nutrient"), {{QStringLiteral("Value"), name}}, true);
    lines << XMLIndent(indent) + XMLEndTag(element);
}

void TNutrientSchema::AddGroup(int number, std::unique_ptr<TNutrientGroup> group)
{
    NutrientGroupDict[number] = std::move(group);
}

void TNutrientSchema::LoadFromSchemaNode(const pugi::xml_node &node)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (!XmlIsElement(child))
            continue;
        auto group = std::make_unique<TNutrientGroup>(XmlAttributeText(child, "Name"));
        group->LoadFromGroupNode(child);
        AddGroup(Count(), std::move(group));
    }
}

void TNutrientSchema::GetNutrientSequence(QStringList &list) const
{
    for (const auto &[number, group] : NutrientGroupDict)
        group->GetNutrientSequence(list);
}

const TNutrientGroup *TNutrientSchema::GetGroup(const QString &name) const
{
    for (const auto &[number, group] : NutrientGroupDict) {
        if (group->GroupName() == name)
            return group.get();
    }
    return nullptr;
}

void TNutrientSchema::GetNutrientSchemaAsXML(QStringList &lines, int indent) const
{
    const QString element = QStringLiteral("NutrientSchema");
    lines << XMLIndent(indent) + XMLTagLine(element, {{QStringLiteral("Name"), FSchemaName}}, false);
    for (const auto &[number, group] : NutrientGroupDict)
        group->GetNutrientGroupAsXML(lines, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(element);
}

OperationResult TNutrientSchemas::LoadFromSchemasNode(const pugi::xml_node &node)
{
    QStringList problems;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (!XmlIsElement(child))
            continue;
        const QString name = XmlAttributeText(child, "Name");
        if (HasSchema(name)) {
            problems << TranslateKey("NutrientSchemaGivenTwiceTxt").arg(name);
            continue;
        }
        auto schema = std::make_unique<TNutrientSchema>(name);
        schema->LoadFromSchemaNode(child);
        NutrientSchemaDict.push_back(std::move(schema));
    }
    if (!HasSchema(RequirementlistName))
        problems << TranslateKey("NutrientSchemaIsMissingTxt").arg(RequirementlistName);
    if (!HasSchema(AllNutrientsName)) {
        problems << TranslateKey("NutrientSchemaMissingOthersStandInTxt").arg(AllNutrientsName);
        QStringList every;
        for (const std::unique_ptr<TNutrientSchema> &schema : NutrientSchemaDict)
            schema->GetNutrientSequence(every);
        every.removeDuplicates();
        auto group = std::make_unique<TNutrientGroup>(AllNutrientsName);
        for (const QString &nutrient : std::as_const(every))
            group->AddNutrient(group->Count(), nutrient);
        auto schema = std::make_unique<TNutrientSchema>(AllNutrientsName);
        schema->AddGroup(0, std::move(group));
        NutrientSchemaDict.push_back(std::move(schema));
    }
    if (problems.isEmpty())
        return OperationResult::success();
    return OperationResult::failure(problems.join(QStringLiteral("\r\n")));
}

const TNutrientSchema *TNutrientSchemas::FindNutrientSchema(const QString &name) const
{
    for (const std::unique_ptr<TNutrientSchema> &schema : NutrientSchemaDict) {
        if (schema->SchemaName() == name)
            return schema.get();
    }
    return nullptr;
}

const TNutrientSchema &TNutrientSchemas::GetNutrientSchema(const QString &name) const
{
    if (const TNutrientSchema *schema = FindNutrientSchema(name))
        return *schema;
    return missingSchema(name);
}

const TNutrientSchema &TNutrientSchemas::GetActiveNutrientSchema() const
{
    return GetNutrientSchema(FActiveSchema);
}

const TNutrientSchema &TNutrientSchemas::missingSchema(const QString &name) const
{
    auto &standIn = FMissingSchemas[name];
    if (!standIn) {
        standIn = std::make_unique<TNutrientSchema>(name);
        ShowClassicMessage(TranslateKey("ErrorNutrientSchemaIsMissingTxt").arg(name));
    }
    if (name == FActiveSchema) {
        if (const TNutrientSchema *all = FindNutrientSchema(AllNutrientsName))
            return *all;
    }
    return *standIn;
}

void TNutrientSchemas::GetNutrientSequence(QStringList &list) const
{
    std::vector<const TNutrientSchema *> byName;
    for (const std::unique_ptr<TNutrientSchema> &schema : NutrientSchemaDict)
        byName.push_back(schema.get());
    std::stable_sort(byName.begin(), byName.end(), [](const TNutrientSchema *a, const TNutrientSchema *b) {
        return a->SchemaName() < b->SchemaName();
    });
    for (const TNutrientSchema *schema : byName)
        schema->GetNutrientSequence(list);
}

void TNutrientSchemas::GetNutrientSchemasAsXML(QStringList &lines, int indent) const
{
    const QString element = QStringLiteral("NutrientSchemas");
    lines << XMLIndent(indent) + XMLStartTag(element);
    for (const std::unique_ptr<TNutrientSchema> &schema : NutrientSchemaDict)
        schema->GetNutrientSchemaAsXML(lines, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(element);
}
