#include "pages/radiolink/TraceLow.h"

#include "AppState.h"
#include "pages/radiolink/LinkBudget.h"
#include "pages/radiolink/LinkClearance.h"
#include "pages/radiolink/LinkLabels.h"

LinkOutcome TraceLow(AppState& state, const std::filesystem::path& mapDir) {
    const ClearanceRules rules{.FloorZoneRadius = true, .WaterOnGround = false};
    const LinkClearance c = BuildClearance(state, rules);
    const LinkGeometry g = RadioLinkGeometry(state);
    RadioLinkResult& res = state.LinkRes;

    StorePotentials(state);
    StoreFreeSpaceLoss(res, g);
    StoreDiffraction(state, g, c);
    // Gas and rain only above 1 GHz; the rain sees the horizon angle from station 2.
    StoreGasAndRain(state, g, state.LinkIn.PTime, state.Refr.MidLat, state.Refr.MidLon,
                    AtmosphereFrom::AboveOneGigahertz, mapDir);

    res.Total12 = res.Fsl12 + res.Diff12 + res.Gas12 + res.Rain12;
    res.Total21 = res.Fsl21 + res.Diff21 + res.Gas21 + res.Rain21;
    StoreMargins(state);
    StoreElevation(state);
    LinkChart chart = ClearanceChart(g, c, rules);
    chart.Title = state.LinkIn.Name1 + " - " + state.LinkIn.Name2;
    return {LinkResultLabels(state, LabelOrder::RssiThenTotals), std::move(chart)};
}
