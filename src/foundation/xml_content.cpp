#include "foundation/xml_content.h"

#include <cstring>

bool XmlContentEqual(const pugi::xml_node &a, const pugi::xml_node &b)
{
    if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 || std::strcmp(a.value(), b.value()) != 0)
        return false;
    pugi::xml_attribute aAttribute = a.first_attribute();
    pugi::xml_attribute bAttribute = b.first_attribute();
    for (; aAttribute && bAttribute;
         aAttribute = aAttribute.next_attribute(), bAttribute = bAttribute.next_attribute())
        if (std::strcmp(aAttribute.name(), bAttribute.name()) != 0
            || std::strcmp(aAttribute.value(), bAttribute.value()) != 0)
            return false;
    if (aAttribute || bAttribute)
        return false;
    pugi::xml_node aChild = a.first_child();
    pugi::xml_node bChild = b.first_child();
    for (; aChild && bChild; aChild = aChild.next_sibling(), bChild = bChild.next_sibling())
        if (!XmlContentEqual(aChild, bChild))
            return false;
    return !aChild && !bChild;
}

namespace {

// FNV-1a over the text and its end, so that "ab" + "c" and "a" + "bc" hash apart.
void XmlContentHashText(size_t &hash, const char *text)
{
    constexpr size_t prime = sizeof(size_t) > 4 ? size_t(1099511628211ULL) : size_t(16777619U);
    for (; *text; ++text)
        hash = (hash ^ static_cast<unsigned char>(*text)) * prime;
    hash = (hash ^ 0xFFU) * prime;
}

void XmlContentHashNode(size_t &hash, const pugi::xml_node &node)
{
    hash = (hash ^ size_t(node.type())) * 31U;
    XmlContentHashText(hash, node.name());
    XmlContentHashText(hash, node.value());
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        XmlContentHashText(hash, attribute.name());
        XmlContentHashText(hash, attribute.value());
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        XmlContentHashNode(hash, child);
    // The end of the children, so that a node's last child and its next sibling hash apart.
    hash = (hash ^ 0xFEU) * 31U;
}

} // namespace

size_t XmlContentHash(const pugi::xml_node &node)
{
    size_t hash = sizeof(size_t) > 4 ? size_t(14695981039346656037ULL) : size_t(2166136261U);
    XmlContentHashNode(hash, node);
    return hash;
}
