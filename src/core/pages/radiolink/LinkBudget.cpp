/*
 * Computes the radio link's budget in both directions: potentials from the station settings,
 * losses from the path geometry and clearance data, and margins as potential minus total loss.
 * StoreDiffraction produces the horizon angle that StoreGasAndRain needs, so
 * StoreDiffractionLosses calls them in that order. StoreMargins needs the potentials and totals to
 * be stored already.
 */
#include "pages/radiolink/LinkBudget.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "AppState.h"
#include "models/DeltaBullington.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"
#include "pages/radiolink/LinkClearance.h"

double LinkPotential(const StationParams& tx, const StationParams& rx) {
    // Example: power 30, TxLoss 2, TxGain 38, RxGain 38, RxLoss 2 and Sens -80 give 30 - 2 + 38 +
    // 38 - 2 + 80 = 182 dB.
    return tx.Power - tx.TxLoss + tx.TxGain + rx.RxGain - rx.RxLoss - rx.Sens;
}

LinkConditions RadioLinkConditions(const AppState& state) {
    const RadioLinkInput& in = state.LinkIn;
    const RefrParams& refr = state.Refr;
    // The result is returned by value, so it holds the refraction terms and inputs as they are at
    // this call.
    return {{refr.Ae, refr.Cp, refr.Ap}, in.Polarization, in.Season, in.PTime, in.Lat1, in.Lon1};
}

void StorePotentials(AppState& state) {
    state.LinkRes.Pot12 = LinkPotential(state.LinkIn.St1, state.LinkIn.St2);
    // Each direction combines the transmit side of its first station with the receive side of the
    // other, so the two potentials differ when the stations' settings differ.
    state.LinkRes.Pot21 = LinkPotential(state.LinkIn.St2, state.LinkIn.St1);
}

void StoreFreeSpaceLoss(RadioLinkResult& res, const LinkGeometry& g) {
    // Each direction uses its transmitting station's frequency over the same path length.
    res.Fsl12 = FreeSpaceLoss(g.St1.Freq, g.Length);
    res.Fsl21 = FreeSpaceLoss(g.St2.Freq, g.Length);
}

void StoreDiffraction(RadioLinkResult& res, double& horizonAngle, const LinkGeometry& g, const LinkClearance& c,
                      const LinkConditions& conditions) {
    const std::size_t points = c.X.size();
    // Diffraction profile: obstacles and clutter without the bulge, plain terrain at the ends.
    std::vector<double> heights(points), reversedHeights(points), reversedWater(points);
    for (std::size_t i = 0; i < points; ++i) heights[i] = c.Terrain[i] + c.Vegetation[i] + c.Buildings[i];
    heights.front() = g.Terrain.front();
    heights.back() = g.Terrain[c.N];
    for (std::size_t i = 0; i < points; ++i) {
        // The backward run starts from station 2, so heights and water flags are mirrored;
        // example: with 5 points, backward point 0 is forward point 4.
        reversedHeights[i] = heights[points - 1 - i];
        reversedWater[i] = g.WaterMark[points - 1 - i];
    }
    // g.WaterMark must hold at least as many flags as the clearance has points, or the mirrored
    // reads above go out of range.
    const std::span<const double> water = g.WaterMark.first(points);
    const EarthRadii& radii = conditions.Radii;
    const std::string& pol = conditions.Polarization;
    const DeltaBullingtonResult there =
        DeltaBullington(radii, pol, g.Length, g.St1.Freq, g.St1.AntHeight, g.St2.AntHeight, c.N, heights, water);
    // The backward call swaps the antenna heights and uses station 2's frequency.
    const DeltaBullingtonResult back = DeltaBullington(radii, pol, g.Length, g.St2.Freq, g.St2.AntHeight,
                                                       g.St1.AntHeight, c.N, reversedHeights, reversedWater);
    res.Diff12 = there.Loss;
    res.Diff21 = back.Loss;
    // Only the backward call's horizon angle is kept, the angle seen from station 2.
    horizonAngle = back.HorizonAngle;
}

void StoreGasAndRain(RadioLinkResult& res, const LinkGeometry& g, const LinkConditions& conditions,
                     double horizonAngle, double lat, double lon, AtmosphereFrom from,
                     const std::filesystem::path& mapDir) {
    // The sum of both antenna altitudes above sea level over the plain end-point terrain, not their mean.
    const double gasAltitude = (g.St1.AntHeight + g.Terrain[0] + g.St2.AntHeight + g.Terrain[g.N]) / 1000;
    const long double d = g.Length;
    const auto store = [&](double f, double& gas, double& rain) {
        // With AboveOneGigahertz, a frequency of 1 GHz or less, or not a number, gets zero gas and
        // rain loss.
        if (from == AtmosphereFrom::AboveOneGigahertz && !(f > 1)) {
            gas = rain = 0;
            return;
        }
        // Gas loss is the specific attenuation times the full path length.
        gas = static_cast<double>(GasSpecAtten(f, lat, gasAltitude, conditions.Season) * d);
        const long double rate = RainRate(mapDir, lat, lon, conditions.PTime);
        // Example: a rain rate of 40 gives 35 e^-0.6 ≈ 19.2 km.
        const long double referenceDistance = 35 * std::exp(-0.015L * rate);
        const double specific = RainSpecAtten(f, conditions.RainLat, conditions.RainLon, conditions.PTime,
                                              conditions.Polarization, HorizonElevation(horizonAngle), mapDir);
        // The path is shortened by 1 + d / d0; example: 10 dB/km over 20 km with d0 19.2 km gives
        // 200 / 2.04 ≈ 98 dB.
        rain = static_cast<double>(specific * d / (1 + d / referenceDistance));
    };
    store(g.St1.Freq, res.Gas12, res.Rain12);
    store(g.St2.Freq, res.Gas21, res.Rain21);
}

void StoreDiffractionLosses(RadioLinkResult& res, double& horizonAngle, const LinkGeometry& g, const LinkClearance& c,
                            const LinkConditions& conditions, double lat, double lon,
                            const std::filesystem::path& mapDir) {
    StoreFreeSpaceLoss(res, g);
    StoreDiffraction(res, horizonAngle, g, c, conditions);
    // Gas and rain only above 1 GHz; the rain sees the horizon angle from station 2.
    StoreGasAndRain(res, g, conditions, horizonAngle, lat, lon, AtmosphereFrom::AboveOneGigahertz, mapDir);
    // The totals are the sum of all four losses and are what StoreMargins subtracts from the
    // potentials.
    res.Total12 = res.Fsl12 + res.Diff12 + res.Gas12 + res.Rain12;
    res.Total21 = res.Fsl21 + res.Diff21 + res.Gas21 + res.Rain21;
}

void StoreMargins(AppState& state) {
    RadioLinkResult& r = state.LinkRes;
    // Example: potential 182 dB and total loss 150 dB give a margin of 32 dB; a negative margin
    // means the losses exceed the potential.
    r.Margin12 = r.Pot12 - r.Total12;
    r.Margin21 = r.Pot21 - r.Total21;
}

void StoreElevation(AppState& state) {
    const PathProfile& path = state.LinkPath;
    const RadioLinkInput& in = state.LinkIn;
    // Rise from the top of station 1's antenna to the top of station 2's, both over the profile's
    // end terrain.
    const double rise = path.Terrain[path.N] + in.St2.AntHeight - path.Terrain[0] - in.St1.AntHeight;
    // The factor 1000 puts the length in the rise's units; example: a rise of 100 m over 10 km is
    // atan(0.01) ≈ 0.57 degrees.
    state.LinkRes.Elevation = std::atan(rise / (1000 * path.Length)) * 180 / std::numbers::pi;
}
