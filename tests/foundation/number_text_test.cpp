#include "foundation/convert_error.h"
#include "foundation/number_text.h"
#include "foundation/significant_number_text.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
const QLocale PointLocale(QLocale::English, QLocale::UnitedStates);
const QLocale CommaLocale(QLocale::German, QLocale::Germany);

QString withComma(const char *pointText)
{
    return QString::fromUtf8(pointText).replace(QLatin1Char('.'), QLatin1Char(','));
}

struct FixedCase
{
    double value;
    int precision;
    int digits;
    const char *expected; // with "." as the decimal separator
};

void PrintTo(const FixedCase &c, std::ostream *os)
{
    *os << c.value << " precision " << c.precision << " digits " << c.digits;
}

class FloatToFixedTextWrites : public ::testing::TestWithParam<FixedCase>
{
};

TEST_P(FloatToFixedTextWrites, UnderBothDecimalSeparators)
{
    const FixedCase &c = GetParam();
    {
        ScopedLocale locale(PointLocale);
        EXPECT_EQ(FloatToFixedText(c.value, c.precision, c.digits), QString::fromUtf8(c.expected));
    }
    {
        ScopedLocale locale(CommaLocale);
        EXPECT_EQ(FloatToFixedText(c.value, c.precision, c.digits), withComma(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, FloatToFixedTextWrites,
    ::testing::Values(
        // Plain fixed-point text, no thousands separator.
        FixedCase{1234.5678, 15, 2, "1234.57"}, FixedCase{0.0, 15, 2, "0.00"}, FixedCase{42.0, 15, 0, "42"},
        FixedCase{-3.5, 15, 3, "-3.500"}, FixedCase{1234567.891, 15, 1, "1234567.9"},
        // Ties go away from zero, on the decimal digits as written.
        FixedCase{0.125, 15, 2, "0.13"}, FixedCase{-0.125, 15, 2, "-0.13"}, FixedCase{1.005, 15, 2, "1.01"},
        FixedCase{2.5, 15, 0, "3"}, FixedCase{-2.5, 15, 0, "-3"}, FixedCase{0.005, 15, 2, "0.01"},
        FixedCase{99.995, 15, 2, "100.00"},
        // A value that rounds to zero carries no sign.
        FixedCase{-0.001, 15, 2, "0.00"},
        // The precision limits the significant digits of the fixed-point text too.
        FixedCase{1234.5678, 5, 2, "1234.60"}, FixedCase{1.25, 2, 2, "1.30"}, FixedCase{0.5, 1, 0, "1"},
        // More integer digits than the precision: rounded whole number, no decimals.
        FixedCase{98765, 4, 0, "98770"}, FixedCase{12345, 4, 0, "12350"}, FixedCase{12345, 4, 2, "12350"},
        FixedCase{-98765, 4, 1, "-98770"}, FixedCase{9999.6, 4, 0, "10000"},
        // Far beyond a 32-bit (and a 64-bit) power of ten.
        FixedCase{12345678901234.0, 4, 0, "12350000000000"}, FixedCase{1e20, 4, 0, "100000000000000000000"},
        // Values that are whole numbers of their last decimal place, around the limits of the
        // precision and of exact doubles.
        FixedCase{1.5, 10, 5, "1.50000"}, FixedCase{0.1, 15, 1, "0.1"},
        FixedCase{0.30000000000000004, 15, 5, "0.30000"}, FixedCase{-0.0, 15, 2, "0.00"},
        FixedCase{1e-5, 15, 5, "0.00001"}, FixedCase{-7.25, 15, 2, "-7.25"}, FixedCase{123, 3, 2, "123.00"},
        FixedCase{123, 2, 0, "120"}, FixedCase{999.5, 3, 0, "1000"}, FixedCase{99999, 5, 0, "99999"},
        FixedCase{99999, 4, 0, "100000"}, FixedCase{0.5, 15, 18, "0.500000000000000000"},
        FixedCase{123456789012345.0, 15, 0, "123456789012345"}, FixedCase{1e15, 15, 0, "1000000000000000"},
        FixedCase{9007199254740993.0, 15, 0, "9007199254740990"}));

TEST(NumberText, FloatToFixedTextOfInfinityAndNaN)
{
    EXPECT_EQ(FloatToFixedText(std::numeric_limits<double>::infinity(), 15, 2), "INF");
    EXPECT_EQ(FloatToFixedText(-std::numeric_limits<double>::infinity(), 15, 2), "-INF");
    EXPECT_EQ(FloatToFixedText(std::numeric_limits<double>::quiet_NaN(), 15, 2), "NAN");
}

// Shown to people, a value rounded to its significant digits carries no decimal that the
// rounding dropped; a zero the precision still covers stays.
TEST(NumberText, FloatToSignificantTextShowsOnlyTheDecimalsTheRoundedValueHolds)
{
    const FixedCase cases[] = {
        {15.4, 2, 1, "15"},      // not "15.0": the tenth was rounded away
        {12.15, 2, 2, "12"},     // not "12.00"
        {-15.4, 2, 1, "-15"},    //
        {1.1, 2, 2, "1.1"},      // the precision reaches the tenths only
        {1.25, 2, 2, "1.3"},     // ties away from zero, as FloatToFixedText rounds
        {16.65, 3, 1, "16.7"},   // fewer decimals asked than the precision holds
        {1.5, 3, 2, "1.50"},     // a significant zero stays
        {0.0123, 2, 3, "0.012"}, // leading zeros are no significant digits
        {9.96, 2, 1, "10"},      // rounding up moves the last significant place
        {12345, 4, 2, "12350"},  // more integer digits than the precision
        {630.4, 3, 0, "630"},    //
        {0.0, 2, 1, "0.0"},      // zero keeps the decimals asked for
        {0.004, 2, 1, "0.0"},    // as does a value that rounds to zero
        {1234.5678, 15, 2, "1234.57"},
    };
    for (const FixedCase &c : cases) {
        {
            ScopedLocale locale(PointLocale);
            EXPECT_EQ(FloatToSignificantText(c.value, c.precision, c.digits), QString::fromUtf8(c.expected))
                << c.value << " " << c.precision << " " << c.digits;
        }
        ScopedLocale locale(CommaLocale);
        EXPECT_EQ(FloatToSignificantText(c.value, c.precision, c.digits), withComma(c.expected))
            << c.value << " " << c.precision << " " << c.digits;
    }
    EXPECT_EQ(FloatToSignificantText(std::numeric_limits<double>::infinity(), 2, 1), "INF");
    EXPECT_EQ(FloatToSignificantText(std::numeric_limits<double>::quiet_NaN(), 2, 1), "NAN");
}

TEST(NumberText, FormatFloatPaddedPadsToThePrecision)
{
    ScopedLocale locale(PointLocale);
    EXPECT_EQ(FormatFloatPadded(3.14159, 8, 2), "    3.14");
    EXPECT_EQ(FormatFloatPadded(-1.5, 6, 2), " -1.50");
    EXPECT_EQ(FormatFloatPadded(1234.5, 4, 1), "1235.0");
    // No repair of the exponent form.
    EXPECT_EQ(FormatFloatPadded(12345, 4, 0), "1.235E4");
    EXPECT_EQ(FormatFloatPadded(100000, 3, 2), "1E5");
}

TEST(NumberText, FormatFloatPaddedUsesTheLocaleSeparator)
{
    ScopedLocale locale(CommaLocale);
    EXPECT_EQ(FormatFloatPadded(3.14159, 8, 2), "    3,14");
    EXPECT_EQ(FormatFloatPadded(12345, 4, 0), "1,235E4");
}

struct ReadCase
{
    const char *text;
    double expected;
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class TextToFloatReads : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(TextToFloatReads, TheWholeTextWhateverTheLocale)
{
    const QString text = QString::fromUtf8(GetParam().text);
    for (const QLocale &l : {PointLocale, CommaLocale}) {
        ScopedLocale locale(l);
        EXPECT_DOUBLE_EQ(TextToFloat(text), GetParam().expected) << GetParam().text << " in " << l.name().toStdString();
        EXPECT_DOUBLE_EQ(XMLTextToFloat(text), GetParam().expected) << GetParam().text;
        EXPECT_DOUBLE_EQ(Utf8TextToFloat(text.toUtf8()), GetParam().expected) << GetParam().text << " as UTF-8";
    }
}

INSTANTIATE_TEST_SUITE_P(NumberText, TextToFloatReads,
                         ::testing::Values(ReadCase{"2,5", 2.5}, ReadCase{"2.5", 2.5}, ReadCase{" 2.5", 2.5},
                                           ReadCase{"-1.5e3", -1500}, ReadCase{"+3", 3}, ReadCase{".5", 0.5},
                                           ReadCase{"5.", 5}, ReadCase{"1E-2", 0.01}, ReadCase{"0", 0},
                                           // Not wholly a number: 0.
                                           ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{"2.5 ", 0},
                                           ReadCase{"1.234,5", 0}, ReadCase{"1,5,5", 0}, ReadCase{".", 0},
                                           ReadCase{"-", 0}, ReadCase{"1e", 0}, ReadCase{"2.5kg", 0},
                                           ReadCase{"inf", 0}, ReadCase{"-INF", 0}, ReadCase{"nan", 0},
                                           ReadCase{"0x1A", 0}, ReadCase{"1e999", 0}, ReadCase{"\xd9\xa1\xd9\xa2", 0}));

TEST(NumberText, FixedTextWrittenUnderOneLocaleReadsUnderAnother)
{
    QString written;
    {
        ScopedLocale locale(CommaLocale);
        written = FloatToXMLText(1234.5678, 15, 3);
    }
    ASSERT_EQ(written, "1234,568");
    ScopedLocale locale(PointLocale);
    EXPECT_DOUBLE_EQ(XMLTextToFloat(written), 1234.568);
}

// A file never holds a number that is not one: the XML forms write such a value as a zero, which
// is also what the readers make of "INF" and "NAN".
TEST(NumberText, TheXMLFormsWriteNoNumberThatIsNotFinite)
{
    const double cases[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    ScopedLocale locale(CommaLocale);
    for (const double value : cases) {
        EXPECT_EQ(FloatToXMLText(value, 4, 3), "0,000") << value;
        EXPECT_EQ(FloatToXMLAscii(value, 15, 0), "0") << value;
    }
    EXPECT_EQ(FloatToXMLText(-2.5, 15, 2), "-2,50");
    EXPECT_EQ(FloatToXMLAscii(-2.5, 15, 2), "-2.50");
}

TEST(NumberText, TruncToDecimalsCutsTheDecimalDigits)
{
    EXPECT_DOUBLE_EQ(TruncToDecimals(12.38, 1), 12.3);
    EXPECT_DOUBLE_EQ(TruncToDecimals(-12.38, 1), -12.3);
    EXPECT_DOUBLE_EQ(TruncToDecimals(1.999, 0), 1.0);
    EXPECT_DOUBLE_EQ(TruncToDecimals(5.0, 2), 5.0);
    EXPECT_DOUBLE_EQ(TruncToDecimals(0.001, 2), 0.0);
    EXPECT_DOUBLE_EQ(TruncToDecimals(123.456, -1), 120.0);
    // 0.29 * 100 is 28.999999999999996 in binary; the cut works on the written digits.
    EXPECT_DOUBLE_EQ(TruncToDecimals(0.29, 2), 0.29);
    EXPECT_DOUBLE_EQ(TruncToDecimals(4.35, 2), 4.35);
}

struct NumericCase
{
    const char *text;
    bool numeric;
};

void PrintTo(const NumericCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class NumericTextTest : public ::testing::TestWithParam<NumericCase>
{
};

TEST_P(NumericTextTest, AllowsBlanksSeparatorsAndDigitsOnly)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(IsNumericText(text), GetParam().numeric) << GetParam().text;
    EXPECT_EQ(IsNumber(text), GetParam().numeric) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(NumberText, NumericTextTest,
                         ::testing::Values(NumericCase{"", true}, NumericCase{"12,5", true}, NumericCase{" 1.2 ", true},
                                           NumericCase{"1.234,5", true}, NumericCase{"-1", false},
                                           NumericCase{"+1", false}, NumericCase{"1e5", false},
                                           NumericCase{"abc", false}, NumericCase{"\xef\xbc\x91", false}));

struct ByteCase
{
    qint64 count;
    const char *expected; // with "." as the decimal separator
};

void PrintTo(const ByteCase &c, std::ostream *os)
{
    *os << c.count;
}

class ByteCountTextWrites : public ::testing::TestWithParam<ByteCase>
{
};

TEST_P(ByteCountTextWrites, TheUnitThatFits)
{
    {
        ScopedLocale locale(PointLocale);
        EXPECT_EQ(ByteCountText(GetParam().count), QString::fromUtf8(GetParam().expected));
    }
    ScopedLocale locale(CommaLocale);
    EXPECT_EQ(ByteCountText(GetParam().count), withComma(GetParam().expected));
}

constexpr qint64 KB = 1024;

INSTANTIATE_TEST_SUITE_P(NumberText, ByteCountTextWrites,
                         ::testing::Values(ByteCase{0, "0 bytes"}, ByteCase{1023, "1023 bytes"},
                                           ByteCase{1024, "1.00 KB"}, ByteCase{1536, "1.50 KB"},
                                           ByteCase{KB * KB - 1, "1024.00 KB"}, ByteCase{1572864, "1.50 MB"},
                                           ByteCase{KB * KB * KB, "1.00 GB"}, ByteCase{KB * KB * KB * KB, "1.00 TB"},
                                           ByteCase{5 * KB * KB * KB * KB * KB, "5120.00 TB"}));
} // namespace

TEST(NumberText, StrictIntegersAcceptOnlyWholeNumbers)
{
    EXPECT_EQ(StrictIntegerOf(QStringLiteral(" 47 ")), 47);
    EXPECT_EQ(StrictIntegerOf(QStringLiteral("-12")), -12);
    for (const char *text : {"", "4.7", "47a", "x", "99999999999", "0x10"})
        EXPECT_THROW(StrictIntegerOf(QLatin1String(text)), EConvertError) << text;
}

// The reading of UTF-8 bytes gives what StrictIntegerOf gives for the same text, on the plain
// digits it reads directly and on every other form.
TEST(NumberText, Utf8StrictIntegerReadsAsStrictIntegerOf)
{
    const char *const texts[] = {
        "0",           "7",         "-7",          "47",         "-0",          "007",        "123456789",
        "-123456789",  "999999999", "1234567890",  "2147483647", "-2147483648", "2147483648", "-2147483649",
        "99999999999", " 47 ",      "\t12\r\n",    "+5",         "--5",         "-",          "",
        " ",           "4.7",       "47a",         "a47",        "x",           "0x10",       "1e3",
        "4 7",         "\xd9\xa1",  "\xef\xbc\x91"};
    for (const char *text : texts) {
        std::optional<int> expected;
        try {
            expected = StrictIntegerOf(QString::fromUtf8(text));
        } catch (const EConvertError &) {
        }
        EXPECT_EQ(Utf8StrictInteger(QByteArrayView(text)), expected) << '"' << text << '"';
    }
}
