// The picture masks of the numeric grid cells: what a typing slip looks like to them.
#include "foundation/masked_number_text.h"

#include <gtest/gtest.h>

namespace {
// The locales differ in what "," means: it groups digits in the English one and marks the decimals
// in the Norwegian one, so "8,5" is refused under the first and read as 8.5 under the second.
const QLocale English(QLocale::English, QLocale::UnitedKingdom);
const QLocale Norwegian(QLocale::NorwegianBokmal, QLocale::Norway);
} // namespace

// Blanks around the number do not count, and a missing whole or decimal part is zero: "8." gives
// 8.0, ".5" gives 0.5, and an empty cell gives 0.0 rather than no number. Norwegian takes "." as
// the decimal mark as well as ",".
TEST(MaskedNumberText, TextsTheMaskTakesGiveTheirNumber)
{
    const struct
    {
        const char *text;
        const char *mask;
        const QLocale &locale;
        double number;
    } cases[] = {
        {"8", "####.##", English, 8.0},
        {"8.5", "####.##", English, 8.5},
        {" 8.25 ", "####.##", English, 8.25},
        {"8.", "####.##", English, 8.0},
        {".5", "####.##", English, 0.5},
        {"", "####.##", English, 0.0},
        {"9999.99", "####.##", English, 9999.99},
        {"8,5", "####.##", Norwegian, 8.5},
        {"8.5", "####.##", Norwegian, 8.5},
        {"50", "####", English, 50.0},
        {"12345678.12", "########.##", English, 12345678.12},
    };
    for (const auto &c : cases) {
        const std::optional<double> number = MaskedNumberOf(QLatin1String(c.text), QLatin1String(c.mask), c.locale);
        // Stops the test on an empty result, since the next line dereferences the optional.
        ASSERT_TRUE(number) << c.text << " " << c.mask;
        EXPECT_DOUBLE_EQ(*number, c.number) << c.text << " " << c.mask;
        EXPECT_EQ(MaskedNumberState(QLatin1String(c.text), QLatin1String(c.mask), c.locale),
                  TMaskedNumberState::Acceptable)
            << c.text;
    }
}

// The mask limits the digits on both sides of the separator: "12345" has five whole digits for
// four places, and "8.125" has three decimals for two. A lone separator is Intermediate, not
// Invalid, because a digit typed next can still make it a number.
TEST(MaskedNumberText, TypingSlipsAreRefused)
{
    const struct
    {
        const char *text;
        const char *mask;
        const QLocale &locale;
        TMaskedNumberState state;
    } cases[] = {
        {"8 kg", "####.##", English, TMaskedNumberState::Invalid},
        {"8..5", "####.##", English, TMaskedNumberState::Invalid},
        {"abc", "####.##", English, TMaskedNumberState::Invalid},
        {"8,5", "####.##", English, TMaskedNumberState::Invalid}, // "," groups digits here
        {"-1", "####.##", English, TMaskedNumberState::Invalid},
        {"1e3", "####.##", English, TMaskedNumberState::Invalid},
        {"12345", "####.##", English, TMaskedNumberState::Invalid},
        {"8.125", "####.##", English, TMaskedNumberState::Invalid},
        {"8.5", "####", English, TMaskedNumberState::Invalid}, // grams are whole
        {"8.5.", "####.##", English, TMaskedNumberState::Invalid},
        {"8,5.1", "####.##", Norwegian, TMaskedNumberState::Invalid},
        {".", "####.##", English, TMaskedNumberState::Intermediate},
        {",", "####.##", Norwegian, TMaskedNumberState::Intermediate},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MaskedNumberState(QLatin1String(c.text), QLatin1String(c.mask), c.locale), c.state) << c.text;
        // Intermediate texts give no number either, so a caller that needs a value has to treat
        // them like the invalid ones.
        EXPECT_FALSE(MaskedNumberOf(QLatin1String(c.text), QLatin1String(c.mask), c.locale)) << c.text;
    }
}
