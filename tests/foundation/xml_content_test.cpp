/*
 * Checks that XML elements are compared by content and that equal content gives equal hashes. A
 * table of text pairs drives one parameterised test, which parses both texts and compares and
 * hashes their root elements.
 */
#include "foundation/xml_content.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

struct XmlContentCase
{
    const char *name;
    const char *a;
    const char *b;
    bool equal;
};

// Some pairs differ only in structure: "ab" + "c" and "a" + "bc" join to the same text, and
// ChildOneLevelUp lists the same names in the same order. Comparison and hash must therefore take
// in where elements begin and end.
const XmlContentCase xmlContentCases[] = {
    {"SameContent", "<Feed id=\"7\"><Name>Hay</Name><DM>88</DM></Feed>",
     "<Feed id=\"7\"><Name>Hay</Name><DM>88</DM></Feed>", true},
    {"OtherText", "<Feed><Name>Hay</Name><DM>88</DM></Feed>", "<Feed><Name>Hay</Name><DM>87</DM></Feed>", false},
    {"OtherElementName", "<Feed><Name>Hay</Name></Feed>", "<Feed><Nome>Hay</Nome></Feed>", false},
    {"OtherAttributeValue", "<Feed id=\"7\"/>", "<Feed id=\"8\"/>", false},
    {"OtherAttributeName", "<Feed id=\"7\"/>", "<Feed ID=\"7\"/>", false},
    {"AttributeMissing", "<Feed id=\"7\" kind=\"a\"/>", "<Feed id=\"7\"/>", false},
    {"ChildMissing", "<Feed><Name>Hay</Name><DM>88</DM></Feed>", "<Feed><Name>Hay</Name></Feed>", false},
    {"ChildOneLevelUp", "<Feed><A><B/></A><C/></Feed>", "<Feed><A/><B/><C/></Feed>", false},
    {"TextSplitElsewhere", "<Feed><A>ab</A><B>c</B></Feed>", "<Feed><A>a</A><B>bc</B></Feed>", false},
    {"EmptyTextAgainstNone", "<Feed><A></A></Feed>", "<Feed><A/></Feed>", true},
};

class XmlContent : public ::testing::TestWithParam<XmlContentCase>
{
};

TEST_P(XmlContent, ComparesNodeForNodeAndHashesEqualContentAlike)
{
    const XmlContentCase &c = GetParam();
    pugi::xml_document a;
    pugi::xml_document b;
    ASSERT_TRUE(a.load_string(c.a));
    ASSERT_TRUE(b.load_string(c.b));
    const pugi::xml_node aRoot = a.document_element();
    const pugi::xml_node bRoot = b.document_element();
    EXPECT_EQ(XmlContentEqual(aRoot, bRoot), c.equal);
    // In AttributeMissing only one side has the extra attribute, so a comparison that walked just
    // its first argument would fail in one direction.
    EXPECT_EQ(XmlContentEqual(bRoot, aRoot), c.equal);
    EXPECT_TRUE(XmlContentEqual(aRoot, aRoot));
    if (c.equal)
        EXPECT_EQ(XmlContentHash(aRoot), XmlContentHash(bRoot));
    else
        // Not promised, but a hash that lets these collide would make every lookup a comparison.
        EXPECT_NE(XmlContentHash(aRoot), XmlContentHash(bRoot));
}

// The name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, XmlContent, ::testing::ValuesIn(xmlContentCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
