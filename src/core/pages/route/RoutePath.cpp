/*
 * Loads the terrain and land-cover tiles a whole route needs, then builds one point's profile from
 * them. LoadRouteMosaic sizes the mosaic with RouteTileBox and loads only the tiles that some
 * station-to-point path reaches. TraceRoutePoint and ClassifyRoutePoint then read RouteMosaic for
 * one point at a time. The mosaic must therefore be loaded before the point loop, and
 * classification must follow tracing.
 */
#include "pages/route/RoutePath.h"

#include <algorithm>
#include <vector>

#include "AppState.h"
#include "geodata/GreatCircle.h"
#include "geodata/LinkClutter.h"
#include "geodata/ProfileFromTiles.h"

TileBox RouteTileBox(const RouteInput& in) {
    const int last = in.PointCount;
    // Starting from the station's own box means PointCount 0 returns just that box.
    TileBox box = StationTileBox(in.PtLat[0], in.PtLon[0], in.PtLat[0], in.PtLon[0]);
    for (int k = 1; k <= last; ++k) {
        const TileBox pair = StationTileBox(in.PtLat[0], in.PtLon[0], in.PtLat[k], in.PtLon[k]);
        // This is the union of the two boxes: the smaller south and west edges, the larger north
        // and east edges.
        box = {std::min(box.LatS, pair.LatS), std::max(box.LatN, pair.LatN), std::min(box.LonW, pair.LonW),
               std::max(box.LonE, pair.LonE)};
        const GreatCircle path = GreatCirclePath(in.PtLat[0], in.PtLon[0], in.PtLat[k], in.PtLon[k]);
        ExtendToPath(box, path.PtLat, path.PtLon);
    }
    return box;
}

namespace {

// The great-circle paths from the stationary station to route points 1 to PointCount.
std::vector<GreatCircle> RoutePaths(const RouteInput& in) {
    std::vector<GreatCircle> paths;
    for (int k = 1; k <= in.PointCount; ++k) paths.push_back(GreatCirclePath(in.PtLat[0], in.PtLon[0], in.PtLat[k], in.PtLon[k]));
    return paths;
}

// The tiles the lookups along all the paths reach, or found missing.
template <typename TilesOfPath>
TileFlags TilesOfPaths(const TileMosaic& mosaic, const std::vector<GreatCircle>& paths, TileMark mark, TilesOfPath tilesOf) {
    TileFlags all = NoTiles(mosaic);
    for (const GreatCircle& path : paths) {
        const TileFlags flags = tilesOf(mosaic, path.PtLat, path.PtLon, path.PtLat.size(), mark);
        // A tile counts if any one of the paths marks it.
        for (std::size_t k = 0; k < all.size(); ++k) all[k] = all[k] || flags[k];
    }
    return all;
}

}  // namespace

void LoadRouteMosaic(AppState& state) {
    const TileBox box = RouteTileBox(state.RouteIn);
    // The previous route's grids are released before the new ones are read.
    state.RouteMosaic = {};
    TileMosaic mosaic = MosaicForBox(box.LatS, box.LatN, box.LonW, box.LonE);
    const std::vector<GreatCircle> paths = RoutePaths(state.RouteIn);
    LoadMosaicHeights(mosaic, TilesOfPaths(mosaic, paths, TileMark::Reached, HeightTilesOf));
    LoadMosaicLandCover(mosaic, TilesOfPaths(mosaic, paths, TileMark::Reached, LandCoverTilesOf));
    state.RoutePath.MissingHgtTiles =
        MissingTileNames(mosaic, TilesOfPaths(mosaic, paths, TileMark::Unsupplied, HeightTilesOf), mosaic.HgtTiles);
    state.RoutePath.MissingLcvTiles =
        MissingTileNames(mosaic, TilesOfPaths(mosaic, paths, TileMark::Unsupplied, LandCoverTilesOf), mosaic.LcvTiles);
    state.RouteMosaic = std::move(mosaic);
}

void TraceRoutePoint(AppState& state, int k) {
    const RouteInput& in = state.RouteIn;
    GreatCircle circle = GreatCirclePath(in.PtLat[0], in.PtLon[0], in.PtLat[k], in.PtLon[k]);
    PathProfile& route = state.RoutePath;
    route.N = circle.N;
    StorePathGeometry(std::move(circle), route);
    // N steps give N + 1 points, counting both ends; the arrays are sized before the lookups fill
    // them.
    const std::size_t points = static_cast<std::size_t>(route.N) + 1;
    route.Terrain.resize(points);
    route.LandCover.resize(points);
    SampleTerrain(state.RouteMosaic, route.PtLat, route.PtLon, route.Terrain);
    SampleLandCover(state.RouteMosaic, route.PtLat, route.PtLon, route.LandCover);
}

void ClassifyRoutePoint(AppState& state) {
    PathProfile& route = state.RoutePath;
    // This reads the LandCover and N that TraceRoutePoint left behind.
    FillLinkClutter(route.LandCover, route.N, state.RouteIn.Season, route);
}
