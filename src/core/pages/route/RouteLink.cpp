/*
 * Computes the link from the stationary station to the current route point over RoutePath.
 * RouteLink picks the variant by frequency. Each variant builds the geometry with the fixed
 * station as station 1 and the mobile station as station 2, measures clearance and records the
 * point's overlap. It then fills RouteRes.Losses and derives the margins from the potentials and
 * the loss totals. RouteRes.CurPoint selects both the overlap slot and the point number in the
 * chart title, so it must be set before the call.
 */
#include "pages/route/RouteLink.h"

#include <string>

#include "AppState.h"
#include "geodata/Longitude.h"
#include "pages/radiolink/LinkBudget.h"
#include "pages/radiolink/LinkClearance.h"
#include "pages/radiolink/TraceHight.h"

namespace {

LinkGeometry RoutePointGeometry(const AppState& state) {
    const PathProfile& route = state.RoutePath;
    return {state.RouteIn.Fixed, state.RouteIn.Mobile, route.N,        route.Length,  route.Terrain,
            route.Vegetation,    route.Buildings,      route.WaterMark, state.Refr.Ae, nullptr};
}

// The route page's own polarisation, season and time percentage, the rain
// taken at the stationary station.
LinkConditions RouteConditions(const AppState& state) {
    const RouteInput& in = state.RouteIn;
    const RefrParams& refr = state.Refr;
    return {{refr.Ae, refr.Cp, refr.Ap}, in.Polarization, in.Season, in.PTime, in.PtLat[0], in.PtLon[0]};
}

void StoreRoutePotentials(AppState& state) {
    const RouteInput& in = state.RouteIn;
    state.RouteRes.Pot12 = LinkPotential(in.Fixed, in.Mobile);
    state.RouteRes.Pot21 = LinkPotential(in.Mobile, in.Fixed);
}

void StoreOverlap(AppState& state, const LinkClearance& c) {
    // The comparison is strict. Largest1 0.3 against Largest2 -0.1 picks Largest1 and stores 0.3
    // with its index. If both are negative, 0 and 0 are stored; a value of exactly 0 stores 0 with
    // its index.
    const LargestIntrusion& chosen = c.Largest1.Value > c.Largest2.Value ? c.Largest1 : c.Largest2;
    const bool clear = chosen.Value < 0;
    RouteResult& res = state.RouteRes;
    res.Overlap[res.CurPoint] = clear ? 0 : chosen.Value;
    res.OverlapDist[res.CurPoint] = clear ? 0 : chosen.Index;
}

void StoreRouteMargins(AppState& state) {
    RouteResult& r = state.RouteRes;
    // This reads the loss totals, so each variant calls it only after its losses are stored.
    r.Margin12 = r.Pot12 - r.Losses.Total12;
    r.Margin21 = r.Pot21 - r.Losses.Total21;
}

LinkChart TitledChart(const AppState& state, const LinkGeometry& g, const LinkClearance& c,
                      const ClearanceRules& rules) {
    LinkChart chart = ClearanceChart(g, c, rules);
    const RouteInput& in = state.RouteIn;
    chart.Title = in.FixedName + " - " + in.MobileName + "  точка №" + std::to_string(state.RouteRes.CurPoint);
    return chart;
}

}  // namespace

LinkChart RouteLinkLow(AppState& state, const std::filesystem::path& mapDir) {
    const ClearanceRules rules{.FloorZoneRadius = true, .WaterOnGround = false};
    const LinkGeometry g = RoutePointGeometry(state);
    const LinkClearance c = MeasureClearance(g, rules);
    StoreOverlap(state, c);
    StoreRoutePotentials(state);
    // The evaluation point of the whole route is the stationary station.
    double horizonAngle = 0;
    StoreDiffractionLosses(state.RouteRes.Losses, horizonAngle, g, c, RouteConditions(state), state.Refr.MidLat,
                           state.Refr.MidLon, mapDir);
    StoreRouteMargins(state);
    return TitledChart(state, g, c, rules);
}

LinkChart RouteLinkHigh(AppState& state, const std::filesystem::path& mapDir) {
    // The zone radius without a floor as above 50 GHz, the water on the bulge curve as below.
    const ClearanceRules rules{.FloorZoneRadius = false, .WaterOnGround = false};
    const LinkGeometry g = RoutePointGeometry(state);
    const LinkClearance c = MeasureClearance(g, rules);
    StoreOverlap(state, c);
    RadioLinkResult& res = state.RouteRes.Losses;
    // The intrusion indexes are copied as doubles into the losses record.
    res.FresnelIdx1 = c.Largest1.Index;
    res.FresnelIdx2 = c.Largest2.Index;
    // The chart depends only on geometry, clearance and rules, so it can be built before the
    // losses.
    LinkChart chart = TitledChart(state, g, c, rules);

    StoreRoutePotentials(state);
    StoreObstructionLoss(res, c);
    StoreFreeSpaceLoss(res, g);
    // Gas and rain at the midpoint of the stationary station and the point; no
    // diffraction of its own gives the rain a horizontal path.
    const RouteInput& in = state.RouteIn;
    const int k = state.RouteRes.CurPoint;
    const double lat = (in.PtLat[0] + in.PtLat[k]) * 0.5;
    const double lon = MidLongitude(in.PtLon[0], in.PtLon[k]);
    const double horizontal = 0;
    StoreGasAndRain(res, g, RouteConditions(state), horizontal, lat, lon, AtmosphereFrom::AnyFrequency, mapDir);

    res.Total12 = res.Fsl12 + res.Gas12 + res.Rain12 + res.Diff12;
    res.Total21 = res.Fsl21 + res.Gas21 + res.Rain21 + res.Diff21;
    StoreRouteMargins(state);
    return chart;
}

LinkChart RouteLink(AppState& state, const std::filesystem::path& mapDir) {
    const RouteInput& in = state.RouteIn;
    // The test is strictly above 50: two frequencies of exactly 50 GHz take the low variant, while
    // 50 and 50.1 take the high one.
    return in.Fixed.Freq > 50 || in.Mobile.Freq > 50 ? RouteLinkHigh(state, mapDir) : RouteLinkLow(state, mapDir);
}
