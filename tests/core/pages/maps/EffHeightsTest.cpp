/*
 * EffHeightmatrix is expected to add a clutter height per land class to the ground height over
 * every cell of the grid. In winter a factor of 0.8 applies to some classes, and only while season
 * 1 is set and at least one station is at or below 50 GHz.
 */
#include "pages/maps/EffHeights.h"

#include <gtest/gtest.h>

#include "AppState.h"

namespace {

// Every class once down column 0, over ground at 200 m, and one broken code.
AppState AllClasses(unsigned char season, double f1, double f2) {
    // Column 0 holds classes 0 to 16 on 200 m ground, and row 17 holds an out-of-table code on −5
    // m ground. The corner is preset to 77 so that a cell left unwritten would show.
    AppState state;
    for (int code = 0; code <= 16; ++code) {
        state.MapGrid.Heights[0][code] = 200;
        state.MapGrid.LandCover[0][code] = static_cast<LandClass>(code);
    }
    state.MapGrid.LandCover[0][17] = static_cast<LandClass>(200);
    state.MapGrid.Heights[0][17] = -5;
    state.MapGrid.EffHeights[600][600] = 77;  // every cell is rewritten
    state.LinkIn.Season = season;
    state.LinkIn.St1.Freq = f1;
    state.LinkIn.St2.Freq = f2;
    EffHeightmatrix(state);
    return state;
}

}  // namespace

TEST(EffHeights, ClutterByClassInSummerAndWinter) {
    // Added height per class 0..16 at w = 1 and at w = 0.8.
    const double summer[] = {0, 15, 15, 15, 9, 10.5, 7, 0.5, 0.1, 0.1, 0.05, 0.05, 0, 10, 30, 0, 0};
    // Only classes 3 to 9 shrink in winter. Classes 1 and 2 and classes 10 upward keep their
    // summer height.
    const double winter[] = {0, 15, 15, 15 * 0.8, 9 * 0.8, 10.5 * 0.8, 7 * 0.8, 0.5 * 0.8, 0.1 * 0.8, 0.1 * 0.8,
                             0.05, 0.05, 0, 10, 30, 0, 0};
    const AppState hot = AllClasses(0, 8, 8);
    const AppState cold = AllClasses(1, 8, 8);
    for (int code = 0; code <= 16; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(hot.MapGrid.EffHeights[0][code], 200 + summer[code]);
        EXPECT_EQ(cold.MapGrid.EffHeights[0][code], 200 + winter[code]);
    }
    // An unknown code adds nothing, and the corner is expected at 0 after the rewrite.
    EXPECT_EQ(hot.MapGrid.EffHeights[0][17], -5);
    EXPECT_EQ(hot.MapGrid.EffHeights[600][600], 0);
}

TEST(EffHeights, WinterNeedsAFrequencyAtOrBelow50GHz) {
    constexpr int seasonalBroadleaf = 4;
    struct Case {
        unsigned char season;
        double f1, f2;
        double added;
    };
    // Both stations above 50 GHz means no reduction, and one station at exactly 50 GHz on either
    // side is enough. Seasons 0 and 2 both keep the full 9 m.
    for (const Case c : {Case{1, 60, 70, 9}, Case{1, 50, 70, 9 * 0.8}, Case{1, 70, 50, 9 * 0.8}, Case{0, 8, 8, 9},
                         Case{2, 8, 8, 9}}) {
        SCOPED_TRACE(testing::Message() << int(c.season) << " " << c.f1 << " " << c.f2);
        EXPECT_EQ(AllClasses(c.season, c.f1, c.f2).MapGrid.EffHeights[0][seasonalBroadleaf], 200 + c.added);
    }
}
