#include "foundation/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
DecimalDigits withoutTrailingZeros(DecimalDigits number)
{
    const auto last = number.digits.find_last_not_of('0');
    number.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (number.isZero()) {
        number.negative = false;
        number.exponent = 0;
    }
    return number;
}

// Adds one unit in the last place of the digits; "999" becomes "1" one place higher.
DecimalDigits incrementedLastDigit(DecimalDigits number)
{
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return withoutTrailingZeros(number);
        }
        *digit = '0';
    }
    number.digits = "1";
    number.exponent += 1;
    return number;
}
} // namespace

DecimalDigits ShortestDecimalDigits(double value)
{
    DecimalDigits number;
    if (value == 0.0)
        return number;
    // "d.ddde±xx": the shortest form that reads back as the same double.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    const std::string scientific(text, written.ptr);
    const auto e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (scientific[i] != '.')
            number.digits.push_back(scientific[i]);
    }
    number.negative = value < 0;
    number.exponent = std::atoi(scientific.c_str() + e + 1) + 1;
    return withoutTrailingZeros(number);
}

DecimalDigits RoundedToDigits(const DecimalDigits &number, int count)
{
    if (count >= static_cast<int>(number.digits.size()))
        return number;
    if (count < 0)
        return {};
    DecimalDigits rounded = number;
    const bool roundUp = number.digits[count] >= '5';
    rounded.digits.resize(count);
    if (!roundUp)
        return withoutTrailingZeros(rounded);
    if (count == 0) {
        // Rounds up to one unit at the place just before the first digit.
        rounded.digits = "1";
        rounded.exponent += 1;
        return rounded;
    }
    return incrementedLastDigit(rounded);
}

DecimalDigits TruncatedToDigits(const DecimalDigits &number, int count)
{
    if (count >= static_cast<int>(number.digits.size()))
        return number;
    DecimalDigits cut = number;
    cut.digits.resize(count < 0 ? 0 : count);
    return withoutTrailingZeros(cut);
}

double DecimalDigitsToDouble(const DecimalDigits &number)
{
    if (number.isZero())
        return 0.0;
    const std::string text = (number.negative ? "-0." : "0.") + number.digits + 'e' + std::to_string(number.exponent);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
