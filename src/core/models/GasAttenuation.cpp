/*
 * Computes specific gaseous attenuation as an oxygen term plus a water-vapour term. GasSpecAtten
 * takes pressure, temperature and water-vapour density from ReferenceAtmosphere for the latitude,
 * season and height. It forms the ratios rp and rt and passes them to both terms. The oxygen term
 * is piecewise in frequency, with each coefficient a table row scaled by GasPhi. The water-vapour
 * term sums resonance lines, some weighted by GasLineG. Work is done in long double, and only
 * results return to double.
 */
#include "models/GasAttenuation.h"

#include <cmath>

#include "models/ExtPower.h"
#include "models/ReferenceAtmosphere.h"

namespace {

// One row of the oxygen coefficient table: factor x phi(a, b, c, d).
struct PhiCoeffs {
    long double factor;
    double a, b, c, d;
};

constexpr PhiCoeffs kXi1{1, 0.0717, -1.8132, 0.0156, -1.6515};
constexpr PhiCoeffs kXi2{1, 0.5146, -4.6368, -0.1921, -5.7416};
constexpr PhiCoeffs kXi3{1, 0.3414, -6.5851, 0.213, -8.5854};
constexpr PhiCoeffs kXi4{1, -0.0112, 0.0092, -0.1033, -0.0009};
constexpr PhiCoeffs kXi5{1, 0.2705, -2.7192, 0.3016, -4.1033};
constexpr PhiCoeffs kXi6{1, 0.2445, -5.9191, 0.0442, -8.0719};
constexpr PhiCoeffs kXi7{1, 0.1833, 6.5589, -0.2402, 6.131};
constexpr PhiCoeffs kGamma54{2.192L, 1.8286, -1.9487, 0.4051, -2.8509};
constexpr PhiCoeffs kGamma58{12.59L, 1.0045, 3.561, 0.1588, 1.2834};
constexpr PhiCoeffs kGamma60{15, 0.9003, 4.1335, 0.0427, 1.6088};
constexpr PhiCoeffs kGamma62{14.28L, 0.9886, 3.4176, 0.1827, 1.3429};
constexpr PhiCoeffs kGamma64{6.819L, 1.432, 0.6258, 0.3177, -0.5914};
constexpr PhiCoeffs kGamma66{1.908L, 2.0717, -4.1404, 0.491, -4.8718};
// kDelta is the only row with a negative factor. It is added unscaled to the result of the highest
// band.
constexpr PhiCoeffs kDelta{-0.00306L, 3.211, -14.94, 1.583, -16.37};

// factor x phi for the pressure and temperature ratios.
struct Ratios {
    long double rp, rt;
    // rp and rt are narrowed to double for GasPhi, so each coefficient carries double precision.
    long double Phi(const PhiCoeffs& k) const {
        return k.factor * GasPhi(static_cast<double>(rp), static_cast<double>(rt), k.a, k.b, k.c, k.d);
    }
};

// One water-vapour line: strength x eta x exp(k (1 - rt)) / ((f - fi)^2 + width x eta^2).
long double Line(long double f, long double rt, long double eta, long double strength, long double k,
                 long double fi, long double width) {
    // A line peaks where f equals fi. The factor exp(k (1 - rt)) is 1 at rt = 1.
    return strength * eta * std::exp(k * (1 - rt)) / ((f - fi) * (f - fi) + width * eta * eta);
}

}  // namespace

long double GasOxygenAtten(long double f, long double rp, long double rt) {
    const Ratios r{rp, rt};
    // scaled multiplies a bracket by f² rp² 1e-3; the interpolated bands from 54 to 66 return
    // their values unscaled.
    auto scaled = [&](long double bracket) { return bracket * (f * f) * (rp * rp) * 1e-3L; };
    const long double widthTerm = 2.91L * rp * rp * ExtPower(rt, 1.6L);
    // The bands are tested in ascending order, so each branch holds f above the previous limit; f
    // exactly 54 takes this first branch.
    if (f <= 54) {
        const long double xi1 = r.Phi(kXi1), xi2 = r.Phi(kXi2), xi3 = r.Phi(kXi3);
        return scaled(7.2L * ExtPower(rt, 2.8L) / (f * f + 0.34L * rp * rp * ExtPower(rt, 1.6L)) +
                      0.62L * xi3 / (ExtPower(54 - f, 1.16L * xi1) + 0.83L * xi2));
    }
    if (f <= 60) {
        const long double g54 = r.Phi(kGamma54), g58 = r.Phi(kGamma58), g60 = r.Phi(kGamma60);
        // ln γ is interpolated by the quadratic through 54, 58 and 60 and then exponentiated, so
        // the result equals γ54, γ58 and γ60 at those points. At f = 58 only the middle term
        // remains and gives exp(ln γ58).
        return std::exp(std::log(g54) * (f - 58) * (f - 60) / 24 - std::log(g58) * (f - 54) * (f - 60) / 8 +
                        std::log(g60) * (f - 54) * (f - 58) / 12);
    }
    if (f <= 62) {
        const long double g60 = r.Phi(kGamma60), g62 = r.Phi(kGamma62);
        // This is a straight line between the values at 60 and 62.
        return g60 + (g62 - g60) * (f - 60) / 2;
    }
    if (f <= 66) {
        const long double g62 = r.Phi(kGamma62), g64 = r.Phi(kGamma64), g66 = r.Phi(kGamma66);
        // This is the same log-quadratic interpolation, through 62, 64 and 66.
        return std::exp(std::log(g62) * (f - 64) * (f - 66) / 8 - std::log(g64) * (f - 62) * (f - 66) / 4 +
                        std::log(g66) * (f - 62) * (f - 64) / 8);
    }
    if (f <= 120) {
        const long double xi4 = r.Phi(kXi4), xi5 = r.Phi(kXi5), xi6 = r.Phi(kXi6), xi7 = r.Phi(kXi7);
        return scaled(3.02e-4L * ExtPower(rt, 3.5L) +
                      0.283L * ExtPower(rt, 3.8L) / ((f - 118.75L) * (f - 118.75L) + widthTerm) +
                      0.502L * xi6 * (1 - 0.0163L * xi7 * (f - 66)) / (ExtPower(f - 66, 1.4346L * xi4) + 1.15L * xi5));
    }
    return scaled((3.02e-4L / (1 + 1.9e-5L * ExtPower(f, 1.5L)) +
                   0.283L * ExtPower(rt, 0.3L) / ((f - 118.75L) * (f - 118.75L) + widthTerm)) *
                  ExtPower(rt, 3.5L)) +
           r.Phi(kDelta);
}

long double GasWaterVapourAtten(long double f, long double rp, long double rt, long double rho) {
    // eta1 and eta2 are line-width factors that grow with rho; eta2 serves only the last line.
    const long double eta1 = 0.955L * rp * ExtPower(rt, 0.68L) + 0.006L * rho;
    const long double eta2 = 0.735L * rp * ExtPower(rt, 0.5L) + 0.0353L * rt * rt * rt * rt * rho;
    const double fd = static_cast<double>(f);
    // Only four lines are weighted by GasLineG, each with the centre it is given here.
    const long double sum = Line(f, rt, eta1, 3.98L, 2.23L, 22.235L, 9.42L) * GasLineG(fd, 22) +
                            Line(f, rt, eta1, 11.96L, 0.70L, 183.31L, 11.14L) +
                            Line(f, rt, eta1, 0.081L, 6.44L, 321.226L, 6.29L) +
                            Line(f, rt, eta1, 3.66L, 1.60L, 325.153L, 9.22L) +
                            Line(f, rt, eta1, 25.37L, 1.09L, 380, 0) +
                            Line(f, rt, eta1, 17.40L, 1.46L, 448, 0) +
                            Line(f, rt, eta1, 844.6L, 0.17L, 557, 0) * GasLineG(fd, 557) +
                            Line(f, rt, eta1, 290, 0.41L, 752, 0) * GasLineG(fd, 752) +
                            Line(f, rt, eta2, 8.3328e4L, 0.99L, 1780, 0) * GasLineG(fd, 1780);
    return sum * f * f * ExtPower(rt, 2.5L) * rho * 1e-4L;
}

double GasPhi(double rp, double rt, double a, double b, double c, double d) {
    const long double lrp = rp, lrt = rt;
    // At rp = rt = 1 both powers and the exponential are 1, so phi is 1 whatever the coefficients
    // are.
    return static_cast<double>(ExtPower(lrp, a) * ExtPower(lrt, b) * std::exp(c * (1 - lrp) + d * (1 - lrt)));
}

double GasLineG(double f, double fi) {
    // The result is 1 at the line centre and tends to 2 far from it. For example, f = 11 and fi =
    // 22 give 1 + 1/9 ≈ 1.11.
    const long double ratio = (static_cast<long double>(f) - fi) / (static_cast<long double>(f) + fi);
    return static_cast<double>(1 + ratio * ratio);
}

double GasSpecAtten(double f, double lat, double h, unsigned char season) {
    const AtmosphereState atm = ReferenceAtmosphere(lat, season, h);
    // rp is 1 at P = 1013 and rt is 1 at T = 288, where every GasPhi equals 1.
    const long double rp = atm.P / 1013, rt = 288 / atm.T;
    return static_cast<double>(GasOxygenAtten(f, rp, rt) + GasWaterVapourAtten(f, rp, rt, atm.Rho));
}
