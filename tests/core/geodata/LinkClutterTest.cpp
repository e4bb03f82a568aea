/*
 * Checks the clutter table that maps a land class and season to vegetation height, building height
 * and water mark, and the path classification that fills those three per-point vectors from the
 * path's land cover. The first test walks a table of class codes for both seasons; the second
 * reruns the classification over three seasons on the same path.
 */
#include "geodata/LinkClutter.h"

#include <gtest/gtest.h>

#include "AppState.h"
#include "pages/radiolink/TraceClassification.h"

namespace {

TEST(LinkClutter, TableByClassAndSeason) {
    // One row per class code: the vegetation heights expected in summer and winter, then the
    // building height and water mark, which do not depend on the season.
    struct Case { int code; double summer, winter, buildings, water; };
    const Case cases[] = {
        // The winter heights are the doubles nearest to the exact products: a pure
        // double product would give 5.6000000000000005 and 0.080000000000000016.
        {0, 0, 0, 0, 0.01},       {1, 15, 15, 0, 0},       {2, 15, 15, 0, 0},         {3, 15, 12, 0, 0},
        {4, 9, 7.2, 0, 0},        {5, 10.5, 8.4, 0, 0},    {6, 7, 5.6, 0, 0},         {7, 0.5, 0.4, 0, 0},
        {8, 0.1, 0.08, 0, 0},     {9, 0.1, 0.08, 0, 0},    {10, 0.05, 0.05, 0, 0},    {11, 0.05, 0.05, 0, 0},
        {12, 0, 0, 0, 0},         {13, 0, 0, 10, 0},       {14, 0, 0, 30, 0},         {15, 0, 0, 0, 0},
        {16, 0, 0, 0, 0},         {255, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Codes such as 255 are cast like any listed class and must come back with all four values
        // zero.
        const auto code = static_cast<LandClass>(c.code);
        for (bool winter : {false, true}) {
            const LinkClutter clutter = LinkClutterOf(code, winter);
            // Only the vegetation depends on the season. For example, code 4 gives 9 in summer and
            // 7.2 in winter, while code 1 gives 15 in both.
            EXPECT_EQ(clutter.Vegetation, winter ? c.winter : c.summer) << c.code << ' ' << winter;
            EXPECT_EQ(clutter.Buildings, c.buildings) << c.code;
            EXPECT_EQ(clutter.WaterMark, c.water) << c.code;
        }
    }
}

TEST(TraceClassification, RewritesEveryPointFromLandCoverAndSeason) {
    AppState state;
    state.LinkPath.N = 3;
    state.LinkPath.LandCover = {lcSeasonalBroadleaf, lcWater, lcHighBuildings, lcEvergreenConifer};
    // The overlong and short leftovers check that each output vector is resized to the path's four
    // points, not appended to or partly kept.
    state.LinkPath.Vegetation.assign(50, 99);  // left by a longer path
    state.LinkPath.WaterMark.assign(2, 99);
    for (unsigned char season : {0, 1, 2}) {
        state.LinkIn.Season = season;
        TraceClassification(state);
        // Only season 1 counts as winter, so the seasonal broadleaf point reads 7.2 there and 9
        // for seasons 0 and 2; the evergreen point stays 15 in all three.
        const double forest = season == 1 ? 7.2 : 9;
        EXPECT_EQ(state.LinkPath.Vegetation, (std::vector<double>{forest, 0, 0, 15})) << int(season);
        EXPECT_EQ(state.LinkPath.Buildings, (std::vector<double>{0, 0, 30, 0}));
        EXPECT_EQ(state.LinkPath.WaterMark, (std::vector<double>{0, 0.01, 0, 0}));
    }
}

}  // namespace
