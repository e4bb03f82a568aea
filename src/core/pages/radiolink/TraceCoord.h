#pragma once

struct AppState;

// Great-circle path of the radio link from LinkIn's stations into LinkPath:
// N, Length, Az12, Az21, PtLat, PtLon.
void TraceCoord(AppState& state);
