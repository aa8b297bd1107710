#include "foundation/date_text.h"
#include "foundation/horse_enumerations.h"
#include "foundation/number_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_short_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// An element holding the bytes as its text (none for empty bytes), as a file's parse gives it;
// bytes need not be valid UTF-8.
struct TextElement
{
    explicit TextElement(const QByteArray &bytes)
    {
        node = document.append_child("V");
        if (!bytes.isEmpty())
            node.append_child(pugi::node_pcdata).set_value(bytes.constData());
    }

    pugi::xml_document document;
    pugi::xml_node node;
};

const QList<QByteArray> &ElementTexts()
{
    static const QList<QByteArray> texts{
        "",
        " ",
        "   \t ",
        "0",
        "-1",
        "+4",
        " 12 ",
        "1,5",
        "-0.25",
        "1e3",
        "-2.5E-2",
        "1e999",
        "True",
        "false",
        "FALSE ",
        "Coldblood",
        "Warmblood",
        "Pony",
        "Female",
        "Young",
        "15/12/2026/14/11",
        " 15/12/2026/14/11",
        "31/02/2026/10/00",
        "12345678901234567890123456789012",   // as long as a short text gets
        "123456789012345678901234567890123",  // one longer
        "Coldblood Coldblood Coldblood Cold", // a long name
        "\xc3\x86r\xc3\xb8",                  // "Ærø" in UTF-8
        "\xc2\xa0"
        "12",            // a no-break space before a number
        "1\xef\xbc\x92", // a full-width digit
        "\x80",          // a lone continuation byte
        "Pony\xff",      // a byte UTF-8 never holds
        "\xe2\x82",      // a cut sequence
    };
    return texts;
}

std::string Shown(const QByteArray &bytes)
{
    return bytes.toPercentEncoding(" ").toStdString();
}

// Every use gets the text XmlText reads: the same characters, empty where XmlText's is empty.
TEST(WithXmlText, HandsTheTextXmlTextReads)
{
    for (const QByteArray &bytes : ElementTexts()) {
        const TextElement element(bytes);
        const QString expected = XmlText(element.node);
        EXPECT_TRUE(WithXmlText(element.node, [&](const QString &text) {
            return text == expected && text.isNull() == expected.isNull() && text.size() == expected.size();
        })) << Shown(bytes);
    }
}

// The readers the program hands a short text to give what they give for XmlText's text.
TEST(WithXmlText, ReadersGiveWhatTheyGiveForTheWholeText)
{
    for (const QByteArray &bytes : ElementTexts()) {
        const TextElement element(bytes);
        const QString text = XmlText(element.node);
        const double number = TextToFloat(text);
        const double handed = WithXmlText(element.node, &TextToFloat);
        EXPECT_TRUE(number == handed || (std::isnan(number) && std::isnan(handed))) << Shown(bytes);
        EXPECT_EQ(WithXmlText(element.node, &IsTrueText), IsTrueText(text)) << Shown(bytes);
        EXPECT_EQ(WithXmlText(element.node, &BloodTypeOfName), BloodTypeOfName(text)) << Shown(bytes);
        EXPECT_EQ(WithXmlText(element.node, &SexOfName), SexOfName(text)) << Shown(bytes);
        EXPECT_EQ(WithXmlText(element.node,
                              [](const QString &handedText) { return TextToFloatChecked(handedText.trimmed()); }),
                  TextToFloatChecked(text.trimmed()))
            << Shown(bytes);
    }
}

// A missing element reads as the empty text.
TEST(WithXmlText, MissingElementIsEmpty)
{
    const TextElement element("12");
    const pugi::xml_node missing = element.node.child("W");
    EXPECT_TRUE(WithXmlText(missing, [](const QString &text) { return text.isEmpty(); }));
    EXPECT_EQ(WithXmlText(missing, &TextToFloat), 0.0);
}

} // namespace
