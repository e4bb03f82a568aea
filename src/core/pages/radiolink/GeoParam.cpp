/*
 * Computes the effective Earth radius terms from three refractivity maps read at the path
 * midpoint. The median gradient gives Ae. The slope map chosen by the time percentage gives the
 * gradient for p, from which Cp and Ap follow.
 */
#include "pages/radiolink/GeoParam.h"

#include <cmath>

#include "models/ItuGridMap.h"
#include "pages/radiolink/RefrParams.h"

namespace {
constexpr double kRefractivityStep = 1.5;
constexpr long double kEarthTerm = 1000247;  // 157 x 6371 km
}  // namespace

void GeoParam(RefrParams& refr, double pTime, double qTime, const std::filesystem::path& mapDir) {
    const auto read = [&](const char* name) {
        return static_cast<long double>(MapInterp((mapDir / name).string(), kRefractivityStep, refr.MidLat, refr.MidLon));
    };
    const long double dN = read("DN_Median.txt");
    const long double slopeSup = read("DN_SupSlope.txt");
    const long double slopeSub = read("DN_SubSlope.txt");

    const long double p = pTime;
    const long double q = qTime;
    // A p that is not a number fails p < 50 and takes the second branch.
    const long double dNp = p < 50 ? slopeSup * std::log10(0.02L * p) - dN : -dN - slopeSub * std::log10(0.02L * q);

    refr.Cp = static_cast<double>((157 + dNp) / kEarthTerm);
    // Ap is capped at 1e6 instead of dividing by a tiny, zero or negative Cp.
    refr.Ap = refr.Cp > 1e-6 ? 1 / refr.Cp : 1e6;
    // Example: dN 45 gives Ae = 1000247 / 112 ≈ 8931 km.
    refr.Ae = static_cast<double>(kEarthTerm / (157 - dN));
}
