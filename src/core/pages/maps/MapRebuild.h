#pragma once

struct AppState;

// Whether "Открыть" has to build the grids anew: they were not built for the
// current station 1 and map size, a grid is stale, the stations were swapped,
// or a radio-link station coordinate differs from its change detector (a NaN
// on either side counts as different).
bool MapsNeedRebuild(const AppState& state);
