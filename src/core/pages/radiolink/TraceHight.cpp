/*
 * Computes the radio link above 50 GHz. Clearance and geometry feed a Fresnel-zone obstruction
 * loss, a free-space loss, and gas and rain; their sum gives each direction's total and then its
 * margin. ClippedLargest and FresnelObstructionLoss turn each frequency's intrusion profile into
 * Diff12 and Diff21.
 */
#include "pages/radiolink/TraceHight.h"

#include <cmath>
#include <vector>

#include "AppState.h"
#include "geodata/Longitude.h"
#include "pages/radiolink/LinkBudget.h"
#include "pages/radiolink/LinkClearance.h"
#include "pages/radiolink/LinkLabels.h"

namespace {

// Largest interior intrusion with negative values clipped to 0; values that
// are not numbers are passed over.
double ClippedLargest(const std::vector<double>& intrusion) {
    double largest = 0;
    // The loop starts at 1 and stops before the last element, so the two path ends are skipped;
    // fewer than three values give 0.
    for (std::size_t i = 1; i + 1 < intrusion.size(); ++i) {
        const double clipped = intrusion[i] < 0 ? 0 : intrusion[i];
        if (clipped > largest) largest = clipped;
    }
    return largest;
}

}  // namespace

double FresnelObstructionLoss(double intrusion) {
    // The two branches meet at u = 1 with 50 dB; u = 0.5 gives 12.5 dB and u = 4 gives 100 dB.
    return intrusion <= 1 ? 50 * intrusion * intrusion : 50 * std::sqrt(intrusion);
}

void StoreObstructionLoss(RadioLinkResult& res, const LinkClearance& c) {
    res.Diff12 = FresnelObstructionLoss(ClippedLargest(c.Intrusion1));
    res.Diff21 = FresnelObstructionLoss(ClippedLargest(c.Intrusion2));
}

LinkOutcome TraceHight(AppState& state, const std::filesystem::path& mapDir) {
    const ClearanceRules rules{.FloorZoneRadius = false, .WaterOnGround = true};
    const LinkClearance c = BuildClearance(state, rules);
    const LinkGeometry g = RadioLinkGeometry(state);
    LinkChart chart = ClearanceChart(g, c, rules);
    chart.Title = state.LinkIn.Name1 + " - " + state.LinkIn.Name2;
    const RadioLinkInput& in = state.LinkIn;
    RadioLinkResult& res = state.LinkRes;

    StorePotentials(state);
    StoreObstructionLoss(res, c);
    StoreFreeSpaceLoss(res, g);

    // Gas and rain always, at the mean of the station coordinates.
    const double lat = (in.Lat1 + in.Lat2) * 0.5;
    const double lon = MidLongitude(in.Lon1, in.Lon2);
    StoreGasAndRain(res, g, RadioLinkConditions(state), state.HorizonAngle, lat, lon, AtmosphereFrom::AnyFrequency,
                    mapDir);

    // The totals are summed here rather than by the helpers, and StoreMargins reads them, so
    // StoreMargins must come after.
    res.Total12 = res.Fsl12 + res.Gas12 + res.Rain12 + res.Diff12;
    res.Total21 = res.Fsl21 + res.Gas21 + res.Rain21 + res.Diff21;
    StoreMargins(state);
    StoreElevation(state);
    return {LinkResultLabels(state, LabelOrder::TotalsThenRssi), std::move(chart)};
}
