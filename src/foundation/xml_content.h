#pragma once

#include <cstddef>
#include <pugixml.hpp>

// Comparing parsed XML by content, for readers that read each distinct element of a document once.

// Whether two nodes hold the same: kind, name, value, the attributes in order and the children,
// node for node, all the way down.
bool XmlContentEqual(const pugi::xml_node &a, const pugi::xml_node &b);
// A hash of what XmlContentEqual compares: nodes equal in content have the same hash.
size_t XmlContentHash(const pugi::xml_node &node);
