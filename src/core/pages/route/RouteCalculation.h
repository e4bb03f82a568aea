#pragma once

#include <filesystem>
#include <functional>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;

// The point loop of "Расчет" on the "Трасса" page, once the grid is read
// (RouteIn's points and PointCount) and the route's mosaic is loaded: the
// potentials into RouteRes; Refr evaluated at the stationary station for the
// route's own time percentage (GeoParam). Then for each point k from 1 to
// PointCount: its path and clutter, the link (RouteLink) and the point's
// rounded results in RouteRes; `pointDone` gets k and the point's chart, and
// when it has returned the point is recorded as done (ResultRecords): a point
// whose `pointDone` throws (its picture not written) is not. The route works on its own path and results:
// the radio-link page's stations, path and results stay as they are. The
// ITU-R maps come from `mapDir` (empty: the working directory).
void CalculateRoutePoints(AppState& state, const std::function<void(int k, const LinkChart& chart)>& pointDone,
                          const std::filesystem::path& mapDir = {});

// Turns point k's link results into the grid's figures: margins to 0.1 dB,
// distance to 0.001 km, overlap in whole percent and its distance to 0.001 km,
// each rounded half to even.
void EncodeRoutePoint(AppState& state, int k);
