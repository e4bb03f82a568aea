#include "pages/maps/MapRebuild.h"

#include "AppState.h"
#include "pages/maps/MapsFit.h"

namespace {

// Written as "not equal" so that a NaN on either side counts as a change.
bool Differs(double value, double detector) { return !(value == detector); }

}  // namespace

bool MapsNeedRebuild(const AppState& state) {
    const MapGrids& grids = state.MapGrid;
    const RadioLinkInput& in = state.LinkIn;
    return MapsFitInputs(state) != MapsFit::Fit || Differs(grids.Zoom, grids.BuiltZoom) || !grids.HgtValid ||
           !grids.LCValid || state.StationsSwapped || Differs(in.Lat1, in.PrevLat1) || Differs(in.Lon1, in.PrevLon1) ||
           Differs(in.Lat2, in.PrevLat2) || Differs(in.Lon2, in.PrevLon2);
}
