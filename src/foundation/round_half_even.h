#pragma once

#include <cmath>

// The whole number nearest to the value; a value exactly halfway between two whole numbers goes
// to the even one (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). Day counts and table rows that the
// program rounds use this rule, whatever the floating-point rounding mode.
inline double RoundHalfEven(double value)
{
    return value - std::remainder(value, 1.0);
}
