/*
 * Keeps each page's last calculated inputs beside its results in the shared AppState, and compares
 * them with the present inputs to tell whether those results still belong to them. Record
 * functions copy inputs and results in, and forget functions clear a record. The current-checks
 * compare the copies after blanking, in both, the fields no result depends on.
 */
#include "pages/ResultRecords.h"

#include "AppState.h"

namespace {

// Whether `recorded` and `present` agree once `ignore` has cleared, in copies of
// both, what does not count.
template <class Input, class Ignore>
bool AgreeApart(Input recorded, Input present, Ignore ignore) {
    // Both sets arrive by value, so clearing fields here leaves the stored record and the live
    // inputs untouched.
    ignore(recorded);
    ignore(present);
    return recorded == present;
}

template <class Input>
void IgnoreNamesAndDetectors(Input& in) {
    in.Name1.clear();
    in.Name2.clear();
    // The detectors are zeroed in both copies, so a value they kept from an earlier edit never
    // makes otherwise equal sets differ.
    in.PrevLat1 = in.PrevLat2 = in.PrevLon1 = in.PrevLon2 = 0;
}

}  // namespace

void RecordLinkCalculation(AppState& state) {
    state.Calculated.LinkCalc = ResultRecords::Link{state.LinkIn, state.Obstacles, state.LinkRes};
}

void RecordTropoCalculation(AppState& state) {
    state.Calculated.TropoCalc = ResultRecords::Tropo{state.TropoIn, state.TropoRes};
}

void RecordFlightChart(AppState& state) { state.Calculated.FlightChart = state.AirIn; }

void ForgetLinkCalculation(AppState& state) { state.Calculated.LinkCalc.reset(); }

void ForgetTropoCalculation(AppState& state) { state.Calculated.TropoCalc.reset(); }

void ForgetFlightChart(AppState& state) { state.Calculated.FlightChart.reset(); }

void ForgetRoutePoint(AppState& state, int k) { state.Calculated.RoutePointsCleared.set(k); }

const RadioLinkResult* CurrentLinkResults(const AppState& state) {
    const std::optional<ResultRecords::Link>& calc = state.Calculated.LinkCalc;
    // The obstacle table lives outside RadioLinkInput, so it is compared on its own; any change to
    // it makes the link results stale.
    if (!calc || calc->Obstacles != state.Obstacles) return nullptr;
    return AgreeApart(calc->In, state.LinkIn, IgnoreNamesAndDetectors<RadioLinkInput>) ? &calc->Res : nullptr;
}

const TropoResult* CurrentTropoResults(const AppState& state) {
    const std::optional<ResultRecords::Tropo>& calc = state.Calculated.TropoCalc;
    if (!calc) return nullptr;
    return AgreeApart(calc->In, state.TropoIn, IgnoreNamesAndDetectors<TropoInput>) ? &calc->Res : nullptr;
}

bool FlightChartCurrent(const AppState& state) {
    const std::optional<GroundAirInput>& chart = state.Calculated.FlightChart;
    return chart && AgreeApart(*chart, state.AirIn, [](GroundAirInput& in) { in.Azimuth = in.ExportDist = 0; });
}

bool RoutePointCurrent(const AppState& state, int k) {
    const ResultRecords& calc = state.Calculated;
    // A point past RoutePointsDone was never reached by the last route run. A point the grid
    // cleared stays stale even when its inputs come back.
    if (k < 1 || k > calc.RoutePointsDone || calc.RoutePointsCleared[k]) return false;
    return AgreeApart(calc.RouteCalc, state.RouteIn, [k](RouteInput& in) {
        in.FixedName.clear();
        in.MobileName.clear();
        in.PointCount = 0;
        // Every point but k is zeroed in both copies, so moving another point leaves point k
        // current; index 0 is never touched, matching the bitset's MaxPoints + 1 slots.
        for (int r = 1; r <= RouteInput::MaxPoints; ++r)
            if (r != k) in.PtLat[r] = in.PtLon[r] = 0;
    });
}
