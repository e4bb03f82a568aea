#include "geodata/LinkClutter.h"

#include <gtest/gtest.h>

#include "AppState.h"
#include "pages/radiolink/TraceClassification.h"

namespace {

TEST(LinkClutter, TableByClassAndSeason) {
    struct Case { int code; double summer, winter, buildings, water; };
    const Case cases[] = {
        {0, 0, 0, 0, 0.01},       {1, 15, 15, 0, 0},       {2, 15, 15, 0, 0},         {3, 15, 15 * 0.8, 0, 0},
        {4, 9, 9 * 0.8, 0, 0},    {5, 10.5, 10.5 * 0.8, 0, 0}, {6, 7, 7 * 0.8, 0, 0}, {7, 0.5, 0.5 * 0.8, 0, 0},
        {8, 0.1, 0.1 * 0.8, 0, 0}, {9, 0.1, 0.1 * 0.8, 0, 0}, {10, 0.05, 0.05, 0, 0},    {11, 0.05, 0.05, 0, 0},
        {12, 0, 0, 0, 0},         {13, 0, 0, 10, 0},       {14, 0, 0, 30, 0},         {15, 0, 0, 0, 0},
        {16, 0, 0, 0, 0},         {255, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto code = static_cast<LandClass>(c.code);
        for (bool winter : {false, true}) {
            const LinkClutter clutter = LinkClutterOf(code, winter);
            EXPECT_EQ(clutter.Vegetation, winter ? c.winter : c.summer) << c.code << ' ' << winter;
            EXPECT_EQ(clutter.Buildings, c.buildings) << c.code;
            EXPECT_EQ(clutter.WaterMark, c.water) << c.code;
        }
    }
    EXPECT_DOUBLE_EQ(LinkClutterOf(lcSeasonalBroadleaf, true).Vegetation, 7.2);
}

TEST(TraceClassification, RewritesEveryPointFromLandCoverAndSeason) {
    AppState state;
    state.LinkPath.N = 3;
    state.LinkPath.LandCover = {lcSeasonalBroadleaf, lcWater, lcHighBuildings, lcEvergreenConifer};
    state.LinkPath.Vegetation.assign(50, 99);  // left by a longer path
    state.LinkPath.WaterMark.assign(2, 99);
    for (unsigned char season : {0, 1, 2}) {
        state.LinkIn.Season = season;
        TraceClassification(state);
        const double forest = season == 1 ? 9 * 0.8 : 9;
        EXPECT_EQ(state.LinkPath.Vegetation, (std::vector<double>{forest, 0, 0, 15})) << int(season);
        EXPECT_EQ(state.LinkPath.Buildings, (std::vector<double>{0, 0, 30, 0}));
        EXPECT_EQ(state.LinkPath.WaterMark, (std::vector<double>{0, 0.01, 0, 0}));
    }
}

}  // namespace
