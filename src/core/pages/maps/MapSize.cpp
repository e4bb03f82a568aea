/*
 * Turns a map-size list index into a scale and a latitude step, marks the grids stale when the
 * size changes, and names the ring spacing.
 */
#include "pages/maps/MapSize.h"

#include <cmath>
#include <numbers>

#include "AppState.h"

double MapZoomOfIndex(int sizeIndex) { return std::ldexp(1.0, sizeIndex - 1); }

// Example: zoom 1 gives 30 / (6371 π) ≈ 0.0015 degrees per pixel.
double MapStepOfZoom(double zoom) { return 30 / (6371 * std::numbers::pi * zoom); }

void SelectMapSize(AppState& state, int sizeIndex) {
    MapGrids& grids = state.MapGrid;
    grids.Zoom = MapZoomOfIndex(sizeIndex);
    grids.Step = MapStepOfZoom(grids.Zoom);
    grids.HgtValid = false;
    grids.LCValid = false;
}

std::string RingSpacingText(const MapGrids& grids, int sizeIndex) {
    // The exact comparisons hold because the zooms are powers of two. Any other value, zoom 8
    // included, gives "1.25", i.e. 10 / zoom km per 60 pixels.
    const double zoom = grids.BuiltZoom > 0 ? grids.BuiltZoom : MapZoomOfIndex(sizeIndex);
    if (zoom == 0.5) return "20";
    if (zoom == 1) return "10";
    if (zoom == 2) return "5";
    if (zoom == 4) return "2.5";
    return "1.25";
}
