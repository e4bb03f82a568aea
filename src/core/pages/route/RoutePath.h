#pragma once

#include "geodata/TileBox.h"

struct AppState;
struct RouteInput;

// The tile box of the stationary station and route points 1 to PointCount,
// widened to hold every great-circle path from the stationary station to a
// point, which may bulge beyond the points. Throws std::invalid_argument for
// a coordinate that is not a finite number.
TileBox RouteTileBox(const RouteInput& in);

// FullMapsOpen_5: RouteMosaic for the stationary station and route points 1 to
// RouteIn.PointCount over RouteTileBox, in both phases (heights, then land
// cover), with the tiles that the paths to the points reach; the tiles they
// found missing are named in RoutePath. Tiles come from "GeoData/" in the
// working directory.
void LoadRouteMosaic(AppState& state);

// TraceCoord_5: the great-circle path from the stationary station to route
// point k into RoutePath (step count, length, azimuths, points) with its
// terrain and land cover looked up in RouteMosaic.
void TraceRoutePoint(AppState& state, int k);

// TraceClassification_5: RoutePath's vegetation, buildings and water markers
// from its land cover, with the route page's own season's winter factor.
void ClassifyRoutePoint(AppState& state);
