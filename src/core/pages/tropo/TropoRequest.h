#pragma once

#include <filesystem>

#include "pages/tropo/TropoOutcome.h"

struct AppState;

// The calculation behind "Рассчитать" of the "Тропосферный канал" page, once
// the page is cleared and its fields refreshed (PTime and QTime recomputed):
// the evaluation point becomes the mean of the station coordinates and Refr
// is computed there for the page's own time percentage (GeoParam, on every
// request). The path is built again (TraceCoord_, TraceProfile_,
// TraceClassification_) when a station coordinate differs from its change
// detector, and also when no path has been built yet or it was built for
// other stations. Then TraceTropo, and the detectors take the coordinates,
// also when the path has no scatter geometry; a calculation with results is
// recorded (ResultRecords). Tiles come from the working directory, the ITU-R
// and climate maps from `mapDir` (empty: the working directory). An error ends
// the request with the detectors untouched and no record.
TropoOutcome RequestTropo(AppState& state, const std::filesystem::path& mapDir = {});
