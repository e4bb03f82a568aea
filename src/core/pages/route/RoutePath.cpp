#include "pages/route/RoutePath.h"

#include <algorithm>

#include "AppState.h"
#include "geodata/GreatCircle.h"
#include "geodata/LinkClutter.h"
#include "geodata/ProfileFromTiles.h"

TileBox RouteTileBox(const RouteInput& in) {
    const int last = in.PointCount;
    TileBox box = StationTileBox(in.PtLat[0], in.PtLon[0], in.PtLat[0], in.PtLon[0]);
    for (int k = 1; k <= last; ++k) {
        const TileBox pair = StationTileBox(in.PtLat[0], in.PtLon[0], in.PtLat[k], in.PtLon[k]);
        box = {std::min(box.LatS, pair.LatS), std::max(box.LatN, pair.LatN), std::min(box.LonW, pair.LonW),
               std::max(box.LonE, pair.LonE)};
        const GreatCircle path = GreatCirclePath(in.PtLat[0], in.PtLon[0], in.PtLat[k], in.PtLon[k]);
        ExtendToPath(box, path.PtLat, path.PtLon);
    }
    return box;
}

void LoadRouteMosaic(AppState& state) {
    const TileBox box = RouteTileBox(state.RouteIn);
    // The previous route's grids are released before the new ones are read.
    state.RouteMosaic = {};
    state.RouteMosaic = LoadTileMosaic(box.LatS, box.LatN, box.LonW, box.LonE);
}

void TraceRoutePoint(AppState& state, int k) {
    const RouteInput& in = state.RouteIn;
    GreatCircle circle = GreatCirclePath(in.PtLat[0], in.PtLon[0], in.PtLat[k], in.PtLon[k]);
    PathProfile& route = state.RoutePath;
    route.N = circle.N;
    StorePathGeometry(std::move(circle), route);
    const std::size_t points = static_cast<std::size_t>(route.N) + 1;
    route.Terrain.resize(points);
    route.LandCover.resize(points);
    SampleTerrain(state.RouteMosaic, route.PtLat, route.PtLon, route.Terrain);
    SampleLandCover(state.RouteMosaic, route.PtLat, route.PtLon, route.LandCover);
}

void ClassifyRoutePoint(AppState& state) {
    PathProfile& route = state.RoutePath;
    FillLinkClutter(route.LandCover, route.N, state.RouteIn.Season, route);
}
