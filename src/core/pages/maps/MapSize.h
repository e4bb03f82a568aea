#pragma once

#include <string>

struct AppState;
struct MapGrids;

// Scale of the maps for an item of the map-size list: 2^(index - 1), so
// 0.5, 1, 2, 4, 8 for the items 0..4 (200 km down to 12.5 km a side).
double MapZoomOfIndex(int sizeIndex);

// Degrees of latitude per pixel at a scale: 1 / (6 zoom) km on a sphere of 6371 km.
double MapStepOfZoom(double zoom);

// A new map size is chosen: sets Zoom and Step and marks both grids as stale.
// The grids and the pictures stay as they are until the next build.
void SelectMapSize(AppState& state, int sizeIndex);

// Spacing of the range rings (60 pixels) in km: "20", "10", "5", "2.5" or
// "1.25". The rings are drawn over the built grids, so their scale decides;
// before any build the chosen map size does.
std::string RingSpacingText(const MapGrids& grids, int sizeIndex);
