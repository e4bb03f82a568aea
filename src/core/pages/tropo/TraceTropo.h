#pragma once

#include <filesystem>

#include "pages/tropo/TropoOutcome.h"

struct AppState;

// The troposcatter calculation on the present TropoPath and Refr.Ae: derives
// the four dishes again, recomputes TropoPath.Length from the stations, bends
// the profile into TropoPath.EffProfile and finds both radio horizons. When
// station 2 lies in sight of station 1 (its horizon angle below the direct
// path) or the path has no interior point, only TropoRes.ThetaT is written and
// the outcome says so. Otherwise the climate zone of the path midpoint (from
// "TropoClim.txt"), the scatter angle, the troposcatter, gas and rain losses,
// totals and margins go into TropoRes, and the outcome holds the result labels
// and Chart2's points. The climate map and the ITU-R maps come from `mapDir`
// (empty: the working directory). Needs TropoPath's terrain and clutter for
// its N (std::logic_error otherwise).
TropoOutcome TraceTropo(AppState& state, const std::filesystem::path& mapDir = {});
