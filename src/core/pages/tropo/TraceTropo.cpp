#include "pages/tropo/TraceTropo.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "AppState.h"
#include "geodata/GreatCircle.h"
#include "geodata/Longitude.h"
#include "models/ClimateZoneMap.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"
#include "models/TropoLoss.h"
#include "pages/radiolink/LinkBudget.h"
#include "pages/tropo/DishAntenna.h"
#include "pages/tropo/TropoLabels.h"

namespace {

constexpr double kNoHorizon = -10000;  // mrad
constexpr unsigned char kSummer = 0;

// The largest elevation (mrad) of the interior points seen from an antenna at
// `altitude` m, with its point; the first maximum counted from station 1 is
// kept. The elevation is taken over the plain terrain and clutter with the
// Earth's curvature, (height - altitude) / d - d / (2 a_e): the bent profile
// already holds the curvature, and counting it twice would lift every
// horizon by up to half the path's Earth angle. On the bent profile the same
// point is the highest one seen, so the rays drawn there touch it.
struct Horizon {
    double Angle = kNoHorizon;
    std::int32_t Index = 0;
};

template <class Distance>
Horizon FindHorizon(const PathProfile& path, std::int32_t n, double altitude, double ae, Distance distance) {
    Horizon h;
    for (std::int32_t i = 1; i < n; ++i) {
        const double d = distance(i);
        const double angle = (path.Terrain[i] + path.Clutter[i] - altitude) / d - 500 * d / ae;
        if (angle > h.Angle) {
            h.Angle = angle;
            h.Index = i;
        }
    }
    return h;
}

// Where two rays from the stations meet: station 1's rises with slope s1 from
// (0, h1), station 2's with slope s2 from (D, h1 + a), x in m from station 1.
ChartPoint Crossing(double D, double a, double h1, double s1, double s2) {
    const double x = (D * s2 + a) / (s1 + s2);
    return {x / 1000, h1 + s1 * x};
}

}  // namespace

TropoOutcome TraceTropo(AppState& state, const std::filesystem::path& mapDir) {
    TropoInput& in = state.TropoIn;
    PathProfile& path = state.TropoPath;
    TropoResult& res = state.TropoRes;
    const std::int32_t n = path.N;
    const std::size_t points = static_cast<std::size_t>(n) + 1;
    if (n < 0 || path.Terrain.size() < points || path.Clutter.size() < points)
        throw std::logic_error("Профиль тропосферной трассы не построен");

    path.EffProfile.resize(points);
    DeriveDishes(in);
    const double L = GreatCircleDistance(in.Lat1, in.Lon1, in.Lat2, in.Lon2);
    path.Length = L;
    const double s = L / n;
    const double ae = state.Refr.Ae;
    std::vector<double>& eff = path.EffProfile;
    for (std::size_t i = 0; i < points; ++i) {
        const double x = static_cast<double>(i) * s;
        eff[i] = path.Terrain[i] + path.Clutter[i] + x * (L - x) * 1000 / (2 * ae);
    }
    const double H1 = path.Terrain[0] + in.St1.AntHeight;
    const double H2 = path.Terrain[n] + in.St2.AntHeight;

    const Horizon t = FindHorizon(path, n, H1, ae, [&](std::int32_t i) { return i * s; });
    res.ThetaT = t.Angle;
    const double direct = (H2 - H1) / L - 500 * L / ae;
    TropoOutcome outcome;
    if (n < 2 || t.Angle < direct) {
        outcome.NoScatter = true;
        return outcome;
    }
    const Horizon r = FindHorizon(path, n, H2, ae, [&](std::int32_t i) { return L - i * s; });
    res.Elev1 = t.Angle > 0 ? t.Angle : 0;
    res.Elev2 = r.Angle > 0 ? r.Angle : 0;

    // Horizon rays and beam edges as straight lines over the bent profile.
    const double xt = t.Index * s, xr = L - r.Index * s;
    const double flattest = L / (2 * ae);
    double alphaT = std::atan((eff[t.Index] - H1) / (1000 * xt));
    double alphaR = std::atan((eff[r.Index] - H2) / (1000 * xr));
    if (alphaT < flattest) alphaT = flattest;
    if (alphaR < flattest) alphaR = flattest;
    const double D = 1000 * L, A = H2 - H1;
    const double t1 = std::tan(alphaT), t2 = std::tan(alphaR);
    const double u1 = std::tan(alphaT + in.TxBeam1 * std::numbers::pi / 360), u2 = std::tan(alphaR + in.TxBeam2 * std::numbers::pi / 360);
    const ChartPoint p0 = Crossing(D, A, H1, t1, t2);
    const ChartPoint p1 = Crossing(D, A, H1, u1, t2);
    const ChartPoint p2 = Crossing(D, A, H1, u1, u2);
    const ChartPoint p3 = Crossing(D, A, H1, t1, u2);

    TropoChart& chart = outcome.Chart;
    chart.Series[Chart2LineSeries1_] = {{0, H1}, p0};
    chart.Series[Chart2LineSeries2_] = {{0, H1}, p1};
    chart.Series[Chart2LineSeries3_] = {{L, H2}, p0};
    chart.Series[Chart2LineSeries4_] = {{L, H2}, p3};
    chart.Series[Chart2LineSeries5_] = {p1, p2, p3, p0, p1};
    std::vector<ChartPoint>& profile = chart.Series[hgtSeries_];
    profile.reserve(points);
    for (std::size_t i = 0; i < points; ++i) profile.push_back({static_cast<double>(i) * s, eff[i]});
    chart.Series[h1antSeries_] = {{0, path.Terrain[0]}, {0, H1}};
    chart.Series[h2antSeries_] = {{L, path.Terrain[n]}, {L, H2}};
    chart.Title = in.Name1 + " - " + in.Name2;

    res.MidLat = (in.Lat1 + in.Lat2) * 0.5;
    res.MidLon = MidLongitude(in.Lon1, in.Lon2);
    if (res.MidLon < 0) res.MidLon += 360;
    const unsigned char zone = ClimateZone(mapDir / "TropoClim.txt", res.MidLat, res.MidLon);
    const double theta = 1000 * L / ae + t.Angle + r.Angle;

    const StationParams& s1 = in.St1;
    const StationParams& s2 = in.St2;
    res.Pot12 = LinkPotential(s1, s2);
    res.Pot21 = LinkPotential(s2, s1);

    // Specific attenuations over the whole path, only above 1 GHz; the gas
    // altitude is the sum of both antenna altitudes in km. The page has no
    // season of its own: the gas counts the summer atmosphere, the moister
    // one. The rain is taken at station 1 for the page's own time percentage
    // and polarisation, each direction at its transmitter's horizon elevation.
    const double gasAltitude = (s1.AntHeight + path.Terrain[0] + s2.AntHeight + path.Terrain[n]) / 1000;
    const auto atmosphere = [&](double f, double elevation, double& gas, double& rain) {
        if (!(f > 1)) {
            gas = rain = 0;
            return;
        }
        gas = GasSpecAtten(f, res.MidLat, gasAltitude, kSummer) * L;
        rain = RainSpecAtten(f, in.Lat1, in.Lon1, in.PTime, in.Polarization, elevation / 1000, mapDir) * L;
    };
    atmosphere(s1.Freq, res.Elev1, res.Gas12, res.Rain12);
    atmosphere(s2.Freq, res.Elev2, res.Gas21, res.Rain21);

    const auto scatter = [&](double f, double gt, double gr) {
        const double loss = TropoLoss(zone, theta, f, gt, gr, L, ae, in.PTime, in.QTime);
        const double freeSpace = FreeSpaceLoss(f, L);
        return loss < freeSpace ? freeSpace : loss;
    };
    res.Tropo12 = scatter(s1.Freq, s1.TxGain, s2.RxGain);
    res.Tropo21 = scatter(s2.Freq, s2.TxGain, s1.RxGain);
    res.Total12 = res.Tropo12 + res.Gas12 + res.Rain12;
    res.Total21 = res.Tropo21 + res.Gas21 + res.Rain21;
    res.Margin12 = res.Pot12 - res.Total12;
    res.Margin21 = res.Pot21 - res.Total21;

    outcome.Labels = TropoResultLabels(state);
    return outcome;
}
