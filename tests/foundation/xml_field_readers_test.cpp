#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_reader.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A node holding one child element "V" with the text, and the text as the reader's general way
// takes it.
struct OneValue
{
    explicit OneValue(const QString &text)
    {
        const QByteArray xml = "<Node><V>" + text.toUtf8() + "</V></Node>";
        loaded = document.loadText(xml);
    }
    pugi::xml_node node() const { return document.documentElement(); }

    XmlDocument document;
    bool loaded = false;
};

const QStringList &ValueTexts()
{
    static const QStringList texts{
        "12",
        "0",
        "0123",
        "123456789",
        "1234567890",
        "99999999999",
        " 12 ",
        "-3",
        "+4",
        "12a",
        "",
        "   ",
        "1,5",
        "1.5",
        " 2,25 ",
        "abc",
        "05/03/2021",
        " 05/03/2021 ",
        "5/3/2021",
        "05/03/2021 ",
        "31/02/2021",
        "00/00/0000",
        "30/12/1899",
        "31/12/9999",
        "29/12/1899",
        "05.03.2021",
        "05/03/21",
        "\u00a005/03/2021",
        "05/03/2021/07/45",
        "1e308",
        "-1e308",
        "1e12",
        "INF",
        "-inf",
        "NaN",
    };
    return texts;
}

// The range the decimal reader is given here.
constexpr TNumberRange AnyNumber{-1e12, 1e12};

// Every reader reads a value as its general way reads the text of the element: a whole number as
// QString::toInt of the trimmed text (a checked one as CheckedWholeNumber), a decimal as
// CheckedNumber, a date as ReadOutsideDate unless the text is blank; what cannot be read leaves the
// field as it was, and a checked number or a date that cannot be read is told.
TEST(XmlFieldReaders, ReadValuesAsTheirTextsRead)
{
    for (const QString &text : ValueTexts()) {
        const OneValue value(text);
        ASSERT_TRUE(value.loaded) << text.toStdString();
        const XmlChildren children(value.node());

        bool ok = false;
        const int integer = text.trimmed().toInt(&ok);
        int readInteger = -7;
        EXPECT_EQ(ReadXmlChildInteger(children, "V", readInteger), ok) << text.toStdString();
        EXPECT_EQ(readInteger, ok ? integer : -7) << text.toStdString();

        const std::optional<double> number = CheckedNumber(text, AnyNumber);
        const bool blank = text.trimmed().isEmpty();
        double readNumber = -7;
        QStringList numberProblems;
        EXPECT_EQ(ReadXmlChildNumber(value.node(), "V", AnyNumber, readNumber, &numberProblems), number.has_value())
            << text.toStdString();
        EXPECT_EQ(readNumber, number.value_or(-7)) << text.toStdString();
        EXPECT_EQ(numberProblems,
                  number || blank ? QStringList()
                                  : QStringList{RefusedNumberText(QStringLiteral("V"), text, AnyNumber)})
            << text.toStdString();

        const TOutsideDate date = ReadOutsideDate(text, TOutsideDateRule::AnyDay);
        TDateTime readDate = -7;
        QStringList problems;
        EXPECT_EQ(ReadXmlChildDate(children, "V", readDate, &problems), date.Taken() && !blank) << text.toStdString();
        EXPECT_EQ(readDate, date.Taken() && !blank ? date.Date : -7) << text.toStdString();
        EXPECT_EQ(problems, date.Taken() ? QStringList() : QStringList{RefusedDateText(QStringLiteral("V"), date)})
            << text.toStdString();

        const std::optional<int> whole = CheckedWholeNumber(text, AnyNumber);
        int readWhole = -7;
        QStringList wholeProblems;
        EXPECT_EQ(ReadXmlChildWholeNumber(children, "V", AnyNumber, readWhole, &wholeProblems), whole.has_value())
            << text.toStdString();
        EXPECT_EQ(readWhole, whole.value_or(-7)) << text.toStdString();
        EXPECT_EQ(wholeProblems,
                  whole || blank ? QStringList()
                                 : QStringList{RefusedWholeNumberText(QStringLiteral("V"), text, AnyNumber)})
            << text.toStdString();
    }
}

TEST(XmlFieldReaders, MissingChildLeavesEveryField)
{
    const OneValue value("12");
    int integer = -7;
    double number = -7;
    TDateTime date = -7;
    QStringList problems;
    EXPECT_FALSE(ReadXmlChildInteger(value.node(), "W", integer));
    EXPECT_FALSE(ReadXmlChildNumber(value.node(), "W", AnyNumber, number, &problems));
    EXPECT_FALSE(ReadXmlChildDate(value.node(), "W", date, &problems));
    EXPECT_EQ(integer, -7);
    EXPECT_EQ(number, -7);
    EXPECT_EQ(date, -7);
    EXPECT_TRUE(problems.isEmpty());
}

} // namespace
