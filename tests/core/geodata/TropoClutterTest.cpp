/*
 * These tests check the clutter height TropoClutterOf gives each land-cover class, and check that
 * TraceClassification_ rebuilds TropoPath.Clutter from LandCover.
 */
#include "geodata/TropoClutter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AppState.h"
#include "pages/tropo/TropoTrace.h"

namespace {

TEST(TropoClutter, TableByClass) {
    const double expected[] = {0, 15, 25, 15, 15, 15, 10, 5, 1, 1, 1, 1, 0, 10, 30, 0};
    for (int code = 0; code < 16; ++code) EXPECT_EQ(TropoClutterOf(static_cast<LandClass>(code)), expected[code]) << code;
    // Any code past 15 gets 0 clutter.
    EXPECT_EQ(TropoClutterOf(static_cast<LandClass>(16)), 0);
    EXPECT_EQ(TropoClutterOf(static_cast<LandClass>(255)), 0);
}

TEST(TropoClutter, ClassificationRewritesEveryPoint) {
    AppState state;
    state.TropoPath.N = 2;
    state.TropoPath.LandCover = {lcEvergreenBroadleaf, lcWater, lcHighBuildings};
    // The leftover 40 entries must be replaced by exactly N + 1 = 3 new ones.
    state.TropoPath.Clutter.assign(40, 99);  // left by a longer path
    TraceClassification_(state);
    EXPECT_EQ(state.TropoPath.Clutter, (std::vector<double>{25, 0, 30}));
    // With N = 3, the three LandCover entries fall short of N + 1 = 4, and the call throws.
    state.TropoPath.N = 3;
    EXPECT_THROW(TraceClassification_(state), std::logic_error);
}

}  // namespace
