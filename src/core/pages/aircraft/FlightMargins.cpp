#include "pages/aircraft/FlightMargins.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AppState.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// Rain along the path: what does not change from one kilometre to the next.
struct RainTerms {
    bool Counted = false;     // only above 1 GHz
    long double Specific = 0; // dB/km
    long double Reference = 0; // km, path-reduction distance 35 exp(-0.015 R)
};

// The page has no profile and so no horizon of its own: the rain counts a
// horizontal path, at the ground station for the page's own time percentage
// and polarisation.
RainTerms RainAlongFlight(const GroundAirInput& in, double f, const std::filesystem::path& mapDir) {
    if (!(f > 1)) return {};
    const long double rate = RainRate(mapDir, in.GroundLat, in.GroundLon, in.PTime);
    const double horizontal = 0;
    return {true, RainSpecAtten(f, in.GroundLat, in.GroundLon, in.PTime, in.Polarization, horizontal, mapDir),
            35 * std::exp(-0.015L * rate)};
}

// The page has no season of its own: the gas counts the summer atmosphere, the moister one.
constexpr unsigned char kSummer = 0;

// 20 log10(1 / sqrt(2 G cos(4 pi hg ha / (lambda d) + 2 pi phase) + G^2 + 1)), heights and d in metres.
double TwoRayTerm(double reflMod, double reflPhase, double hg, double ha, double lambda, double dMetres) {
    const long double g = reflMod;
    const long double angle = 4 * kPi * hg * ha / (static_cast<long double>(lambda) * dMetres) + 2 * kPi * reflPhase;
    return static_cast<double>(20 * std::log10(1 / std::sqrt(2 * g * std::cos(angle) + g * g + 1)));
}

}  // namespace

double LastFitKilometre(double f12, double pot12, double f21, double pot21) {
    double last = 0;
    for (std::int32_t k = 1; k <= kRangeLimitKm; ++k) {
        if (!(FreeSpaceLoss(f12, k) <= pot12 || FreeSpaceLoss(f21, k) <= pot21)) break;
        last = k;
    }
    return last;
}

double AircraftHeight(const GroundAirInput& in, double distanceKm) {
    return std::min(std::tan(in.ClimbAngle * std::numbers::pi / 180) * 1000 * distanceKm, in.FlightAlt);
}

FlightMargins CalculateFlightMargins(AppState& state, const std::filesystem::path& mapDir) {
    const GroundAirInput& in = state.AirIn;
    GroundAirResult& res = state.AirRes;
    state.Calculated.FlightChart.reset();
    res.LastFitKm = LastFitKilometre(in.Ground.Freq, res.Pot12, in.Air.Freq, res.Pot21);
    res.MaxRange = static_cast<std::int32_t>(std::nearbyint(res.LastFitKm));  // a whole number within the limit

    const double hg = in.Ground.AntHeight;
    FlightMargins m;
    const auto points = static_cast<std::size_t>(res.MaxRange) + 1;
    m.Distance.reserve(points);
    m.Height.reserve(points);
    for (std::int32_t k = 0; k <= res.MaxRange; ++k) {
        const double d = k;
        m.Distance.push_back(d);
        m.Height.push_back(AircraftHeight(in, d));
    }

    const auto direction = [&](double f, double pot, DirectionTerms& t) {
        const double lambda = WaveLength(f);
        const RainTerms rain = RainAlongFlight(in, f, mapDir);
        for (std::size_t k = 0; k < points; ++k) {
            const double d = m.Distance[k];
            const double ha = m.Height[k];
            const double fsl = FreeSpaceLoss(f, d);
            const double refl = TwoRayTerm(in.ReflMod, in.ReflPhase, hg, ha, lambda, 1000 * d);
            double gas = 0, rainLoss = 0;
            if (rain.Counted) {
                const double meanHeight = (hg + ha) / 2000;
                gas = GasSpecAtten(f, in.GroundLat, meanHeight, kSummer) * d;
                rainLoss = static_cast<double>(rain.Specific * d / (d / rain.Reference + 1));
            }
            t.FreeSpace.push_back(fsl);
            t.Reflection.push_back(refl);
            t.Gas.push_back(gas);
            t.Rain.push_back(rainLoss);
            t.Margin.push_back(pot - fsl - refl - gas - rainLoss);
        }
    };
    direction(in.Ground.Freq, res.Pot12, m.To12);
    direction(in.Air.Freq, res.Pot21, m.To21);
    RecordFlightChart(state);
    return m;
}
