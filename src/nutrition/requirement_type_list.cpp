#include "nutrition/requirement_type_list.h"

#include "foundation/xml_text.h"

QString RequirementListAttributes(const std::vector<T3RequirementType> &types)
{
    QString attributes;
    for (std::size_t index = 0; index < types.size(); ++index)
        attributes += XMLAttribute(QStringLiteral("Value%1").arg(index), RequirementTypeName(types[index]));
    return attributes;
}

void AppendRequirementListFromNode(const pugi::xml_node &node, std::vector<T3RequirementType> &types)
{
    for (const pugi::xml_attribute &attribute : node.attributes())
        types.push_back(RequirementTypeFromName(QString::fromUtf8(attribute.value())));
}
