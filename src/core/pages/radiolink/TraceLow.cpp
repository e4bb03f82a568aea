/*
 * Computes the radio link up to 50 GHz. Clearance uses the floored zone radius with water kept off
 * the ground; then come potentials, diffraction with gas and rain, and margins, which need the
 * losses stored first.
 */
#include "pages/radiolink/TraceLow.h"

#include "AppState.h"
#include "pages/radiolink/LinkBudget.h"
#include "pages/radiolink/LinkClearance.h"
#include "pages/radiolink/LinkLabels.h"

LinkOutcome TraceLow(AppState& state, const std::filesystem::path& mapDir) {
    const ClearanceRules rules{.FloorZoneRadius = true, .WaterOnGround = false};
    const LinkClearance c = BuildClearance(state, rules);
    const LinkGeometry g = RadioLinkGeometry(state);
    StorePotentials(state);
    StoreDiffractionLosses(state.LinkRes, state.HorizonAngle, g, c, RadioLinkConditions(state), state.Refr.MidLat,
                           state.Refr.MidLon, mapDir);
    StoreMargins(state);
    StoreElevation(state);
    // The chart reuses the same clearance and rules as the losses.
    LinkChart chart = ClearanceChart(g, c, rules);
    chart.Title = state.LinkIn.Name1 + " - " + state.LinkIn.Name2;
    return {LinkResultLabels(state, LabelOrder::RssiThenTotals), std::move(chart)};
}
