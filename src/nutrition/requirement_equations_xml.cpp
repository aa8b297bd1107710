#include "nutrition/requirement_equations.h"

#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/requirement_file.h"

void T3NutrientEquation::AsXML(QStringList &lines, int indent) const
{
    lines.append(XMLIndent(indent) + XMLElement(QStringLiteral("Equation"), FEquation));
}

void T3NutrientEquation::SetEquation(const QString &text)
{
    FEquation = text;
    FCompiled = TCompiledEquation(text);
}

void T3NutrientEquation::FromXMLNode(const pugi::xml_node &node)
{
    SetEquation(XmlText(node));
}

void T3NutrientRequirement::AsXML(QStringList &lines, int indent) const
{
    const QString inner = XMLIndent(indent + 2);
    lines.append(XMLIndent(indent) + XMLStartTag(QStringLiteral("Nutrient")));
    lines.append(inner + XMLElement(QStringLiteral("Name"), FNutrient));
    for (size_t place = 0; place < CategoryCount; ++place) {
        if (const std::optional<T3NutrientEquation> &equation = FNutrientEquations[place])
            lines.append(
                inner + XMLTagOpen(QStringLiteral("Equation"))
                + XMLAttribute(QStringLiteral("Key"), EnumName(AnimalCategoryGlobalNames, TAnimalCategory(place)))
                + XMLAttribute(QStringLiteral("Value"), equation->Equation()) + XMLEmptyTagClose());
    }
    lines.append(XMLIndent(indent) + XMLEndTag(QStringLiteral("Nutrient")));
}

void T3NutrientRequirement::FromXMLNode(const pugi::xml_node &node)
{
    if (XmlHasChild(node, "Name"))
        FNutrient = XmlChildText(node, "Name");
    for (pugi::xml_node equation = node.child("Equation"); equation; equation = equation.next_sibling("Equation")) {
        if (!equation.attribute("Key"))
            continue;
        AddEquation(AnimalCategoryOfName(XmlAttributeText(equation, "Key")), XmlAttributeText(equation, "Value"));
    }
}

void T3Requirement::AsXML(QStringList &lines, int indent) const
{
    const QString inner = XMLIndent(indent + 2);
    lines.append(XMLIndent(indent) + XMLStartTag(QStringLiteral("Requirement")));
    lines.append(inner + XMLElement(QStringLiteral("Name"), RequirementName()));
    lines.append(inner + XMLStartTag(QStringLiteral("Nutrients")));
    for (const auto &entry : FNutrientRequirementDictionary)
        entry.second.AsXML(lines, indent + 4);
    lines.append(inner + XMLEndTag(QStringLiteral("Nutrients")));
    lines.append(XMLIndent(indent) + XMLEndTag(QStringLiteral("Requirement")));
}

OperationResult T3Requirement::FromXMLNode(const pugi::xml_node &nutrientsNode)
{
    T3Requirement read(*this);
    for (pugi::xml_node node = nutrientsNode.child("Nutrient"); node; node = node.next_sibling("Nutrient")) {
        if (!XmlHasChild(node, "Name"))
            return OperationResult::failure(TranslateKey("RequirementNutrientWithoutNameTxt").arg(RequirementName()));
        T3NutrientRequirement nutrient(QString{});
        nutrient.FromXMLNode(node);
        const QString name = nutrient.Nutrient();
        if (name.isEmpty())
            continue;
        if (!read.AddNutrientRequirement(std::move(nutrient)))
            return OperationResult::failure(TranslateKey("RequirementDuplicateNutrientTxt").arg(name, RequirementName()));
    }
    *this = std::move(read);
    return OperationResult::success();
}

OperationResult T3Requirement::LoadFromXMLFile(const QString &fileName)
{
    QByteArray text;
    XmlDocument document;
    pugi::xml_node root;
    OperationResult result = ReadRequirementFileBytes(fileName, text);
    if (result)
        result = ParseRequirementText(text, fileName, document, root);
    if (!result || !root)
        return result;
    T3Requirement read(RequirementTypeFromName(XmlChildText(root, "Name")));
    read.FNutrientRequirementDictionary = FNutrientRequirementDictionary;
    read.reindexNutrients();
    result = read.FromXMLNode(root.child("Nutrients"));
    if (!result)
        return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, result.message));
    *this = std::move(read);
    return result;
}
