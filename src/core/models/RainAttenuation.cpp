/*
 * Computes specific rain attenuation. RainRate interpolates three rain maps through MapInterp and
 * solves a quadratic for the rain rate. RainKAlpha evaluates curve fits in log10 f and mixes the
 * horizontal and vertical coefficients for the polarisation and elevation. RainSpecAtten combines
 * the two as k R^alpha.
 */
#include "models/RainAttenuation.h"

#include <array>
#include <cmath>
#include <numbers>

#include "models/ItuGridMap.h"

namespace {

// The rain maps use a 1.125-degree grid, so MapInterp reads them as 161 rows by 321 columns.
constexpr double kRainStep = 1.125;

// One P.838-3 fit: sum of a_j exp(-((x - b_j) / c_j)^2) plus m x + c, x = log10 f.
template <size_t N>
struct Fit {
    std::array<long double, N> a, b, c;
    long double m, k;

    long double operator()(long double x) const {
        long double sum = 0;
        for (size_t j = 0; j < N; ++j) {
            const long double t = (x - b[j]) / c[j];
            sum += a[j] * std::exp(-(t * t));
        }
        return sum + m * x + k;
    }
};

constexpr Fit<4> kLog10KH{{-5.33980L, -0.35351L, -0.23789L, -0.94158L},
                          {-0.10008L, 1.26970L, 0.86036L, 0.64552L},
                          {1.13098L, 0.45400L, 0.15354L, 0.16817L},
                          -0.18961L,
                          0.71147L};
constexpr Fit<4> kLog10KV{{-3.80595L, -3.44965L, -0.39902L, 0.50167L},
                          {0.56934L, -0.22911L, 0.73042L, 1.07319L},
                          {0.81061L, 0.51059L, 0.11899L, 0.27195L},
                          -0.16398L,
                          0.63297L};
constexpr Fit<5> kAlphaH{{-0.14318L, 0.29591L, 0.32177L, -5.37610L, 16.1721L},
                         {1.82442L, 0.77564L, 0.63773L, -0.96230L, -3.29980L},
                         {-0.55187L, 0.19822L, 0.13164L, 1.47828L, 3.43990L},
                         0.67849L,
                         -1.95537L};
constexpr Fit<5> kAlphaV{{-0.07771L, 0.56727L, -0.20238L, -48.2991L, 48.5833L},
                         {2.33840L, 0.95545L, 1.14520L, 0.791669L, 0.791459L},
                         {-0.76284L, 0.54039L, 0.26809L, 0.116226L, 0.116479L},
                         -0.053739L,
                         0.83433L};

// With an empty mapDir this yields the bare name, which is then resolved against the working
// directory.
std::string MapPath(const std::filesystem::path& mapDir, const char* name) { return (mapDir / name).string(); }

}  // namespace

double RainRate(double lat, double lon, double p) { return RainRate(std::filesystem::path(), lat, lon, p); }

double RainRate(const std::filesystem::path& mapDir, double lat, double lon, double p) {
    const long double mt = MapInterp(MapPath(mapDir, "ESARAIN_MT_v5.txt"), kRainStep, lat, lon);
    const long double beta = MapInterp(MapPath(mapDir, "ESARAIN_BETA_v5.txt"), kRainStep, lat, lon);
    const long double pr6 = MapInterp(MapPath(mapDir, "ESARAIN_PR6_v5.txt"), kRainStep, lat, lon);
    // q is the complementary percentage: a p of 99.99 gives q = 0.01.
    const long double q = 100 - static_cast<long double>(p);
    // Returning early on a zero pr6 avoids dividing by zero in the p0 formula.
    if (pr6 == 0) return 0;
    const long double p0 = pr6 * (1 - std::exp(-0.0079L * (1 - beta) * mt / pr6));
    // When the requested percentage exceeds the rain probability p0, the rate is 0.
    if (q > p0) return 0;
    const long double a = 1.09L;
    const long double b = mt / (21797 * p0);
    const long double c = 26.02L * b;
    // These define A R^2 + B R + C = 0, taking the positive root. With q <= p0, C = ln(q / p0) <=
    // 0, so the root is not negative. At q = p0, C = 0 and the root is (-1.09 + 1.09) / 2A = 0.
    const long double A = a * b;
    const long double B = a + c * std::log(q / p0);
    const long double C = std::log(q / p0);
    const double rate = static_cast<double>((-B + std::sqrt(B * B - 4 * A * C)) / (2 * A));
    // The rate is capped at 100 mm/h.
    return rate > 100 ? 100 : rate;
}

RainCoefficients RainKAlpha(double f, const std::string& polarization, double elevation) {
    const long double x = std::log10(static_cast<long double>(f));
    const double kH = static_cast<double>(std::pow(10.0L, kLog10KH(x)));
    const double kV = static_cast<double>(std::pow(10.0L, kLog10KV(x)));
    const double alphaH = static_cast<double>(kAlphaH(x));
    const double alphaV = static_cast<double>(kAlphaV(x));
    // V gives cos 2tau = -1, and H gives +1. Any other string gives pi/4, so the tilt term
    // vanishes and k is the plain mean of kH and kV.
    const long double tau = polarization == "V"   ? std::numbers::pi_v<long double> / 2
                            : polarization == "H" ? 0.0L
                                                  : std::numbers::pi_v<long double> / 4;
    // The elevation is taken in radians: at 0 the tilt is cos 2tau, so horizontal polarisation
    // yields k = kH.
    const long double cosTheta = std::cos(static_cast<long double>(elevation));
    const long double tilt = cosTheta * cosTheta * std::cos(2 * tau);
    const long double kHl = kH, kVl = kV;
    const long double k = (kHl + kVl + (kHl - kVl) * tilt) / 2;
    // alpha is a k-weighted mix of the two alphas, normalised by the combined k.
    const long double alpha = (kHl * alphaH + kVl * alphaV + (kHl * alphaH - kVl * alphaV) * tilt) / (2 * k);
    return {static_cast<double>(k), static_cast<double>(alpha)};
}

double RainSpecAtten(double f, double lat, double lon, double p, const std::string& polarization, double elevation,
                     const std::filesystem::path& mapDir) {
    const long double rate = RainRate(mapDir, lat, lon, p);
    const RainCoefficients ka = RainKAlpha(f, polarization, elevation);
    // A zero rate gives zero attenuation whatever the sign of alpha, without evaluating pow at 0.
    const long double rateToAlpha = rate == 0 ? 0 : std::pow(rate, static_cast<long double>(ka.alpha));
    return static_cast<double>(ka.k * rateToAlpha);
}
