/*
 * Carries out the "Рассчитать" request. It checks LinkBuildRecord to see whether Refr, the path
 * and its clutter still fit the present link, rebuilds only what does not, then runs the variant
 * chosen by frequency and records the calculation. Each rebuild clears its record flag first and
 * sets it only at the end, so an exception partway leaves the record marked unbuilt for the next
 * request. SwapStations fills the detectors and then exchanges the coordinates, so the next
 * request finds the stations moved.
 */
#include "pages/radiolink/LinkRequest.h"

#include <utility>

#include "AppState.h"
#include "geodata/Longitude.h"
#include "pages/radiolink/GeoParam.h"
#include "pages/radiolink/LinkClearance.h"
#include "pages/radiolink/TraceClassification.h"
#include "pages/radiolink/TraceCoord.h"
#include "pages/radiolink/TraceHight.h"
#include "pages/radiolink/TraceLow.h"
#include "pages/radiolink/TraceProfile.h"

namespace {

// Exact comparison; a value that is not a number counts as moved.
bool StationsMoved(const RadioLinkInput& in) {
    return !(in.Lat1 == in.PrevLat1 && in.Lat2 == in.PrevLat2 && in.Lon1 == in.PrevLon1 && in.Lon2 == in.PrevLon2);
}

double MidLat(const RadioLinkInput& in) { return (in.Lat1 + in.Lat2) * 0.5; }
double MidLon(const RadioLinkInput& in) { return MidLongitude(in.Lon1, in.Lon2); }

bool SameRefr(const RefrParams& a, const RefrParams& b) {
    // Only these five fields are compared, each exactly.
    return a.MidLat == b.MidLat && a.MidLon == b.MidLon && a.Ae == b.Ae && a.Cp == b.Cp && a.Ap == b.Ap;
}

bool RefrFitsLink(const AppState& state) {
    const LinkBuildRecord& built = state.LinkBuilt;
    const RadioLinkInput& in = state.LinkIn;
    // Checks both that Refr was computed for this evaluation point and time percentages and that
    // state.Refr still equals the snapshot, which catches writes by other pages.
    return built.RefrComputed && built.Refr.MidLat == MidLat(in) && built.Refr.MidLon == MidLon(in) &&
           built.PTime == in.PTime && built.QTime == in.QTime && SameRefr(state.Refr, built.Refr);
}

bool PathFitsStations(const AppState& state) {
    const LinkBuildRecord& built = state.LinkBuilt;
    const RadioLinkInput& in = state.LinkIn;
    const PathProfile& path = state.LinkPath;
    // PathIsComplete is checked before the path's N, length and azimuths are compared with the
    // record.
    return built.PathBuilt && built.Lat1 == in.Lat1 && built.Lon1 == in.Lon1 && built.Lat2 == in.Lat2 &&
           built.Lon2 == in.Lon2 && PathIsComplete(path) && path.N == built.N && path.Length == built.Length &&
           path.Az12 == built.Az12 && path.Az21 == built.Az21;
}

void ComputeRefr(AppState& state, const std::filesystem::path& mapDir) {
    LinkBuildRecord& built = state.LinkBuilt;
    const RadioLinkInput& in = state.LinkIn;
    // Cleared first, so a GeoParam that throws leaves Refr marked as not computed.
    built.RefrComputed = false;
    state.Refr.MidLat = MidLat(in);
    state.Refr.MidLon = MidLon(in);
    GeoParam(state.Refr, in.PTime, in.QTime, mapDir);
    built.PTime = in.PTime;
    built.QTime = in.QTime;
    // The snapshot is taken after GeoParam, so it holds what GeoParam wrote.
    built.Refr = state.Refr;
    built.RefrComputed = true;
}

void Classify(AppState& state) {
    TraceClassification(state);
    state.LinkBuilt.Season = state.LinkIn.Season;
}

void BuildPath(AppState& state) {
    LinkBuildRecord& built = state.LinkBuilt;
    const RadioLinkInput& in = state.LinkIn;
    const PathProfile& path = state.LinkPath;
    built.PathBuilt = false;
    TraceCoord(state);
    TraceProfile(state);
    // A rebuilt path is always classified again, so the season record is refreshed with it.
    Classify(state);
    built.Lat1 = in.Lat1;
    built.Lon1 = in.Lon1;
    built.Lat2 = in.Lat2;
    built.Lon2 = in.Lon2;
    built.N = path.N;
    built.Length = path.Length;
    built.Az12 = path.Az12;
    built.Az21 = path.Az21;
    built.PathBuilt = true;
}

}  // namespace

LinkOutcome TraceLink(AppState& state, const std::filesystem::path& mapDir) {
    const StationParams& s1 = state.LinkIn.St1;
    const StationParams& s2 = state.LinkIn.St2;
    return s1.Freq > 50 || s2.Freq > 50 ? TraceHight(state, mapDir) : TraceLow(state, mapDir);
}

LinkOutcome RequestLink(AppState& state, const std::filesystem::path& mapDir) {
    RadioLinkInput& in = state.LinkIn;
    // Cleared at the start, so a request that fails leaves no calculation recorded.
    state.Calculated.LinkCalc.reset();
    const bool moved = StationsMoved(in);
    if (moved || !RefrFitsLink(state)) ComputeRefr(state, mapDir);
    // A season mismatch alone leads to classification only when the path itself still fits.
    // Otherwise the full rebuild reclassifies.
    if (moved || !PathFitsStations(state))
        BuildPath(state);
    else if (state.LinkBuilt.Season != in.Season)
        Classify(state);

    LinkOutcome outcome = TraceLink(state, mapDir);
    // Reached only after TraceLink returns, so a failure leaves the detectors stale and the next
    // request rebuilds again.
    KeepStationsAsDetectors(in);
    RecordLinkCalculation(state);
    return outcome;
}

void SwapStations(AppState& state) {
    RadioLinkInput& in = state.LinkIn;
    // The detectors take the pre-swap coordinates, so after the exchange they differ, unless both
    // stations share them.
    KeepStationsAsDetectors(in);
    std::swap(in.Name1, in.Name2);
    std::swap(in.Lat1, in.Lat2);
    std::swap(in.Lon1, in.Lon2);
    std::swap(in.St1, in.St2);
    state.StationsSwapped = true;
}
