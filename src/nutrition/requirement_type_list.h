#pragma once

#include "nutrition/requirement_type.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

// A list of requirement systems as the attributes of one element (Available): the system at list
// position n is the attribute "Value<n>" holding its name.

// Value0="NRC2007" Value1="NORDIC" ... (each attribute followed by a blank).
QString RequirementListAttributes(const std::vector<T3RequirementType> &types);
// Appends the system named by every attribute of the element, in document order (a name that
// matches none reads as NRC2007).
void AppendRequirementListFromNode(const pugi::xml_node &node, std::vector<T3RequirementType> &types);
