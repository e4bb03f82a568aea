/*
 * Computes the sampled great circle between two stations: the azimuths and length come from
 * spherical trigonometry, and the points come from two passes, one from each station, averaged
 * point by point. The work is done in long double and rounded to double only when stored.
 * GreatCircleDistance uses the same clamped cosine and arc length as the path.
 */
#include "geodata/GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "geodata/Longitude.h"

namespace {

using Real = long double;

constexpr Real kEarthRadius = 6371;  // km
constexpr Real kMaxStep = 0.05;      // km
// Below this size both parts of an atan2 count as zero, where no direction is defined.
constexpr Real kGuard = 1e-9;

// Cosine of the central angle, stored as a double. Rounding can carry it just
// past +-1 (identical or antipodal stations), where arccos would give NaN.
double CentralCosine(Real phiA, Real phiB, Real dLon) {
    const double c = static_cast<double>(std::cos(phiA) * std::cos(phiB) * std::cos(dLon) + std::sin(phiA) * std::sin(phiB));
    return std::clamp(c, -1.0, 1.0);
}

// The cosine is already clamped, so acos is always defined here.
Real ArcLength(double c) { return kEarthRadius * std::acos(static_cast<Real>(c)); }

// One pass from station A towards station B: n + 1 points `step` km apart.
void FillPass(Real phiA, Real lamA, Real phiB, Real lamB, double c, Real step, std::int32_t n,
              std::vector<double>& lat, std::vector<double>& lon) {
    const Real dLon = lamB - lamA;
    const Real cosA = std::cos(phiA), sinA = std::sin(phiA);
    const Real courseY = cosA * std::cos(phiB) * std::sin(dLon);
    const Real courseX = std::sin(phiB) - sinA * c;
    // When both parts vanish (coincident stations, or A at a pole) atan2 has no direction, and
    // lamB is taken as the course.
    const Real course = (std::fabs(courseY) < kGuard && std::fabs(courseX) < kGuard) ? lamB : std::atan2(courseY, courseX);
    const Real cosCourse = std::cos(course), sinCourse = std::sin(course);
    for (std::int32_t i = 0; i <= n; ++i) {
        // The angular distance of point i; since step = length / n, point n lies at the full
        // central angle.
        const Real delta = i * step / kEarthRadius;
        const Real sinDelta = std::sin(delta), cosDelta = std::cos(delta);
        // Clamped for the same reason as the central cosine: a point at a pole.
        const Real sigma = std::clamp(cosA * sinDelta * cosCourse + sinA * cosDelta, Real(-1), Real(1));
        lat[i] = static_cast<double>(std::asin(sigma));
        const Real x = cosDelta - sinA * sigma;
        const Real y = cosA * sinDelta * sinCourse;
        // Where x and y both vanish (a point at a pole) the longitude is undefined, and the course
        // value is stored instead.
        lon[i] = (std::fabs(x) < kGuard && std::fabs(y) < kGuard) ? static_cast<double>(course)
                                                                  : static_cast<double>(lamA + std::atan2(y, x));
    }
}

}  // namespace

GreatCircle GreatCirclePath(double lat1, double lon1, double lat2, double lon2) {
    // Rejects NaN and infinities before any trigonometry, which would otherwise spread NaN into
    // every point.
    if (!std::isfinite(lat1) || !std::isfinite(lon1) || !std::isfinite(lat2) || !std::isfinite(lon2))
        throw std::invalid_argument("Координаты станций должны быть числами");
    constexpr Real kRad = std::numbers::pi_v<Real> / 180;
    const Real phi1 = lat1 * kRad, lam1 = lon1 * kRad, phi2 = lat2 * kRad, lam2 = lon2 * kRad;
    const Real dLon = lam2 - lam1;

    GreatCircle path;
    const double c = CentralCosine(phi1, phi2, dLon);
    path.Az12 = static_cast<double>(std::atan2(std::cos(phi2) * std::sin(dLon),
                                               std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLon)));
    // The back azimuth from the atan2 range, turned by pi into (0, 2pi].
    path.Az21 = static_cast<double>(std::atan2(std::cos(phi1) * std::sin(dLon),
                                               std::cos(phi1) * std::sin(phi2) * std::cos(dLon) - std::sin(phi1) * std::cos(phi2)) +
                                    std::numbers::pi_v<Real>);
    const Real d1 = ArcLength(c);
    path.Length = static_cast<double>(d1);
    // d1 is at most half the Earth's circumference, so N stays far inside 32 bits.
    path.N = static_cast<std::int32_t>(std::nearbyint(d1 / kMaxStep + 1));

    const std::size_t points = static_cast<std::size_t>(path.N) + 1;
    std::vector<double> fwdLat(points), fwdLon(points), bwdLat(points), bwdLon(points);
    // The forward pass steps by its own length d1.
    FillPass(phi1, lam1, phi2, lam2, c, d1 / path.N, path.N, fwdLat, fwdLon);

    // The backward pass recomputes the cosine from station 2, and its step uses the averaged
    // length, which is also the stored Length.
    const double cBack = CentralCosine(phi2, phi1, lam1 - lam2);
    const Real d2 = ArcLength(cBack);
    path.Length = static_cast<double>((d2 + d1) * Real(0.5));
    FillPass(phi2, lam2, phi1, lam1, cBack, static_cast<Real>(path.Length) / path.N, path.N, bwdLat, bwdLon);

    path.PtLat.resize(points);
    path.PtLon.resize(points);
    for (std::int32_t i = 0; i <= path.N; ++i) {
        // Backward point N - i is the same place as forward point i, so that index pairs them.
        path.PtLat[i] = (fwdLat[i] + bwdLat[path.N - i]) * 0.5;
        // Averaged on the circle: a pass that crossed 180 degrees runs past +-pi.
        path.PtLon[i] = WrappedRadians((fwdLon[i] + NearRadians(bwdLon[path.N - i], fwdLon[i])) * 0.5);
    }
    return path;
}

double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2) {
    constexpr Real kRad = std::numbers::pi_v<Real> / 180;
    return static_cast<double>(ArcLength(CentralCosine(lat1 * kRad, lat2 * kRad, lon2 * kRad - lon1 * kRad)));
}

// Only negative values gain a full turn; 0 and positive values pass unchanged.
double PositiveAzimuth(double azimuth) { return azimuth < 0 ? azimuth + 2 * std::numbers::pi : azimuth; }

// The point vectors are moved out, so circle's PtLat and PtLon should not be read afterwards.
void StorePathGeometry(GreatCircle&& circle, PathProfile& path) {
    path.Length = circle.Length;
    path.Az12 = circle.Az12;
    path.Az21 = circle.Az21;
    path.PtLat = std::move(circle.PtLat);
    path.PtLon = std::move(circle.PtLon);
}
