/*
 * MapsNeedRebuild is expected to stay false only when the grids still match what they were built
 * for. That means every coordinate equals its Prev copy, station 1 equals the grid centre, the
 * chosen zoom equals the built one, and no flag is cleared or swap pending. The size functions
 * derive the cell step and ring spacing from the built zoom once a build exists.
 */
#include "pages/maps/MapRebuild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "AppState.h"
#include "pages/maps/MapSize.h"

namespace {

// Grids built at 100 km around station 1 of the last radio-link calculation.
AppState Settled() {
    // Each coordinate, its Prev copy and the grid centre are made equal, and every validity flag
    // is set, so only the change under test differs.
    AppState s;
    s.LinkIn.Lat1 = s.LinkIn.PrevLat1 = s.MapGrid.CentreLat = 55.8;
    s.LinkIn.Lon1 = s.LinkIn.PrevLon1 = s.MapGrid.CentreLon = -3.3;
    s.LinkIn.Lat2 = s.LinkIn.PrevLat2 = 55.6;
    s.LinkIn.Lon2 = s.LinkIn.PrevLon2 = -3.1;
    s.MapGrid.Zoom = s.MapGrid.BuiltZoom = 1;
    s.MapGrid.HgtValid = s.MapGrid.LCValid = s.MapGrid.Built = true;
    return s;
}

struct RebuildCase {
    const char* What;
    std::function<void(AppState&)> Change;
    bool Rebuild;
};

TEST(MapRebuild, DecidesByWhatTheGridsWereBuiltForFlagsSwapAndChangeDetectors) {
    // A NaN held on both sides still counts as a change. Moving station 1 and updating its Prev
    // copy also forces a rebuild, because the grid centre no longer matches.
    const RebuildCase cases[] = {
        {"nothing changed", [](AppState&) {}, false},
        {"height grid stale", [](AppState& s) { s.MapGrid.HgtValid = false; }, true},
        {"land-cover grid stale", [](AppState& s) { s.MapGrid.LCValid = false; }, true},
        {"stations swapped", [](AppState& s) { s.StationsSwapped = true; }, true},
        {"station 2 typed", [](AppState& s) { s.LinkIn.Lat2 = 55.61; }, true},
        {"station 2 longitude typed", [](AppState& s) { s.LinkIn.Lon2 = -3.2; }, true},
        {"station 1 moved by a pick elsewhere", [](AppState& s) { s.LinkIn.Lon1 = -3.4; }, true},
        {"NaN on both sides", [](AppState& s) { s.LinkIn.Lat1 = s.LinkIn.PrevLat1 = std::nan(""); }, true},
        {"NaN detector", [](AppState& s) { s.LinkIn.PrevLon2 = std::nan(""); }, true},
        {"map size changed", [](AppState& s) { SelectMapSize(s, 3); }, true},
        {"another size set with the flags left", [](AppState& s) { s.MapGrid.Zoom = 2; }, true},
        {"station 1 moved, then calculated",
         [](AppState& s) {
             s.LinkIn.Lat1 = s.LinkIn.PrevLat1 = 50;
             s.LinkIn.Lon1 = s.LinkIn.PrevLon1 = 30;
         },
         true},
        {"the last build did not end", [](AppState& s) { s.MapGrid.Built = false; }, true},
    };
    for (const RebuildCase& c : cases) {
        // A fresh state for each case keeps changes from earlier cases from adding up.
        AppState s = Settled();
        c.Change(s);
        EXPECT_EQ(MapsNeedRebuild(s), c.Rebuild) << c.What;
    }
}

TEST(MapSize, ZoomStepAndRingSpacingFollowTheBuiltScale) {
    AppState s;
    SelectMapSize(s, 0);
    EXPECT_EQ(s.MapGrid.Zoom, 0.5);
    // Step is an angle in degrees, turned into km on a 6371 km sphere.
    EXPECT_DOUBLE_EQ(s.MapGrid.Step * 6371 * std::numbers::pi / 180 * 6 * 0.5, 1.0);  // 1/(6 Zoom) km per pixel
    EXPECT_EQ(MapZoomOfIndex(4), 8);
    // Before any build the chosen size decides; afterwards the built one.
    EXPECT_EQ(RingSpacingText(s.MapGrid, 0), "20");
    EXPECT_EQ(RingSpacingText(s.MapGrid, 3), "2.5");
    EXPECT_EQ(RingSpacingText(s.MapGrid, 4), "1.25");
    EXPECT_EQ(RingSpacingText(s.MapGrid, -1), "1.25");
    s.MapGrid.BuiltZoom = 1;
    // Once BuiltZoom is set, the index no longer matters.
    EXPECT_EQ(RingSpacingText(s.MapGrid, 4), "10");
}

}  // namespace
