/*
 * Formats the numbers shown by the station-2 labels. Grid values are read only when station 2 or
 * the given cell lies on grids that fit the current inputs.
 */
#include "pages/maps/MapTexts.h"

#include <cmath>

#include "AppState.h"
#include "models/LandCoverName.h"
#include "pages/maps/MapPixel.h"
#include "pages/maps/MapsFit.h"
#include "text/NumberText.h"

std::string RoundedText(double value, int decimals) {
    // Example: 2.25 with one decimal scales to 22.5, which rounds to even 22, giving "2.2".
    const double scale = std::pow(10.0, decimals);
    return FormatGeneral(std::nearbyint(value * scale) / scale);
}

Station2Labels Station2DrawLabels(const AppState& state) {
    Station2Labels labels;
    labels.Lat = RoundedText(state.LinkIn.Lat2, 2);
    labels.Lon = RoundedText(state.LinkIn.Lon2, 2);
    const std::optional<MapPixel> p = Station2Pixel(state);
    if (!p) return labels;
    const MapGrids& grids = state.MapGrid;
    // The distance uses pixel offsets at the built scale; example: an offset of (30, 40) at zoom 1
    // is 50 / 6, so "8.33" km.
    const int dx = kMapCentre - p->X, dy = kMapCentre - p->Y;
    labels.OnMap = true;
    labels.Height = std::to_string(grids.Heights[p->X][p->Y]);
    labels.Distance = FormatGeneral(std::nearbyint(100 * std::sqrt(dx * dx + dy * dy) / (6 * grids.BuiltZoom)) / 100);
    labels.ClassName = LandCoverName(grids.LandCover[p->X][p->Y]);
    return labels;
}

std::string MarginText(const AppState& state, int x, int y) {
    // Stale margins give an empty text rather than a number from another run.
    return MarginsFitInputs(state) ? RoundedText(state.MapGrid.Margin[x][y], 1) : "";
}

std::string Station2MarginText(const AppState& state) {
    const std::optional<MapPixel> p = Station2Pixel(state);
    const std::string margin = p ? MarginText(state, p->X, p->Y) : "";
    // The placeholder covers both cases: station 2 off the map, and margins that no longer fit.
    return margin.empty() ? "---" : margin;
}
