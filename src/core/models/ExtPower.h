#pragma once

#include <cmath>

// base^exponent for a non-integer exponent, as exp(exponent * ln(base)) in
// extended precision: a zero exponent gives 1, a zero base with a positive
// exponent gives 0, a negative base gives a value that is not a number.
inline long double ExtPower(long double base, long double exponent) {
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    return std::exp(exponent * std::log(base));
}
