/*
 * Converts geographic positions to grid pixels and checks pointer positions against the pictures.
 * Both use the scale the grids were built with, so choosing a new map size does not move the
 * pixels.
 */
#include "pages/maps/MapPixel.h"

#include <cmath>

#include "AppState.h"
#include "geodata/Longitude.h"
#include "pages/maps/MapsFit.h"

namespace {

// Nearest grid index (halves to even) of a quotient, none off the grids.
std::optional<int> GridIndex(double quotient) {
    const double nearest = std::nearbyint(quotient);
    // The negated test also rejects a NaN quotient.
    if (!(nearest >= 0 && nearest < MapGrids::Size)) return std::nullopt;
    return static_cast<int>(nearest);
}

}  // namespace

std::optional<MapPixel> MapPixelOf(const AppState& state, double lat, double lon) {
    if (MapsFitInputs(state) != MapsFit::Fit) return std::nullopt;
    const MapGrids& grids = state.MapGrid;
    const double step = grids.BuiltStep;
    // Rows count south from station 1's row 300; example: BuiltStep 0.01 and a latitude 0.5 below
    // Lat1 give (3 + 0.5) / 0.01 = row 350.
    const std::optional<int> y = GridIndex((kMapCentre * step + state.LinkIn.Lat1 - lat) / step);
    if (!y) return std::nullopt;
    // The longitude step depends on the row, so the row has to be found before the column.
    const double lonStep = grids.LonStep[*y];
    const std::optional<int> x = GridIndex((kMapCentre * lonStep + NearDegrees(lon, state.LinkIn.Lon1) - state.LinkIn.Lon1) / lonStep);
    if (!x) return std::nullopt;
    return MapPixel{*x, *y};
}

std::optional<MapPixel> Station2Pixel(const AppState& state) {
    return MapPixelOf(state, state.LinkIn.Lat2, state.LinkIn.Lon2);
}

bool OnBuiltPicture(const MapGrids& grids, int x, int y) {
    // BuiltStep starts at 0, so a zero or negative step means no build has set the scale.
    return grids.BuiltStep > 0 && x >= 0 && x < kPictureSide && y >= 0 && y < kPictureSide;
}
