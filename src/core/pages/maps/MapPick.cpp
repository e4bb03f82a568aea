/*
 * Answers pointer moves and clicks on the maps in pick mode. Both first check that the pixel lies
 * on the built pictures and that the grids fit station 1, then read the grid cell and build the
 * same label texts. Distances use the built scale, so a newly chosen map size does not skew them.
 * A pick also moves station 2 and leaves pick mode.
 */
#include "pages/maps/MapPick.h"

#include <cmath>

#include "AppState.h"
#include "models/LandCoverName.h"
#include "pages/maps/MapPixel.h"
#include "pages/maps/MapTexts.h"
#include "pages/maps/MapsFit.h"

namespace {

// Distance of a pixel from station 1 in km at the scale the grids were built with.
double CentreDistance(const MapGrids& grids, int x, int y) {
    // The maps have 6 x BuiltZoom pixels per km; example: at zoom 2, pixel (360, 300) is 60 / 12 =
    // 5 km east of station 1.
    const double perKm = 6 * grids.BuiltZoom;
    const double dx = (x - kMapCentre) / perKm, dy = (y - kMapCentre) / perKm;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::optional<PixelInfo> PointedPixel(const AppState& state, int x, int y) {
    const MapGrids& grids = state.MapGrid;
    // Only pointer moves require pick mode; PickStation2 does not test SelectMode.
    if (!grids.SelectMode || !OnBuiltPicture(grids, x, y) || MapsFitInputs(state) != MapsFit::Fit) return std::nullopt;
    return PixelInfo{std::to_string(grids.Heights[x][y]), LandCoverName(grids.LandCover[x][y]),
                     RoundedText(grids.RowLat[y], 2),     RoundedText(grids.CellLon[y][x], 2),
                     RoundedText(CentreDistance(grids, x, y), 1), MarginText(state, x, y)};
}

std::optional<PixelInfo> PickStation2(AppState& state, int x, int y) {
    MapGrids& grids = state.MapGrid;
    if (!OnBuiltPicture(grids, x, y) || MapsFitInputs(state) != MapsFit::Fit) return std::nullopt;
    // Station 2 takes the cell's coordinates as built, so it lands exactly on a grid cell.
    state.LinkIn.Lat2 = grids.RowLat[y];
    state.LinkIn.Lon2 = grids.CellLon[y][x];
    // PickDist is stored first and then reused for the returned distance text.
    grids.PickDist = CentreDistance(grids, x, y);
    grids.SelectMode = false;
    return PixelInfo{std::to_string(grids.Heights[x][y]), "",
                     RoundedText(state.LinkIn.Lat2, 2), RoundedText(state.LinkIn.Lon2, 2),
                     RoundedText(grids.PickDist, 1), MarginText(state, x, y)};
}
