// Numbers from outside are taken only within the range of their field; a number that is not
// finite never passes, and a refusal names the field and the text.
#include "foundation/outside_numbers.h"

#include "foundation/language_organizer.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(OutsideNumbers, ANumberIsTakenOnlyWithinItsRange)
{
    constexpr TNumberRange weight = OutsideRange::BodyWeight;
    const struct
    {
        const char *text;
        std::optional<double> value;
    } cases[] = {
        {"450", 450.0},
        {" 450 ", 450.0},
        {"452,5", 452.5},
        {"0", 0.0},
        {"1500", 1500.0},
        {"1.5E3", 1500.0},
        {"1500.01", std::nullopt},
        {"-0.5", std::nullopt},
        {"1e308", std::nullopt},
        {"-1e308", std::nullopt},
        {"1e309", std::nullopt},
        {"INF", std::nullopt},
        {"-INF", std::nullopt},
        {"NAN", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p8", std::nullopt},
        {"450 kg", std::nullopt},
        {"", std::nullopt},
        // 0 is no weight; a weight of less than 1 kg is none a horse has.
        {"1", 1.0},
        {"0.99", std::nullopt},
        {"1e-320", std::nullopt},
        {"-0.4", std::nullopt},
        {"-0", 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckedNumber(QString::fromUtf8(c.text), weight), c.value);
        EXPECT_EQ(CheckedUtf8Number(QByteArrayView(c.text), weight), c.value);
    }
    // "-0" is 0, without a sign that would be written and shown.
    EXPECT_FALSE(std::signbit(*CheckedNumber(QStringLiteral("-0"), OutsideRange::DailyWeightGain)));
    EXPECT_FALSE(std::signbit(*CheckedUtf8Number("-0.0", OutsideRange::DailyWeightGain)));
}

TEST(OutsideNumbers, ARangeHoldsNoValueThatIsNotFinite)
{
    constexpr TNumberRange any{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    EXPECT_TRUE(any.Holds(1e308));
    EXPECT_FALSE(any.Holds(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(any.Holds(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(any.Holds(std::numeric_limits<double>::quiet_NaN()));
}

TEST(OutsideNumbers, ARefusalNamesTheFieldTheTextAndTheRange)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    EXPECT_EQ(RefusedNumberText(QStringLiteral("Kilo"), QStringLiteral(" 1e308 "), OutsideRange::FeedAmount),
              QStringLiteral("Kilo: \"1e308\" is not a number from 0 to 10000"));
    EXPECT_EQ(RefusedNumberReason(QStringLiteral("-5"), OutsideRange::DailyWeightGain),
              QStringLiteral("\"-5\" is not a number from -5 to 5"));
    // A long text is cut: the message stays readable.
    const QString refused = RefusedNumberText(QStringLiteral("Price"), QString(100000, u'9'), OutsideRange::Price);
    EXPECT_LT(refused.size(), 120);
    EXPECT_TRUE(refused.endsWith(QStringLiteral("\" is not a number from 0 to 100000000")));
    // Where 0 stands for "not set", 0 is named besides the range.
    EXPECT_EQ(RefusedNumberText(QStringLiteral("Kg"), QStringLiteral("0.4"), OutsideRange::BodyWeight),
              QStringLiteral("Kg: \"0.4\" is not 0 or a number from 1 to 1500"));
}

TEST(OutsideNumbers, AWholeNumberIsOnlySignAndDigitsWithinItsRange)
{
    TestContext test;
    constexpr TNumberRange days = OutsideRange::GestationDays;
    const struct
    {
        const char *text;
        std::optional<int> value;
    } cases[] = {
        {"335", 335},
        {" 335 ", 335},
        {"+335", 335},
        {"320", 320},
        {"365", 365},
        {"0", 0},
        {"319", std::nullopt},
        {"366", std::nullopt},
        {"-1", std::nullopt},
        {"2147483647", std::nullopt},
        {"99999999999999999999999999999999999999", std::nullopt},
        {"335,5", std::nullopt},
        {"1,5", std::nullopt},
        {"3.35e2", std::nullopt},
        {"1e308", std::nullopt},
        {"NaN", std::nullopt},
        {"INF", std::nullopt},
        {"0x14f", std::nullopt},
        {"3 35", std::nullopt},
        {"", std::nullopt},
        // Nine characters that are not digits, read as the short form of digits is read.
        {"zzzzzzzzz", std::nullopt},
        {"\xff\xff\xff\xff\xff\xff\xff\xff\xff", std::nullopt},
        {"33z", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckedWholeNumber(QString::fromUtf8(c.text), days), c.value);
        EXPECT_EQ(CheckedUtf8WholeNumber(QByteArrayView(c.text), days), c.value);
    }
    ASSERT_TRUE(UseShippedTranslation(test.context));
    EXPECT_EQ(RefusedWholeNumberText(QStringLiteral("GestationLength"), QStringLiteral("1,5"), days),
              QStringLiteral("GestationLength: \"1,5\" is not 0 or a whole number from 320 to 365"));
    EXPECT_EQ(RefusedWholeNumberReason(QStringLiteral("-1"), OutsideRange::ActivityDays),
              QStringLiteral("\"-1\" is not a whole number from 0 to 3650"));
}

// Each form of a refusal is one sentence of the translation with the text and the bounds filled in
// once: a refused text that holds a place marker ("%2") is quoted as it stands.
TEST(OutsideNumbers, ARefusalIsTheTranslatedSentenceWithItsPartsFilledInOnce)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    constexpr TNumberRange ageOrNone{2.0, 30.0, true};
    const struct
    {
        QString reason;
        const char *expected;
    } cases[] = {
        {RefusedNumberReason(QStringLiteral("%2"), OutsideRange::DailyWeightGain),
         "\"%2\" is not a number from -5 to 5"},
        {RefusedNumberReason(QStringLiteral(" %1%3 "), ageOrNone), "\"%1%3\" is not 0 or a number from 2 to 30"},
        {RefusedWholeNumberReason(QStringLiteral("%3 %2"), OutsideRange::ActivityDays),
         "\"%3 %2\" is not a whole number from 0 to 3650"},
        {RefusedWholeNumberReason(QStringLiteral("1.5"), ageOrNone), "\"1.5\" is not 0 or a whole number from 2 to 30"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.reason, QString::fromUtf8(c.expected));

    // Another language orders the parts as its sentence needs them.
    constexpr int otherCountry = 47;
    ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(otherCountry));
    test.context.LanguageOrganizer->SetTranslationForCountry(QStringLiteral("TextIsNotANumberFromToTxt"),
                                                            QStringLiteral("%2 til %3, ikke \u00ab%1\u00bb"), otherCountry);
    test.context.LanguageOrganizer->SetActiveCountry(otherCountry);
    EXPECT_EQ(RefusedNumberReason(QStringLiteral("%1"), OutsideRange::DailyWeightGain),
              QStringLiteral("-5 til 5, ikke \u00ab%1\u00bb"));
}
