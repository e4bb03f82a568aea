/*
 * Gives the P.835-6 reference atmosphere at altitude h. Temperature and pressure are polynomials
 * in h, and water-vapour density is an exponential of a polynomial. The coefficient set is chosen
 * by absolute latitude band and, outside the tropics, by season.
 */
#include "models/ReferenceAtmosphere.h"

#include <cmath>

AtmosphereState ReferenceAtmosphere(double lat, unsigned char season, double h) {
    const long double x = h, x2 = x * x, x3 = x2 * x, x4 = x3 * x;
    const long double absLat = std::fabs(lat);
    const bool summer = season == 0;
    // Low latitudes ignore the season. At h = 0 they give T = 300.4222 K, P = 1012.0306 hPa and
    // rho = 19.6542 g/m3.
    if (absLat < 22)
        return {300.4222L - 6.3533L * x + 0.005886L * x2, 1012.0306L - 109.0338L * x + 3.6316L * x2,
                19.6542L * std::exp(-0.2313L * x - 0.1122L * x2 + 0.01351L * x3 - 0.0005923L * x4)};
    // A NaN latitude fails this test and the one above, so it falls through to the high-latitude
    // profiles.
    if (absLat <= 45) {
        if (summer)
            return {294.9838L - 5.2159L * x - 0.07109L * x2, 1012.8186L - 111.5569L * x + 3.8646L * x2,
                    14.3542L * std::exp(-0.4174L * x - 0.02290L * x2 + 0.001007L * x3)};
        return {272.7241L - 3.6217L * x - 0.1759L * x2, 1018.8627L - 124.2954L * x + 4.8307L * x2,
                3.4742L * std::exp(-0.2697L * x - 0.03604L * x2 + 0.0004489L * x3)};
    }
    if (summer)
        return {286.8374L - 4.7805L * x - 0.1402L * x2, 1008.0278L - 113.2494L * x + 3.9408L * x2,
                8.988L * std::exp(-0.3614L * x - 0.005402L * x2 - 0.001955L * x3)};
    return {257.4345L + 2.3474L * x - 1.5479L * x2 + 0.08473L * x3, 1010.8828L - 122.2411L * x + 4.554L * x2,
            1.2319L * std::exp(0.07481L * x - 0.0981L * x2 + 0.00281L * x3)};
}
