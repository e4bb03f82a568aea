/*
 * Runs the route's per-point calculation. CalculateRoutePoints sets the potentials and refraction
 * once, then for each point traces its path, classifies its clutter and computes the link. It
 * hands the chart to the caller after EncodeRoutePoint has rounded the point's figures.
 */
#include "pages/route/RouteCalculation.h"

#include <cmath>

#include "AppState.h"
#include "pages/radiolink/GeoParam.h"
#include "pages/radiolink/LinkBudget.h"
#include "pages/route/RouteLink.h"
#include "pages/route/RoutePath.h"

void EncodeRoutePoint(AppState& state, int k) {
    RouteResult& r = state.RouteRes;
    const double length = state.RoutePath.Length;
    r.Margin12Pt[k] = std::nearbyint(r.Margin12 * 10) / 10;
    r.Margin21Pt[k] = std::nearbyint(r.Margin21 * 10) / 10;
    r.Dist[k] = std::nearbyint(length * 1000) / 1000;
    // The link step leaves Overlap[k] as a fraction and it is rescaled in place, so encoding the
    // same point twice would scale it twice; 0.376 becomes 38.
    r.Overlap[k] = std::nearbyint(r.Overlap[k] * 100);
    // OverlapDist holds a profile point index, and index times Length over N gives km; index 50
    // with 20 km and N 100 gives 10 km.
    r.OverlapDist[k] = std::nearbyint(r.OverlapDist[k] * 1000 * length / state.RoutePath.N) / 1000;
}

void CalculateRoutePoints(AppState& state, const std::function<void(int k, const LinkChart& chart)>& pointDone,
                          const std::filesystem::path& mapDir) {
    RouteInput& route = state.RouteIn;
    state.RouteRes.Pot12 = LinkPotential(route.Fixed, route.Mobile);
    state.RouteRes.Pot21 = LinkPotential(route.Mobile, route.Fixed);

    // These are set before GeoParam so that Refr is evaluated at the stationary station.
    state.Refr.MidLat = route.PtLat[0];
    state.Refr.MidLon = route.PtLon[0];
    GeoParam(state.Refr, route.PTime, route.QTime, mapDir);

    state.Calculated.RouteCalc = route;
    state.Calculated.RoutePointsDone = 0;
    state.Calculated.RoutePointsCleared.reset();
    for (int k = 1; k <= route.PointCount; ++k) {
        state.RouteRes.CurPoint = static_cast<unsigned char>(k);
        TraceRoutePoint(state, k);
        ClassifyRoutePoint(state);
        const LinkChart chart = RouteLink(state, mapDir);
        EncodeRoutePoint(state, k);
        pointDone(k, chart);  // a point is done once its picture is written
        state.Calculated.RoutePointsDone = k;
    }
}
