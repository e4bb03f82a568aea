/*
 * Builds the troposcatter path into TropoPath in three steps that depend on each other in order.
 * The coordinate step sets N and the geometry, the profile step fills terrain and land cover, and
 * the classification turns land cover into clutter over N.
 */
#include "pages/tropo/TropoTrace.h"

#include "AppState.h"
#include "geodata/GreatCircle.h"
#include "geodata/ProfileFromTiles.h"
#include "geodata/TropoClutter.h"

void TraceCoord_(AppState& state) {
    const TropoInput& in = state.TropoIn;
    GreatCircle circle = GreatCirclePath(in.Lat1, in.Lon1, in.Lat2, in.Lon2);
    // N is taken before the circle is moved away.
    state.TropoPath.N = circle.N;
    StorePathGeometry(std::move(circle), state.TropoPath);
}

void TraceProfile_(AppState& state) {
    const TropoInput& in = state.TropoIn;
    TracePathProfile(in.Lat1, in.Lon1, in.Lat2, in.Lon2, state.TropoPath);
}

void TraceClassification_(AppState& state) {
    FillTropoClutter(state.TropoPath.LandCover, state.TropoPath.N, state.TropoPath);
}
