#pragma once

struct AppState;

// The troposcatter path, built from TropoIn's stations into TropoPath as the
// radio-link path is built from LinkIn's.

// Great-circle path: N, Length, Az12, Az21, PtLat, PtLon.
void TraceCoord_(AppState& state);
// Terrain heights and land-cover classes from the tiles under "GeoData/" in
// the working directory.
void TraceProfile_(AppState& state);
// Clutter heights by the troposcatter table.
void TraceClassification_(AppState& state);
