/*
 * Runs one troposcatter request in a fixed order. It computes refraction at the midpoint, rebuilds
 * the path if needed, runs the calculation, updates the detectors and records the result. A
 * rebuild happens when either of two separate checks fails: the Prev detectors, or the build
 * record of the stations the path was made for.
 */
#include "pages/tropo/TropoRequest.h"

#include "AppState.h"
#include "geodata/Longitude.h"
#include "pages/radiolink/GeoParam.h"
#include "pages/tropo/TraceTropo.h"
#include "pages/tropo/TropoTrace.h"

namespace {

// Exact comparison; a value that is not a number counts as moved.
bool StationsMoved(const TropoInput& in) {
    // Written as a negated conjunction, so a NaN coordinate, which compares unequal to everything,
    // counts as moved.
    return !(in.Lat1 == in.PrevLat1 && in.Lat2 == in.PrevLat2 && in.Lon1 == in.PrevLon1 && in.Lon2 == in.PrevLon2);
}

bool PathFitsStations(const AppState& state) {
    const TropoBuildRecord& built = state.TropoBuilt;
    const TropoInput& in = state.TropoIn;
    return built.PathBuilt && built.Lat1 == in.Lat1 && built.Lon1 == in.Lon1 && built.Lat2 == in.Lat2 &&
           built.Lon2 == in.Lon2;
}

void BuildPath(AppState& state) {
    TropoBuildRecord& built = state.TropoBuilt;
    const TropoInput& in = state.TropoIn;
    // PathBuilt is cleared first. If a trace step throws, the record no longer claims a path for
    // these stations, and the next request rebuilds it.
    built.PathBuilt = false;
    TraceCoord_(state);
    TraceProfile_(state);
    TraceClassification_(state);
    built = {true, in.Lat1, in.Lon1, in.Lat2, in.Lon2};
}

}  // namespace

TropoOutcome RequestTropo(AppState& state, const std::filesystem::path& mapDir) {
    TropoInput& in = state.TropoIn;
    // The previous calculation record is dropped before any step that can throw, so a failed
    // request leaves none behind.
    state.Calculated.TropoCalc.reset();
    state.Refr.MidLat = (in.Lat1 + in.Lat2) * 0.5;
    state.Refr.MidLon = MidLongitude(in.Lon1, in.Lon2);
    GeoParam(state.Refr, in.PTime, in.QTime, mapDir);
    if (StationsMoved(in) || !PathFitsStations(state)) BuildPath(state);

    TropoOutcome outcome = TraceTropo(state, mapDir);
    // The detectors update even when NoScatter is set. They do not update when TraceTropo throws,
    // because the exception skips this line.
    KeepStationsAsDetectors(in);
    if (!outcome.NoScatter) RecordTropoCalculation(state);
    return outcome;
}
