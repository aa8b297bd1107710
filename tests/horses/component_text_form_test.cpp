/*
 * Pins down the text form of a component tree, a nested object ... end notation, by writing trees
 * with ComponentToText and reading text with ComponentFromText. The written text is compared
 * character by character, and round trips then show that the reader restores the values, text
 * lists and child components. Further tests give the reader text written by hand: accepted
 * variants that differ from the written form, and damaged text that must yield no component and an
 * error message. The damaged cases compare the wording of messages, so that test loads a
 * translation first.
 */
#include "horses/component_text_form.h"

#include "support/qt_test_printers.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// Covers float, integer, string, identifier and binary properties. The whole text is compared, so
// the CR LF line ends, the two-space indent and the order of the properties are part of the
// format.
TEST(ComponentTextForm, WritesTheTextualForm)
{
    TComponentText component;
    component.ObjectName = QStringLiteral("Vekt1");
    component.ClassName = QStringLiteral("TVekt");
    // 44197.5 has an exact binary value, so its 18 written decimals do not depend on rounding. The
    // string holds an apostrophe and a line feed because neither is written as it stands between
    // the quotes.
    component.Properties = {TComponentProperty::floating(QStringLiteral("Dato"), 44197.5),
                            TComponentProperty::integer(QStringLiteral("Tag"), -3),
                            TComponentProperty::string(QStringLiteral("Hint"), QStringLiteral("Bella's\nvekt")),
                            TComponentProperty::identifier(QStringLiteral("Visible"), QStringLiteral("True")),
                            TComponentProperty::binary(QStringLiteral("Data"), QByteArray("\x01\xAB", 2))};
    // The apostrophe is doubled and the line feed leaves the quotes as #10, so the value stays on
    // one line. The bytes start on a line of their own, with the brace right after the last digit.
    EXPECT_EQ(ComponentToText(component),
              QStringLiteral("object Vekt1: TVekt\r\n"
                             "  Dato = 44197.500000000000000000\r\n"
                             "  Tag = -3\r\n"
                             "  Hint = 'Bella''s'#10'vekt'\r\n"
                             "  Visible = True\r\n"
                             "  Data = {\r\n"
                             "    01AB}\r\n"
                             "end\r\n"));
    // Without an object name the colon goes too, and a component with nothing in it still gets its
    // closing end.
    component.ObjectName.clear();
    component.Properties.clear();
    EXPECT_EQ(ComponentToText(component), QStringLiteral("object TVekt\r\nend\r\n"));
}

// Floats are compared with EXPECT_EQ and no tolerance: the text must carry enough digits to give
// back the same double.
TEST(ComponentTextForm, EveryValueReadsBackAsWritten)
{
    // Seventy different bytes: b * 7 passes 255 at b = 37 (259), where the cast keeps the low
    // byte, 3. Zero and values above 127 are among them, so handling the data as a C string would
    // spoil it.
    QByteArray bytes;
    for (int b = 0; b < 70; ++b)
        bytes += static_cast<char>(b * 7);
    TComponentText component;
    component.ClassName = QStringLiteral("TAnalyseArray");
    // 1e-20 would turn into zero if it were cut at the 18 decimals used for 44197.5, so it shows
    // that small values keep their digits.
    component.Properties = {TComponentProperty::floating(QStringLiteral("A"), 0.1),
                            TComponentProperty::floating(QStringLiteral("B"), -1234567.890123),
                            TComponentProperty::floating(QStringLiteral("C"), 1e-20),
                            TComponentProperty::string(QStringLiteral("D"), QStringLiteral("Ødegård & <'x'>")),
                            TComponentProperty::string(QStringLiteral("E"), QString()),
                            TComponentProperty::binary(QStringLiteral("F"), bytes),
                            TComponentProperty::binary(QStringLiteral("G"), QByteArray())};
    QString error;
    const std::optional<TComponentText> read = ComponentFromText(ComponentToText(component), &error);
    // The test stops here when reading fails, because the lines below dereference the result; the
    // reader's message then tells why.
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->ClassName, component.ClassName);
    ASSERT_EQ(read->Properties.size(), component.Properties.size());
    // Written as A and asked for as a: property names are found without regard to case.
    EXPECT_EQ(read->property(QStringLiteral("a"))->FloatValue, 0.1);
    EXPECT_EQ(read->property(QStringLiteral("B"))->FloatValue, -1234567.890123);
    EXPECT_EQ(read->property(QStringLiteral("C"))->FloatValue, 1e-20);
    EXPECT_EQ(read->property(QStringLiteral("D"))->Text, QStringLiteral("Ødegård & <'x'>"));
    // The kind is checked too, since an empty Text alone may not tell an empty string from a
    // property of another kind.
    EXPECT_EQ(read->property(QStringLiteral("E"))->ValueKind, TComponentProperty::String);
    EXPECT_EQ(read->property(QStringLiteral("E"))->Text, QString());
    EXPECT_EQ(read->property(QStringLiteral("F"))->Bytes, bytes);
    EXPECT_EQ(read->property(QStringLiteral("G"))->Bytes, QByteArray());
}

// Properties come before children in the text, and each level is indented by two more spaces.
TEST(ComponentTextForm, TextListsAndOwnedComponents)
{
    TComponentText child;
    child.ClassName = QStringLiteral("TBehovsobj");
    // The empty middle item must not be dropped, and a list without items must stay different from
    // a list with one empty item.
    child.Properties = {
        TComponentProperty::stringList(QStringLiteral("Lines.Strings"),
                                       {QStringLiteral("bw*0.03"), QString(), QStringLiteral("It's ø")}),
        TComponentProperty::stringList(QStringLiteral("None"), {})};
    TComponentText grandChild;
    grandChild.ObjectName = QStringLiteral("Inner");
    grandChild.ClassName = QStringLiteral("TInner");
    grandChild.Properties = {TComponentProperty::integer(QStringLiteral("Tag"), 7)};
    child.Children = {grandChild};
    TComponentText component;
    component.ClassName = QStringLiteral("TBehovsListe");
    component.Properties = {TComponentProperty::integer(QStringLiteral("Tag"), 1)};
    // An empty sibling after the nested child shows that the reader is back at the right level
    // once the inner objects have ended.
    component.Children = {child, TComponentText{QString(), QStringLiteral("TEmpty"), {}, {}}};
    const QString text = ComponentToText(component);
    // The letter ø is written outside the quotes as its code, #248. The closing parenthesis
    // follows the last item directly, and an empty list stays on one line.
    EXPECT_EQ(text,
              QStringLiteral("object TBehovsListe\r\n"
                             "  Tag = 1\r\n"
                             "  object TBehovsobj\r\n"
                             "    Lines.Strings = (\r\n"
                             "      'bw*0.03'\r\n"
                             "      ''\r\n"
                             "      'It''s '#248)\r\n"
                             "    None = ()\r\n"
                             "    object Inner: TInner\r\n"
                             "      Tag = 7\r\n"
                             "    end\r\n"
                             "  end\r\n"
                             "  object TEmpty\r\n"
                             "  end\r\n"
                             "end\r\n"));

    QString error;
    const std::optional<TComponentText> read = ComponentFromText(text, &error);
    ASSERT_TRUE(read) << error.toStdString();
    // One property and not three: the two that belong to the child must not end up in its parent.
    EXPECT_EQ(read->Properties.size(), 1u);
    // Asserted rather than expected, because at(0) and at(1) below need both children.
    ASSERT_EQ(read->Children.size(), 2u);
    const TComponentText &readChild = read->Children.at(0);
    EXPECT_EQ(readChild.ClassName, QStringLiteral("TBehovsobj"));
    EXPECT_EQ(readChild.property(QStringLiteral("Lines.Strings"))->ValueKind, TComponentProperty::StringList);
    EXPECT_EQ(readChild.property(QStringLiteral("Lines.Strings"))->Lines, child.Properties.at(0).Lines);
    EXPECT_EQ(readChild.property(QStringLiteral("None"))->Lines, QStringList());
    ASSERT_EQ(readChild.Children.size(), 1u);
    EXPECT_EQ(readChild.Children.at(0).ObjectName, QStringLiteral("Inner"));
    // number() gives a floating-point value for an integer property as well.
    EXPECT_EQ(readChild.Children.at(0).property(QStringLiteral("Tag"))->number(), 7.0);
    EXPECT_EQ(read->Children.at(1).ClassName, QStringLiteral("TEmpty"));

    // A list item may be joined from pieces over several lines, and a property may be called object.
    const std::optional<TComponentText> joined =
        ComponentFromText(QStringLiteral("object TA\n  object = 3\n  L.Strings = ('a' +\n 'b'#10 'c')\nend"), &error);
    // The plus joins 'a' and 'b'#10 into one item. Between #10 and 'c' there is a space but no
    // plus, so 'c' starts the second item. The word object is a property name here because an
    // equals sign follows it.
    ASSERT_TRUE(joined) << error.toStdString();
    EXPECT_EQ(joined->property(QStringLiteral("object"))->number(), 3.0);
    EXPECT_EQ(joined->property(QStringLiteral("L.Strings"))->Lines, (QStringList{"ab\n", "c"}));
}

TEST(ComponentTextForm, ReadsTheFormsOlderFilesUse)
{
    // Differs from the written form in several ways at once: keywords in capitals, bare line
    // feeds, an exponent, a text continued after a plus, and hexadecimal digits of mixed case over
    // two lines.
    const QString text = QStringLiteral("OBJECT Analyse: TAnalyseArray\n"
                                        "  Left = 12\n"
                                        "  Font.Name = 'Arial'\n"
                                        "  Caption = 'first line'#13#10 +\n"
                                        "    'second line'\n"
                                        "  Ratio = 1.5E3\n"
                                        "  Data = {\n"
                                        "    0A0b\n"
                                        "    0C}\n"
                                        "END\n");
    QString error;
    const std::optional<TComponentText> read = ComponentFromText(text, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->ObjectName, QStringLiteral("Analyse"));
    EXPECT_EQ(read->property(QStringLiteral("Left"))->number(), 12.0);
    EXPECT_EQ(read->property(QStringLiteral("Font.Name"))->Text, QStringLiteral("Arial"));
    // The line break comes from #13#10 alone; the plus and the new line after it add nothing to
    // the text.
    EXPECT_EQ(read->property(QStringLiteral("Caption"))->Text, QStringLiteral("first line\r\nsecond line"));
    EXPECT_EQ(read->property(QStringLiteral("Ratio"))->number(), 1500.0);
    EXPECT_EQ(read->property(QStringLiteral("Data"))->Bytes, QByteArray("\x0A\x0B\x0C"));
    // A text property has no number, and the answer is nullopt rather than zero.
    EXPECT_EQ(read->property(QStringLiteral("Caption"))->number(), std::nullopt);
}

// Reading fails as a whole: the caller gets no partly filled component, just the reason in error.
TEST(ComponentTextForm, DamagedTextIsRefusedWithItsLine)
{
    TestContext test;
    // Messages are matched by their wording, so the translation has to be in place before the
    // first text is read.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const struct
    {
        QString text;
        // A part of the message is enough; two cases include the line number in it.
        QString why;
    } cases[] = {
        {QStringLiteral(""), QStringLiteral("\"object\" expected")},
        {QStringLiteral("object \n"), QStringLiteral("class name expected")},
        {QStringLiteral("object A: 12\nend"), QStringLiteral("class name expected")},
        {QStringLiteral("object TVekt\n  Vekt = \nend"), QStringLiteral("property name or \"end\" expected")},
        {QStringLiteral("object TVekt\n  Vekt 500\nend"), QStringLiteral("\"=\" expected")},
        {QStringLiteral("object TVekt\n  Vekt = 5x0\nend"), QStringLiteral("\"=\" expected")},
        {QStringLiteral("object TVekt\n  Name = 'open\nend"), QStringLiteral("unterminated text at line 2")},
        {QStringLiteral("object TVekt\n  Data = {0A0}\nend"), QStringLiteral("odd number")},
        {QStringLiteral("object TVekt\n  Data = {0G}\nend"), QStringLiteral("hexadecimal digit expected")},
        {QStringLiteral("object TVekt\n  Data = {0A"), QStringLiteral("\"}\" expected")},
        {QStringLiteral("object TVekt\n  Vekt = 5"), QStringLiteral("property name or \"end\" expected")},
        {QStringLiteral("object TVekt\nend\nobject TVekt\nend"), QStringLiteral("text after \"end\"")},
        {QStringLiteral("object TVekt\n  A = 'x' +\nend"), QStringLiteral("text expected after \"+\"")},
        {QStringLiteral("object TVekt\n  L = ('x'\nend"), QStringLiteral("text or \")\" expected in list at line 3")},
        {QStringLiteral("object TVekt\n  L = ('x' 1)\nend"), QStringLiteral("text or \")\" expected in list")},
        {QStringLiteral("object TVekt\n  L = ('x'"), QStringLiteral("text or \")\" expected in list")},
        {QStringLiteral("object TVekt\n  object TChild\n  end"), QStringLiteral("property name or \"end\" expected")},
        {QStringLiteral("object TVekt\n  object : TA\n  end\nend"), QStringLiteral("class name expected")},
        {QStringLiteral("object TVekt\n") + QStringLiteral("object TA\n").repeated(MaxComponentNesting + 1)
             + QStringLiteral("end\n").repeated(MaxComponentNesting + 2),
         QStringLiteral("objects nested too deeply")},
    };
    for (const auto &c : cases) {
        // Declared inside the loop so that a message left by an earlier case cannot satisfy this
        // one.
        QString error;
        EXPECT_FALSE(ComponentFromText(c.text, &error)) << c.text.toStdString();
        EXPECT_TRUE(error.contains(c.why)) << c.text.toStdString() << ": " << error.toStdString();
    }
}
} // namespace
