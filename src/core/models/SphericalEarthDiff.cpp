/*
 * Computes first-term spherical-Earth diffraction. It derives the ground constant K from
 * frequency, radius, permittivity and conductivity, then beta from K. It scales the distance to X
 * and the two heights to Y. The loss is the negated sum of the distance term F(X) and the height
 * gain G of each antenna.
 */
#include "models/SphericalEarthDiff.h"

#include <cmath>

#include "models/ExtPower.h"

namespace {

// Distance term F(X); the second form also takes an X that is not a number.
long double DistanceTerm(long double x) {
    // At 1.6 the formula switches; a NaN x fails the test and takes the second form.
    if (x >= 1.6L) return 11 + 10 * std::log10(x) - 17.6L * x;
    return -20 * std::log10(x) - 5.6488L * ExtPower(x, 1.425L);
}

// Height gain G for B = beta * Y, never below 2 + 20 log10 K.
long double HeightGain(long double b, long double k) {
    long double g;
    if (b > 2)
        g = 17.6L * std::sqrt(b - 1.1L) - 5 * std::log10(b - 1.1L) - 8;
    else
        g = 20 * std::log10(b + 0.1L * b * b * b);
    const long double floor = 2 + 20 * std::log10(k);
    // The height gain is floored at 2 + 20 log10 K.
    if (g < floor) g = floor;
    return g;
}

}  // namespace

double SphericalEarthDiff(double a, double f, double epsR, double sigma, double d, double h1, double h2,
                          const std::string& polarization) {
    const long double la = a, lf = f, eps = epsR;
    // Scales the conductivity by frequency for use alongside the permittivity.
    const long double s = 18 * static_cast<long double>(sigma) / lf;
    const long double kh = 0.036L * ExtPower(la * lf, -1.0L / 3) * ExtPower((eps - 1) * (eps - 1) + s * s, -0.25L);
    // Only vertical polarisation scales K by the magnitude of the complex permittivity.
    const long double k = polarization == "V" ? kh * std::sqrt(eps * eps + s * s) : kh;
    const long double k2 = k * k;
    const long double beta = (1 + 1.6L * k2 + 0.67L * k2 * k2) / (1 + 4.5L * k2 + 1.53L * k2 * k2);
    const long double x = 21.88L * beta * ExtPower(lf / (la * la), 1.0L / 3) * d;
    const long double yScale = 0.9575L * beta * ExtPower(lf * lf / la, 1.0L / 3);
    const long double y1 = yScale * h1, y2 = yScale * h2;
    // F and G are gains, so negating their sum gives a loss.
    return static_cast<double>(-DistanceTerm(x) - HeightGain(beta * y1, k) - HeightGain(beta * y2, k));
}
