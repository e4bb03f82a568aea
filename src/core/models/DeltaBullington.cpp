/*
 * Computes the delta-Bullington diffraction loss of a terrain profile. Both public entry points
 * check their arrays and call Compute, which differs between them only through Variant. Compute
 * takes the Bullington loss of the real profile and fits a smooth surface to it to get effective
 * antenna heights. It then computes a spherical-Earth loss for those heights and subtracts the
 * Bullington loss of a flat profile between the same heights. It adds the excess to the first loss
 * only where the excess is positive.
 */
#include "models/DeltaBullington.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "models/RadioBasics.h"
#include "models/SphericalEarthDiff.h"

namespace {

// This starting value is left unchanged as the result when n is 1 and there are no interior
// points; it equals kNoHorizon.
constexpr long double kNoMax = -10000;

// What sets the land-only routine apart from the radio-link one.
struct Variant {
    bool land;  // no water; zero slope sum divides by -1.5; no clamping of heights and radicands
};

// Running maximum over the interior points: starts at -10000, replaced only by
// a strictly greater value (a value that is not a number never replaces it).
template <typename Term>
long double InteriorMax(std::int32_t n, Term term) {
    long double best = kNoMax;
    for (std::int32_t i = 1; i < n; ++i) {
        const long double v = term(i);
        if (v > best) best = v;
    }
    return best;
}

struct Path {
    long double d;       // km
    long double step;    // km
    std::int32_t n;
    long double lambda;  // m
    // Point n lies at d, because step is d / n.
    long double Dist(std::int32_t i) const { return i * step; }
};

// Bullington loss for heights G (all zero when G is empty), terminal altitudes
// t and r (m) and curvature c (1/km).
long double BullingtonLoss(const Path& p, std::span<const double> g, long double t, long double r, long double c,
                           bool clampRadicand) {
    const long double d = p.d;
    // This lifts each height by the Earth bulge 500 c di (d - di), in metres with km distances.
    // For example, c = 1/8500, d = 100 and di = 50 give about 147 m. An empty g, the flat profile,
    // gives the bulge alone.
    auto raised = [&](std::int32_t i) {
        const long double di = p.Dist(i);
        const long double gi = g.empty() ? 0.0L : static_cast<long double>(g[i]);
        return gi + 500 * c * di * (d - di);
    };
    const long double sTim = InteriorMax(p.n, [&](std::int32_t i) { return (raised(i) - t) / p.Dist(i); });
    const long double sTr = (r - t) / d;
    long double nu;
    // When no interior point's slope from the transmitter reaches the direct slope, nu is the
    // largest diffraction parameter over the points. Otherwise the steepest slopes from both ends
    // meet at dbp, and nu is taken at that point.
    if (sTim < sTr) {
        nu = InteriorMax(p.n, [&](std::int32_t i) {
            const long double di = p.Dist(i);
            return (raised(i) - (t * (d - di) + r * di) / d) * std::sqrt(0.002L * d / (p.lambda * di * (d - di)));
        });
    } else {
        const long double sRim = InteriorMax(p.n, [&](std::int32_t i) { return (raised(i) - r) / (d - p.Dist(i)); });
        const long double dbp = (r - t + sRim * d) / (sTim + sRim);
        long double radicand = 0.002L * d / (p.lambda * dbp * (d - dbp));
        // With clamping, a negative radicand makes nu 0.
        if (clampRadicand && radicand < 0) radicand = 0;
        nu = (t + sTim * dbp - (t * (d - dbp) + r * dbp) / d) * std::sqrt(radicand);
    }
    const long double luc = KnifeEdgeLoss(static_cast<double>(nu));
    // The correction (1 - e^(-luc/6)) (10 + 0.02 d) vanishes as luc goes to 0. For example, luc =
    // 6 dB and d = 100 km give 6 + 0.632 × 12 ≈ 13.6 dB.
    return luc + (1 - std::exp(-luc / 6)) * (10 + 0.02L * d);
}

// Fraction of the path over water: a step into or within water counts half or whole.
long double WaterFraction(std::int32_t n, std::span<const double> markers) {
    long double sum = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        // Step i runs from point i - 1 to point i. A step with both ends at water adds 1, and one
        // with only the far end at water adds 0.5. So 4 steps with points 3 and 4 at water give
        // (0.5 + 1) / 4 = 0.375.
        const bool here = markers[i] == 0.01, before = markers[i - 1] == 0.01;
        if (here && before)
            sum += 1;
        else if (here)
            sum += 0.5L;
    }
    return sum / n;
}

DeltaBullingtonResult Compute(const EarthRadii& radii, const std::string& polarization, const Path& p, double f, double hts, double hrs,
                              std::span<const double> h, std::span<const double> markers, Variant variant) {
    const long double d = p.d;
    const std::int32_t n = p.n;
    const long double ae = radii.Ae, cp = radii.Cp, ap = radii.Ap;
    const long double hTs = h[0] + static_cast<long double>(hts);
    const long double hRs = h[n] + static_cast<long double>(hrs);
    // The land variant never reads markers, so DeltaBullingtonLand can pass an empty span.
    const long double omega = variant.land ? 0.0L : WaterFraction(n, markers);

    // This is the largest elevation from the transmitter tip to an interior point, bent with the
    // median radius ae. It comes out in mrad because heights are in m and distances in km.
    const double horizonAngle = static_cast<double>(InteriorMax(n, [&](std::int32_t i) {
        const long double di = p.Dist(i);
        return (h[i] - hTs) / di - 500 * di / ae;
    }));

    const long double lBulla = BullingtonLoss(p, h, hTs, hRs, cp, false);

    // Smooth surface fitted to the profile.
    long double v1 = 0, v2 = 0;
    // v1 and v2 are scaled trapezoid sums of h and of h weighted by distance. For a level profile
    // of 100 m they are 200 d and 300 d², so hSt = hSr = 100.
    for (std::int32_t i = 1; i <= n; ++i) {
        const long double di = p.Dist(i), dPrev = p.Dist(i - 1);
        v1 += p.step * (h[i] + static_cast<long double>(h[i - 1]));
        v2 += p.step * (h[i] * (2 * di + dPrev) + h[i - 1] * (di + 2 * dPrev));
    }
    const long double hSt = (2 * v1 * d - v2) / (d * d);
    const long double hSr = (v2 - v1 * d) / (d * d);
    auto above = [&](std::int32_t i) {
        const long double di = p.Dist(i);
        return h[i] - (hTs * (d - di) + hRs * di) / d;
    };
    // hObs is the greatest height of a point above the straight line between the antenna tips.
    // aObt and aObr are the largest of those heights divided by the distance to each end.
    const long double hObs = InteriorMax(n, above);
    const long double aObt = InteriorMax(n, [&](std::int32_t i) { return above(i) / p.Dist(i); });
    const long double aObr = InteriorMax(n, [&](std::int32_t i) { return above(i) / (d - p.Dist(i)); });
    long double slopeSum = aObt + aObr;
    if (variant.land && slopeSum == 0) slopeSum = -1.5L;
    const long double gT = aObt / slopeSum, gR = aObr / slopeSum;
    long double hStp = hSt, hSrp = hSr;
    // Only an obstruction above that line lowers the smooth surface, sharing hObs between the ends
    // in proportion to gT and gR.
    if (hObs > 0) {
        hStp = hSt - hObs * gT;
        hSrp = hSr - hObs * gR;
    }
    // The smooth surface may not stand higher than the ground at either end.
    if (hStp > h[0]) hStp = h[0];
    if (hSrp > h[n]) hSrp = h[n];
    long double hTe = hTs - hStp, hRe = hRs - hSrp;
    if (!variant.land) {
        // A negative effective height becomes a tiny positive one, so the square roots below take
        // non-negative arguments.
        if (hTe < 0) hTe = 1e-6L;
        if (hRe < 0) hRe = 1e-6L;
    }

    // Spherical-Earth loss.
    auto firstTerm = [&](long double radius) -> long double {
        const double a = static_cast<double>(radius), dd = static_cast<double>(d);
        const double te = static_cast<double>(hTe), re = static_cast<double>(hRe);
        const long double landLoss = SphericalEarthDiff(a, f, 22, 0.003, dd, te, re, polarization);
        if (variant.land) return landLoss;
        return (1 - omega) * landLoss + omega * SphericalEarthDiff(a, f, 80, 5, dd, te, re, polarization);
    };
    // This is the smooth-Earth line-of-sight distance for the effective heights. For example, ap =
    // 8500 with both heights at 100 m gives 130.4 × 0.632 ≈ 82.5 km.
    const long double dLos = std::sqrt(2 * ap) * (std::sqrt(0.001L * hTe) + std::sqrt(0.001L * hRe));
    long double lDsph;
    // Beyond that distance the loss uses ap directly. Inside it, the clearance hSe at dSe1 (found
    // by the cos/acos cubic solution) is compared with hReq, and the loss at an adjusted radius is
    // scaled down by the clearance.
    if (d >= dLos) {
        lDsph = firstTerm(ap);
    } else {
        const long double c = (hTe - hRe) / (hTe + hRe);
        const long double m = 250 * d * d / (ap * (hTe + hRe));
        const long double b = 2 * std::sqrt((m + 1) / (3 * m)) *
                              std::cos(std::numbers::pi_v<long double> / 3 +
                                       std::acos(3 * c / 2 * std::sqrt(3 * m / ((m + 1) * (m + 1) * (m + 1)))) / 3);
        const long double dSe1 = d / 2 * (1 + b);
        const long double dSe2 = d - dSe1;
        const long double hSe = ((hTe - 500 * dSe1 * dSe1 / ap) * dSe2 + (hRe - 500 * dSe2 * dSe2 / ap) * dSe1) / d;
        long double q = dSe1 * dSe2 * p.lambda / d;
        if (!variant.land && q < 0) q = 1e-7L;
        const long double hReq = 17.456L * std::sqrt(q);
        // Clearance at or above hReq means no spherical-Earth loss; a negative lDft also counts as
        // 0.
        if (hSe > hReq) {
            lDsph = 0;
        } else {
            const long double root = d / (std::sqrt(hTe) + std::sqrt(hRe));
            // The radius 500 (d / (√hTe + √hRe))² is the one for which d is exactly the
            // line-of-sight distance of these heights.
            const long double lDft = firstTerm(500 * root * root);
            lDsph = lDft < 0 ? 0.0L : (1 - hSe / hReq) * lDft;
        }
    }

    // This is the Bullington loss of a flat profile (empty heights) between the effective heights,
    // bent with 1/ap.
    const long double lBulls = BullingtonLoss(p, {}, hTe, hRe, 1 / ap, !variant.land);
    // The excess is narrowed to float before the comparison with 0.
    const float excess = static_cast<float>(lDsph - lBulls);
    return {static_cast<double>(lBulla) + static_cast<double>(excess > 0 ? excess : 0.0f), horizonAngle};
}

void CheckProfile(std::int32_t n, std::span<const double> values) {
    // n ≥ 1 keeps the step d / n finite and gives WaterFraction a nonzero divisor.
    if (n < 1) throw std::invalid_argument("Дифракция: в профиле трассы нет ни одного шага");
    if (values.size() < static_cast<std::size_t>(n) + 1)
        throw std::invalid_argument("Дифракция: в профиле трассы меньше n + 1 точек");
}

}  // namespace

DeltaBullingtonResult DeltaBullington(const EarthRadii& radii, const std::string& polarization, double d, double f,
                                      double hts, double hrs, std::int32_t n, std::span<const double> heights,
                                      std::span<const double> markers) {
    CheckProfile(n, heights);
    CheckProfile(n, markers);
    const long double ld = d;
    return Compute(radii, polarization, {ld, ld / n, n, WaveLength(f)}, f, hts, hrs, heights, markers, {false});
}

DeltaBullingtonResult DeltaBullingtonLand(const EarthRadii& radii, const std::string& polarization, double d,
                                          double f, double hts, double hrs, std::int32_t n,
                                          std::span<const double> heights) {
    CheckProfile(n, heights);
    return Compute(radii, polarization, {d, static_cast<long double>(d) / n, n, WaveLength(f)}, f, hts, hrs, heights,
                   {}, {true});
}

// The exact comparison matches only the untouched maximum of a profile without interior points.
// Any other angle is turned from mrad to rad.
double HorizonElevation(double horizonAngle) { return horizonAngle == kNoHorizon ? 0 : horizonAngle / 1000; }
