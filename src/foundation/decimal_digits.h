#pragma once

#include <string>

// A finite number as decimal digits: ±0.d1d2...dn × 10^exponent, so `exponent` is the number of
// digits before the decimal point (0 or less for values below 0.1). The digits carry no leading
// or trailing zeros; zero has none. Rounding and cutting work on these digits, so that a value
// such as 0.125 or 1.005 rounds as it is written, not as its nearest binary double happens to lie.
struct DecimalDigits
{
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool isZero() const { return digits.empty(); }
};

// The shortest digits that read back as exactly this double (the value must be finite).
DecimalDigits ShortestDecimalDigits(double value);
// The number rounded to `count` significant digits, ties away from zero. A count of 0 or less
// rounds at a place before the first digit.
DecimalDigits RoundedToDigits(const DecimalDigits &number, int count);
// The number cut to `count` significant digits (towards zero).
DecimalDigits TruncatedToDigits(const DecimalDigits &number, int count);
// The nearest double to the digits.
double DecimalDigitsToDouble(const DecimalDigits &number);
