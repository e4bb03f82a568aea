#pragma once

#include <filesystem>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;

// The link calculation on the present LinkPath and Refr: TraceHight when f1 or
// f2 lies above 50 GHz, otherwise TraceLow (exactly 50 GHz included).
LinkOutcome TraceLink(AppState& state, const std::filesystem::path& mapDir = {});

// The calculation behind "Рассчитать", once the page is cleared and its fields
// refreshed (PTime and QTime recomputed). When a station coordinate differs
// from its change detector, Refr is computed again at the mean of the station
// coordinates and the path is built again (TraceCoord, TraceProfile,
// TraceClassification). Besides, whatever no longer fits this link is rebuilt:
// the path when there is none or it was built for other stations or has been
// overwritten, the clutter when it was classified for another season, and
// Refr when it was not computed for this evaluation point and time percentage
// or has been overwritten since. Then TraceLink, the detectors take the
// coordinates and the calculation is recorded (ResultRecords). Tiles come from
// the working directory, the ITU-R maps from `mapDir` (empty: the working
// directory). An error ends the request with the detectors untouched and no
// record.
LinkOutcome RequestLink(AppState& state, const std::filesystem::path& mapDir = {});

// "Поменять станции местами": the detectors take the four coordinates, then
// names, coordinates and equipment of the two stations are exchanged and
// StationsSwapped is set. Polarisation, season, availability and the
// obstacles stay.
void SwapStations(AppState& state);
