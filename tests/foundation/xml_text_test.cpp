/*
 * Checks the functions that build XML text together with the reader that takes it apart again.
 * Tables of cases pin the exact characters of tags, attributes and escaped values, and round trips
 * then send built lines through XmlDocument and expect the original values back. Further tests
 * read lists of strings that repeat or nearly repeat one another, to show that no list picks up
 * another's texts. The last ones compare name lookup with the parser's own.
 */
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <gtest/gtest.h>

namespace {
struct TextCase
{
    const char *name;
    // In the builder cases this is the finished line, while in the escaping cases it is the input
    // still to be escaped.
    QString actual;
    QString expected;
};

void PrintTo(const TextCase &textCase, std::ostream *out)
{
    *out << textCase.name;
}

class XmlTextBuilders : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(XmlTextBuilders, BuildTheExpectedLine)
{
    EXPECT_EQ(GetParam().actual.toStdString(), GetParam().expected.toStdString());
}

// The builders run while this table is initialised, before any test body, so they cannot rely on
// anything a test sets up. XMLTagOpen and XMLAttribute both end in a blank, which is why the
// pieces join without separators and the assembled element reads <Name Key="K" />.
const TextCase builderCases[] = {
    {"IndentZero", XMLIndent(0), ""},
    {"IndentFour", XMLIndent(4), "    "},
    {"IndentNegative", XMLIndent(-2), ""},
    {"StartTag", XMLStartTag("Stable"), "<Stable>"},
    {"EndTag", XMLEndTag("Stable"), "</Stable>"},
    {"Element", XMLElement("Name", "Salt & Pepper"), "<Name>Salt &amp; Pepper</Name>"},
    {"ElementHoldingAnEntity", XMLElement("Name", "Salt &amp; Pepper"), "<Name>Salt &amp;amp; Pepper</Name>"},
    {"ElementAmpersandAtEnd", XMLElement("X", "&"), "<X>&amp;</X>"},
    {"ElementEmpty", XMLElement("X", ""), "<X></X>"},
    {"FileVersion", FileVersionElement("3.33"), "<FileVersion>3.33</FileVersion>"},
    {"TagOpen", XMLTagOpen("Name"), "<Name "},
    {"Attribute", XMLAttribute("Key", "A&B"), "Key=\"A&amp;B\" "},
    {"AttributeQuote", XMLAttribute("Key", "say \"hi\""), "Key=\"say &quot;hi&quot;\" "},
    {"AttributeLineBreaks", XMLAttribute("Note", "a\r\nb\tc"), "Note=\"a&#13;&#10;b&#9;c\" "},
    {"TagClose", XMLTagClose(), ">"},
    {"EmptyTagClose", XMLEmptyTagClose(), "/>"},
    {"Declaration", XMLDeclaration(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
    {"AssembledElement", XMLTagOpen("Name") + XMLAttribute("Key", "K") + XMLEmptyTagClose(), "<Name Key=\"K\" />"},
};
// GoogleTest makes the name part of the test's name, so it must be unique within the table and
// consist of ASCII letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, XmlTextBuilders, ::testing::ValuesIn(builderCases),
                         [](const auto &info) { return std::string(info.param.name); });

class EscapeAmpersandsCases : public ::testing::TestWithParam<TextCase>
{
};

// Angle brackets and double quotes are escaped too, in spite of the function's name; an apostrophe
// stays as it is.
TEST_P(EscapeAmpersandsCases, EscapesEveryAmpersand)
{
    EXPECT_EQ(EscapeAmpersands(GetParam().actual).toStdString(), GetParam().expected.toStdString());
}

// An ampersand is escaped without looking at what follows it: "&lt;" becomes "&amp;lt;". The
// ampersands that the escaping itself brings in must not be escaped again, so "<b>" gives
// "&lt;b&gt;" and not "&amp;lt;b&amp;gt;".
const TextCase escapeCases[] = {
    {"Plain", "Hay 1st cut", "Hay 1st cut"},
    {"Empty", "", ""},
    {"LoneAmpersand", "A & B", "A &amp; B"},
    {"AmpersandAtEnd", "AB&", "AB&amp;"},
    {"ShortTailAfterAmpersand", "&am", "&amp;am"},
    {"AmpEntityEscaped", "A &amp; B", "A &amp;amp; B"},
    {"LessThanEntityEscaped", "&lt;tag&gt;", "&amp;lt;tag&amp;gt;"},
    {"OtherNamedEntitiesEscaped", "&quot;&apos;", "&amp;quot;&amp;apos;"},
    {"DecimalReferenceEscaped", "&#38;", "&amp;#38;"},
    {"HexReferenceEscaped", "&#x26;", "&amp;#x26;"},
    {"UnknownEntityEscaped", "&nbsp;", "&amp;nbsp;"},
    {"AngleBrackets", "<b>", "&lt;b&gt;"},
    {"Quotes", "6\" nail", "6&quot; nail"},
    {"ApostropheUntouched", "Horse's", "Horse's"},
    {"NonAscii", "Hø & Strå", "Hø &amp; Strå"},
};
INSTANTIATE_TEST_SUITE_P(Texts, EscapeAmpersandsCases, ::testing::ValuesIn(escapeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// What the builders write, the reader gives back unchanged, also a value that looks escaped.
TEST(XmlText, ElementAndAttributeValuesSurviveTheReader)
{
    const QStringList values{"Salt & Pepper", "<b>bold</b>",     "6\" nail",       "Hø/Strå \u00e9",
                             "two\nlines",    "tab\there",       "&amp;",          "&lt;tag&gt;",
                             "&#38;&#x26;",   "Smith &amp Sons", "&quot;A&quot; &"};
    for (const QString &value : values) {
        // The same value goes in as attribute and as text, because the two are written
        // differently: XMLAttribute turns a line break or tab into a character reference, since an
        // XML parser may read a raw one in an attribute as a blank.
        const QString line = XMLTagOpen("Item") + XMLAttribute("Value", value) + XMLTagClose() + EscapeAmpersands(value)
            + XMLEndTag("Item");
        XmlDocument document;
        ASSERT_TRUE(document.loadText(line.toUtf8())) << line.toStdString();
        EXPECT_EQ(XmlAttributeText(document.documentElement(), "Value"), value) << line.toStdString();
        EXPECT_EQ(XmlText(document.documentElement()), value) << line.toStdString();
    }
}

// A line the program wrote before every "&" was escaped reads as it did and is written back with
// the same bytes: the escaping of values without an entity in them did not change.
TEST(XmlText, StoredLinesReadAndWriteAsBefore)
{
    const struct
    {
        const char *line;
        const char *value;
    } stored[] = {
        {"<Item Value=\"Salt &amp; Pepper\" >Salt &amp; Pepper</Item>", "Salt & Pepper"},
        {"<Item Value=\"&lt;b&gt; &quot;x&quot;\" >&lt;b&gt; &quot;x&quot;</Item>", "<b> \"x\""},
        {"<Item Value=\"Hø &amp; Strå &amp;\" >Hø &amp; Strå &amp;</Item>", "Hø & Strå &"},
    };
    for (const auto &c : stored) {
        XmlDocument document;
        ASSERT_TRUE(document.loadText(c.line)) << c.line;
        const QString attribute = XmlAttributeText(document.documentElement(), "Value");
        const QString text = XmlText(document.documentElement());
        EXPECT_EQ(attribute, QString::fromUtf8(c.value)) << c.line;
        EXPECT_EQ(text, QString::fromUtf8(c.value)) << c.line;
        const QString rewritten = XMLTagOpen("Item") + XMLAttribute("Value", attribute) + XMLTagClose()
            + EscapeAmpersands(text) + XMLEndTag("Item");
        // The stored lines keep the blank before ">" that XMLAttribute leaves, so dropping that
        // blank in the builder would fail here.
        EXPECT_EQ(rewritten.toUtf8().toStdString(), std::string(c.line));
    }
}

TEST(XmlText, StringListElementWritesOneLinePerItem)
{
    QStringList lines{"before"};
    // The lines are appended to what the list already holds. The 2 indents the outer tag, and the
    // items stand two further in, at four.
    XMLStringListElement(lines, {"a", "b"}, "Notes", 2, "Line");
    EXPECT_EQ(lines, (QStringList{"before", "  <Notes>", "    <Line>a</Line>", "    <Line>b</Line>", "  </Notes>"}));

    QStringList empty;
    // An empty list still writes its start and end tag.
    XMLStringListElement(empty, {}, "Notes", 0, "Line");
    EXPECT_EQ(empty, (QStringList{"<Notes>", "</Notes>"}));
}

TEST(XmlText, ChildTextsReadBackAStringList)
{
    const QStringList items{"first & second", "<third>", ""};
    QStringList lines;
    // The last item is empty and is written as <Line></Line>; it must come back as an empty string
    // and not be dropped.
    XMLStringListElement(lines, items, "Notes", 0, "Line");
    XmlDocument document;
    ASSERT_TRUE(document.loadText(lines.join("\r\n").toUtf8()));

    // The old entry shows that reading replaces the list's content instead of adding to it.
    QStringList read{"stale"};
    XMLChildTexts(document.documentElement(), &read);
    EXPECT_EQ(read, items);

    XMLChildTexts(document.documentElement(), nullptr); // no list: nothing to do, no crash
}
// Texts repeat across many lists; every list reads its own texts, and changing one read text
// changes no other list.
TEST(XmlText, ChildTextsOfManyListsStayApart)
{
    // Some texts recur within and across the two lists, and others differ by one character, such
    // as "0,5", "0,50" and "0,5 ". A text taken for its near twin would show in the comparisons
    // below.
    const QStringList first{"0,5", "1", "0,5", "", "10", "0,50", "a text longer than a meal amount", "\u00e9t\u00e9"};
    const QStringList second{"1", "0,5", "0,5 ", "01", "\u00e9t\u00e9", "a text longer than a meal amount"};
    QStringList lines;
    XMLStringListElement(lines, first, "A", 0, "Item");
    XMLStringListElement(lines, second, "B", 0, "Item");
    XmlDocument document;
    ASSERT_TRUE(document.loadText(("<Lists>" + lines.join("") + "</Lists>").toUtf8()));
    const pugi::xml_node root = document.documentElement();

    QStringList readFirst;
    XMLChildTexts(root.child("A"), &readFirst);
    EXPECT_EQ(readFirst, first);
    QStringList readTwice;
    XMLChildTexts(root.child("A"), &readTwice);
    // readTwice was read before these changes and readAgain is read after them. If a change
    // reached a text shared between lists, one of the two would hold "0,5!" or "2" instead of the
    // texts in first.
    readFirst[0] += QStringLiteral("!");
    readFirst[1].replace(0, 1, QStringLiteral("2"));

    QStringList readSecond;
    XMLChildTexts(root.child("B"), &readSecond);
    EXPECT_EQ(readSecond, second);
    QStringList readAgain;
    XMLChildTexts(root.child("A"), &readAgain);
    EXPECT_EQ(readAgain, first);
    EXPECT_EQ(readFirst.mid(0, 2), (QStringList{"0,5!", "2"}));
    EXPECT_EQ(readTwice, first);
}

// Lists read one after the other that differ from the one before only a little each read their
// own texts.
TEST(XmlText, ChildTextsOfNeighbouringListsReadTheirOwn)
{
    // Neighbours are equal, or differ in a last character, in an item's presence or in an empty
    // item at the end. The runs of nine, eight and nine items change only the count. The final
    // pair holds 39 + 36 = 75 and 74 characters, differing at the very end.
    const QList<QStringList> lists{
        {"0,5", "1", "0,5"},
        {"0,5", "1", "0,5"},
        {"0,5", "1", "0,50"},
        {"0,5", "1", "0,"},
        {"0,5", "1"},
        {"0,5", "1", ""},
        {"0,5", "1", "", ""},
        {},
        {"0,5", "1", "0,5"},
        {"1", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"1", "1", "1", "1", "1", "1", "1", "1"},
        {"1", "1", "1", "1", "1", "1", "1", "1", "1"},
        {"a text much longer than any meal amount", "of more than sixty-four bytes in all"},
        {"a text much longer than any meal amount", "of more than sixty-four bytes in al"},
    };
    QString text = QStringLiteral("<Lists>");
    for (const QStringList &list : lists) {
        QStringList lines;
        XMLStringListElement(lines, list, "Meals", 0, "Item");
        text += lines.join("");
    }
    XmlDocument document;
    ASSERT_TRUE(document.loadText((text + QStringLiteral("</Lists>")).toUtf8()));
    qsizetype index = 0;
    for (const pugi::xml_node &meals : document.documentElement().children("Meals")) {
        QStringList read{"stale"};
        XMLChildTexts(meals, &read);
        EXPECT_EQ(read, lists.at(index)) << index;
        ++index;
    }
    // Without this count the loop would also pass if it met fewer Meals elements than were
    // written.
    EXPECT_EQ(index, lists.size());
}

// XmlChildren finds what the parser's child(name) finds: the first child of the name, also among
// children of other names, texts and repeated names.
TEST(XmlReader, ChildrenByNameFindWhatTheParserFinds)
{
    XmlDocument document;
    ASSERT_TRUE(document.loadText("<Horse>text<Note>1</Note><Name>first</Name><N/>"
                                  "<Name>second</Name><Namely>x</Namely>tail</Horse>"));
    const pugi::xml_node horse = document.documentElement();
    const XmlChildren children(horse);
    // Nodes are compared, not their texts, so the second Name would not pass for the first. "N"
    // and "Namely" guard against matching on a shared beginning, and "Horse" is the parent's own
    // name, which is no child.
    for (const char *name : {"Name", "Note", "N", "Namely", "Missing", "", "Horse"})
        EXPECT_EQ(children.child(name), horse.child(name)) << name;
    EXPECT_EQ(XmlText(children.child("Name")), QStringLiteral("first"));
    // A null node is accepted and has no children to find.
    EXPECT_FALSE(XmlChildren(pugi::xml_node()).child("Name"));
}

// A name known as the code is built matches a node's name only when every letter and the length
// agree: a name that is longer or shorter, or differs in a letter's case, is another name.
TEST(XmlReader, ANameMatchesOnlyWholeAndInItsCase)
{
    struct Case
    {
        const char *name;
        bool isWeight;
    };
    // The wrong names cover one letter too few, one too many, the empty name, a changed case at
    // either end and a wrong letter in the middle.
    for (const Case &c : {Case{"Weight", true}, Case{"Weigh", false}, Case{"Weights", false}, Case{"", false},
                          Case{"weight", false}, Case{"WeighT", false}, Case{"Wxight", false}}) {
        EXPECT_EQ(XmlNameIs(c.name, "Weight"), c.isWeight) << c.name;
        EXPECT_EQ(XmlNameEquals(c.name, "Weight"), c.isWeight) << c.name;
    }
    EXPECT_TRUE(XmlNameIs("", ""));
    // An empty known name must not match just because there is no letter to disagree.
    EXPECT_FALSE(XmlNameIs("W", ""));
}
} // namespace
