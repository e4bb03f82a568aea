/*
 * Three closed-form radio formulas, each computed in long double and returned as a double.
 */
#include "models/RadioBasics.h"

#include <cmath>

double WaveLength(double f) {
    // The speed of light in m/s over f scaled from GHz to Hz: 1 GHz gives about 0.2998 m.
    return static_cast<double>(299792458.0L / (1e9L * f));
}

double KnifeEdgeLoss(double v) {
    // The negated test also sends a NaN v to 0.
    if (!(v > -0.78)) return 0;
    const long double x = static_cast<long double>(v) - 0.1L;
    return static_cast<double>(6.9L + 20 * std::log10(std::sqrt(x * x + 1) + x));
}

double FreeSpaceLoss(double f, double d) {
    return static_cast<double>(92.44L + 20 * std::log10(static_cast<long double>(f)) +
                               20 * std::log10(static_cast<long double>(d)));
}
