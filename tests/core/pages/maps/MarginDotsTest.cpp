/*
 * Checks how margins map to dot colours, and which grid cells MarginDots turns into dots with its
 * land-only filter off and on.
 */
#include "pages/maps/MarginDots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pages/maps/MapGrids.h"

namespace {
// RGB (255, 0, 0), (0, 0, 255) and (0, 128, 0).
constexpr MapRgb kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x008000;
}  // namespace

TEST(MarginDots, ColourBands) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, negative, minus-infinite and NaN margins give no colour at all.
    for (double m : {0.0, -0.5, -HUGE_VAL, nan}) EXPECT_FALSE(MarginDotColour(m)) << m;
    struct Case {
        double m;
        MapRgb colour;
    };
    // nextafter probes the double just above each bound. Margins up to 6 are red, up to 12 blue,
    // and anything above is green, infinity included.
    for (const Case c : {Case{1e-9, kRed}, Case{6, kRed}, Case{std::nextafter(6.0, 7.0), kBlue}, Case{12, kBlue},
                         Case{std::nextafter(12.0, 13.0), kGreen}, Case{INFINITY, kGreen}}) {
        ASSERT_TRUE(MarginDotColour(c.m)) << c.m;
        EXPECT_EQ(*MarginDotColour(c.m), c.colour) << c.m;
    }
}

TEST(MarginDots, EveryFourthCellAndTheLandOnlyFilter) {
    MapGrids grid;
    for (auto& column : grid.Margin) column.fill(20);
    for (auto& column : grid.LandCover) column.fill(lcSteppe);
    grid.Margin[4][8] = 0;                // no dot
    grid.Margin[3][0] = -50;              // not on the dot lattice: ignored
    grid.Margin[600][600] = 3;            // the last row and column get dots too
    grid.LandCover[8][4] = lcForestSteppe;  // class 7 counts as forest
    grid.LandCover[8][8] = lcDenseShrub;

    const std::vector<MarginDot> all = MarginDots(grid, false);
    // 601 cells per side on a step of 4 give 151 lattice points per axis, less the one cell whose
    // margin is 0.
    ASSERT_EQ(all.size(), 151u * 151u - 1);
    EXPECT_EQ(all.front().X, 0);
    EXPECT_EQ(all.front().Y, 0);
    EXPECT_EQ(all[1].Y, 4);  // y runs inside x
    EXPECT_EQ(all.back().X, 600);
    EXPECT_EQ(all.back().Y, 600);
    EXPECT_EQ(all.back().Colour, kRed);
    for (const MarginDot& dot : all) EXPECT_TRUE(dot.X % 4 == 0 && dot.Y % 4 == 0);

    // With the filter on, the water cells and the forest-steppe cell drop out. The dense-shrub and
    // no-data cells stay, giving two dots in x order.
    for (auto& column : grid.LandCover) column.fill(lcWater);
    grid.LandCover[8][4] = lcForestSteppe;
    grid.LandCover[8][8] = lcDenseShrub;
    grid.LandCover[12][0] = lcNoData;
    const std::vector<MarginDot> land = MarginDots(grid, true);
    ASSERT_EQ(land.size(), 2u);
    EXPECT_EQ(land[0].X, 8);
    EXPECT_EQ(land[0].Y, 8);
    EXPECT_EQ(land[1].X, 12);
    // Its margin of 20 is above 12, so the dot is green.
    EXPECT_EQ(land[0].Colour, kGreen);
}
