/*
 * Computes troposcatter loss for a climate zone. The zone fixes the constants M and Gamma, whether
 * the frequency is capped at 4 GHz, and the variability Y(90). The loss sums M, a frequency term,
 * the larger of two geometric terms and an antenna coupling term, then subtracts the time factor
 * times Y(90).
 */
#include "models/TropoLoss.h"

#include <algorithm>
#include <cmath>

#include "models/ExtPower.h"

namespace {

using Real = long double;

struct ClimateConstants {
    Real M;      // dB
    Real Gamma;  // 1/km
};

// Zones 2 and 5 share values, and any zone outside 1..6 takes the default.
ClimateConstants ConstantsOf(unsigned char zone) {
    switch (zone) {
        case 1: return {129.6L, 0.33L};
        case 2: return {119.73L, 0.27L};
        case 3: return {109.3L, 0.32L};
        case 4: return {128.5L, 0.27L};
        case 5: return {119.73L, 0.27L};
        case 6: return {123.2L, 0.27L};
        default: return {116, 0.27L};
    }
}

// Only zones 2, 5 and 6 cap the frequency, and only these zones use f in Y90.
bool LimitsFrequency(unsigned char zone) { return zone == 2 || zone == 5 || zone == 6; }

// Long-term variability Y(90) in dB for the angular distance de (km), the
// scatter height h (km) and the frequency f (GHz, already limited where the zone does).
Real Y90(unsigned char zone, Real de, Real h, Real f) {
    switch (zone) {
        case 1:
            // Zones 1, 3 and 4 use a cubic in de between two distances and constants outside that
            // range.
            if (de < 100) return -8.2L;
            if (de < 1000) return 1.006e-8L * de * de * de - 2.569e-5L * de * de + 0.0224L * de - 10.2L;
            return -3.4L;
        case 3:
            if (de < 100) return -10.845L;
            if (de < 465) return -4.5e-7L * de * de * de + 0.000445L * de * de - 0.122L * de - 2.645L;
            return -8.4L;
        case 4:
            if (de < 100) return -11.5L;
            if (de < 550) return -8.519e-8L * de * de * de + 7.444e-5L * de * de - 0.000418L * de - 12.1L;
            return -4;
        case 2:
        case 5:
        case 6:
            return -2.2L - (8.1L - 0.23L * f) * std::exp(-0.137L * h);
        default:
            return -9.5L - 3 * std::exp(-0.137L * h);
    }
}

// Time-variability factor; a p that is not a number takes the second form.
Real TimeFactor(Real p, Real q) {
    // At p = 50 the log term is 0, so the factor is 0. Above 50 it uses q and is positive; below
    // 50 it uses p and is negative.
    if (p >= 50) return 1.26L * ExtPower(-std::log10(q / 50), 0.63L);
    return -1.26L * ExtPower(-std::log10(p / 50), 0.63L);
}

}  // namespace

double TropoLoss(unsigned char zone, double theta, double f, double gt, double gr, double pathLength, double radius,
                 double p, double q) {
    const Real d = pathLength;
    const Real ae = radius;
    const Real th = theta;
    const Real H = 0.00025L * th * d;
    const Real h = 1.25e-7L * th * th * ae;
    // The angular distance de is in km, as Y90 expects.
    const Real de = 0.001L * th * ae;

    const ClimateConstants k = ConstantsOf(zone);
    const Real freq = LimitsFrequency(zone) ? std::min<Real>(f, 4) : Real(f);
    const Real c = TimeFactor(p, q);

    const Real e = 20 * std::log10(5 + k.Gamma * H) + 4.34L * k.Gamma * h;
    // Flooring theta at 1e-6 keeps log10 finite for a zero angle.
    const Real thetaFloor = std::max<Real>(th, 1e-6L);
    const Real a1 = 10 * std::log10(d) + 30 * std::log10(thetaFloor) + e;
    const Real a2 = 20 * std::log10(d) + 0.573L * thetaFloor + 20;
    const Real a = a1 > a2 ? a1 : a2;
    const Real logHalf = std::log10(freq / 2);
    // At 2 GHz the squared log term vanishes, leaving 25 log10 2, about 7.53 dB.
    const Real fTerm = 25 * std::log10(freq) - 2.5L * logHalf * logHalf;
    const Real coupling = 0.07L * std::exp(0.055L * (static_cast<Real>(gt) + gr));

    const double m = static_cast<double>(k.M), fd = static_cast<double>(fTerm), ad = static_cast<double>(a);
    const double lc = static_cast<double>(coupling);
    const double cy = static_cast<double>(c) * static_cast<double>(Y90(zone, de, h, freq));
    // The time factor times Y(90) is subtracted, so a positive factor paired with a negative Y(90)
    // raises the loss.
    return m + fd + ad + lc - cy;
}
