#pragma once

struct AppState;

// Terrain heights and land-cover classes of LinkPath's points from the tiles
// under "GeoData/" in the working directory.
void TraceProfile(AppState& state);
