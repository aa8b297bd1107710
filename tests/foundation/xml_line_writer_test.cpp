#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/vandrel_date.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Values that the escaping treats differently: ampersands, also in what looks like an entity, characters beyond ASCII
// (two and four bytes in UTF-8), lone surrogates, line breaks and tabs.
struct ValueCase
{
    const char *name;
    QString value;
};

void PrintTo(const ValueCase &c, std::ostream *out)
{
    *out << c.name;
}

const ValueCase valueCases[] = {
    {"Empty", QString()},
    {"Plain", QStringLiteral("Paddock 7")},
    {"Specials", QStringLiteral("a < b > c \"d\" 'e' & f")},
    {"EntityLookalikes", QStringLiteral("&amp;&lt;&gt;&quot;&apos;&#38;&#x26;&#X2f;")},
    {"BrokenEntities", QStringLiteral("&#; &#x; &amp &ampx; &x; &#12a; &")},
    {"AmpersandAtEnd", QStringLiteral("salt &")},
    {"NonAscii", QString::fromUtf8("Føl Ærø € 😀 and &amp; ü<")},
    {"OnlyNonAscii", QString::fromUtf8("ÆØÅ")},
    {"LineBreaksAndTabs", QStringLiteral("one\r\ntwo\tthree\nfour\r")},
    {"LoneHighSurrogate", QStringLiteral("x") + QChar(0xD800) + QStringLiteral("<y")},
    {"LoneLowSurrogateAtEnd", QStringLiteral("x&") + QChar(0xDC00)},
};

class XmlLineWriterValues : public ::testing::TestWithParam<ValueCase>
{
};

// The writer's bytes are those of the builders' lines, encoded as UTF-8 and ended by CR LF.
TEST_P(XmlLineWriterValues, WriteWhatTheLineBuildersWrite)
{
    const QString &value = GetParam().value;
    XmlLineWriter writer;
    writer.Element(4, "Name", value);
    writer.Element(0, "Utf8", std::string_view(value.toUtf8().toStdString()));
    writer.OpenTag(2, "Alias");
    writer.Attribute("Key", std::string_view("45"));
    writer.Attribute("Value", value);
    writer.CloseEmptyTag();
    writer.Line(value);

    const QStringList lines{
        XMLIndent(4) + XMLElement(QStringLiteral("Name"), value),
        XMLElement(QStringLiteral("Utf8"), QString::fromUtf8(value.toUtf8())),
        XMLIndent(2) + XMLTagOpen(QStringLiteral("Alias")) + XMLAttribute(QStringLiteral("Key"), QStringLiteral("45"))
            + XMLAttribute(QStringLiteral("Value"), value) + XMLEmptyTagClose(),
        value,
    };
    EXPECT_EQ(writer.Bytes(), (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8().toStdString());
}

// Handing the lines to a list gives the builders' lines one by one, also when a value holds a
// line break.
TEST_P(XmlLineWriterValues, HandLinesToAList)
{
    const QString &value = GetParam().value;
    QStringList lines;
    XmlLineWriter writer(lines);
    writer.Element(2, "Name", value);
    writer.StringListElement(0, "Meals", {value, QStringLiteral("1")}, "Item");
    EXPECT_TRUE(writer.Bytes().empty());

    const QStringList expected{
        XMLIndent(2) + XMLElement(QStringLiteral("Name"), value),
        XMLStartTag(QStringLiteral("Meals")),
        XMLIndent(2) + XMLElement(QStringLiteral("Item"), value),
        XMLIndent(2) + XMLElement(QStringLiteral("Item"), QStringLiteral("1")),
        XMLEndTag(QStringLiteral("Meals")),
    };
    // Compared as UTF-8: a lone surrogate becomes the same replacement either way.
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].toUtf8(), expected[i].toUtf8()) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(Values, XmlLineWriterValues, ::testing::ValuesIn(valueCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A value typed by a user comes back as typed through the reader, also one that looks escaped,
// from the text and from the UTF-8 form of elements and attributes alike.
TEST(XmlLineWriter, ValuesThatLookEscapedReadBackAsTyped)
{
    const QString values[] = {QStringLiteral("&amp;"), QStringLiteral("&lt;tag&gt;"), QStringLiteral("&#38;&#x26;"),
                              QStringLiteral("Smith &amp; Sons"), QString::fromUtf8("Hø &quot;x&quot; &")};
    for (const QString &value : values) {
        const std::string utf8 = value.toUtf8().toStdString();
        XmlLineWriter writer;
        writer.StartTag(0, "Root");
        writer.Element(2, "Text", value);
        writer.Element(2, "Utf8", std::string_view(utf8));
        writer.OpenTag(2, "Tag");
        writer.Attribute("Text", value);
        writer.Attribute("Utf8", std::string_view(utf8));
        writer.CloseEmptyTag();
        writer.EndTag(0, "Root");
        XmlDocument document;
        ASSERT_TRUE(document.loadText(QByteArray::fromStdString(writer.Bytes()))) << writer.Bytes();
        const pugi::xml_node root = document.documentElement();
        EXPECT_EQ(XmlChildText(root, "Text"), value) << writer.Bytes();
        EXPECT_EQ(XmlChildText(root, "Utf8"), value) << writer.Bytes();
        EXPECT_EQ(XmlAttributeText(root.child("Tag"), "Text"), value) << writer.Bytes();
        EXPECT_EQ(XmlAttributeText(root.child("Tag"), "Utf8"), value) << writer.Bytes();
    }
}

TEST(XmlLineWriter, TagsBlankLinesAndByteOrderMark)
{
    XmlLineWriter writer;
    writer.ByteOrderMark();
    writer.StartTag(0, "StableCollection");
    writer.BlankLine(2);
    writer.BlankLine(0);
    writer.NumberElement(2, "StableType", -3);
    writer.EndTag(0, "StableCollection");
    EXPECT_EQ(writer.Bytes(),
              "\xEF\xBB\xBF<StableCollection>\r\n  \r\n\r\n  <StableType>-3</StableType>\r\n"
              "</StableCollection>\r\n");
}

// Numbers and dates come out as FloatToXMLText and DateToDDMMYYYY write them, with the locale's
// decimal separator of the moment the writer was made; a number that is not finite as a zero.
TEST(XmlLineWriter, NumbersAndDatesAsTheTextFunctionsWriteThem)
{
    struct Number
    {
        double value;
        int precision;
        int digits;
    };
    const Number numbers[] = {{1.5, 10, 5},
                              {0.0, 10, 5},
                              {-0.0, 15, 2},
                              {450, 4, 0},
                              {-2.5, 15, 0},
                              {1e20, 15, 0},
                              {0.1, 15, 1},
                              {1234.5678, 5, 2},
                              {0.125, 15, 2},
                              {-0.001, 15, 2},
                              {1e-7, 10, 5},
                              {612.5, 15, 0},
                              {std::numeric_limits<double>::infinity(), 15, 2},
                              {std::numeric_limits<double>::quiet_NaN(), 4, 0}};
    const TDateTime dates[] = {EncodeDate(2021, 3, 5), EncodeDate(1999, 12, 31) + 0.75, NoDate, -700000.0};
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        ScopedLocale scoped(locale);
        XmlLineWriter writer;
        QStringList expected;
        for (const Number &n : numbers) {
            writer.FixedElement(0, "N", n.value, n.precision, n.digits);
            expected << XMLElement(QStringLiteral("N"), FloatToXMLText(n.value, n.precision, n.digits));
        }
        for (const TDateTime date : dates) {
            writer.DateElement(0, "D", date);
            expected << XMLElement(QStringLiteral("D"), DateToDDMMYYYY(date));
        }
        EXPECT_EQ(QString::fromStdString(writer.Bytes()),
                  expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
            << locale.name().toStdString();
        EXPECT_EQ(writer.Bytes().find("INF"), std::string::npos);
        EXPECT_EQ(writer.Bytes().find("NAN"), std::string::npos);
    }
}

} // namespace
