#include "pages/radiolink/TraceLow.h"

#include <vector>

#include "AppState.h"
#include "models/DeltaBullington.h"
#include "pages/radiolink/LinkBudget.h"
#include "pages/radiolink/LinkClearance.h"
#include "pages/radiolink/LinkLabels.h"

LinkOutcome TraceLow(AppState& state, const std::filesystem::path& mapDir) {
    const ClearanceRules rules{.FloorZoneRadius = true, .WaterOnGround = false};
    const LinkClearance c = BuildClearance(state, rules);
    const PathProfile& path = state.LinkPath;
    const RadioLinkInput& in = state.LinkIn;
    RadioLinkResult& res = state.LinkRes;
    const std::int32_t n = c.N;
    const std::size_t points = c.X.size();

    // Diffraction profile: obstacles and clutter without the bulge, plain terrain at the ends.
    std::vector<double> heights(points), reversedHeights(points), reversedWater(points);
    for (std::size_t i = 0; i < points; ++i) heights[i] = c.Terrain[i] + c.Vegetation[i] + c.Buildings[i];
    heights.front() = path.Terrain.front();
    heights.back() = path.Terrain[n];
    for (std::size_t i = 0; i < points; ++i) {
        reversedHeights[i] = heights[points - 1 - i];
        reversedWater[i] = path.WaterMark[points - 1 - i];
    }

    StorePotentials(state);
    StoreFreeSpaceLoss(state);
    const std::vector<double> water(path.WaterMark.begin(), path.WaterMark.begin() + points);
    res.Diff12 = DeltaBullington(state, in.St1.Freq, in.St1.AntHeight, in.St2.AntHeight, n, heights, water);
    res.Diff21 = DeltaBullington(state, in.St2.Freq, in.St2.AntHeight, in.St1.AntHeight, n, reversedHeights,
                                 reversedWater);

    // Gas and rain only above 1 GHz; the rain sees the horizon angle from station 2.
    StoreGasAndRain(state, state.Refr.MidLat, state.Refr.MidLon, AtmosphereFrom::AboveOneGigahertz, mapDir);

    res.Total12 = res.Fsl12 + res.Diff12 + res.Gas12 + res.Rain12;
    res.Total21 = res.Fsl21 + res.Diff21 + res.Gas21 + res.Rain21;
    StoreMargins(state);
    StoreElevation(state);
    return {LinkResultLabels(state, LabelOrder::RssiThenTotals), ClearanceChart(state, c, rules)};
}
