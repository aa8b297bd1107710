#pragma once

#include <cmath>

// The whole number nearest to the value, a half away from zero (2.5 gives 3): the rounding of
// pixel positions and of the whole numbers that pages show.
inline int RoundNearest(double value)
{
    return int(std::lround(value));
}
