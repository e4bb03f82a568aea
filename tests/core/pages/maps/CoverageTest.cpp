#include "pages/maps/Coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "AppState.h"
#include "models/DeltaBullington.h"
#include "models/RadioBasics.h"

namespace {

constexpr int kC = 300;

// Flat ground at 100 m with no clutter on a 100 km map, f1 = 8 GHz.
class CoverageTest : public ::testing::Test {
protected:
    void SetUp() override {
        MapGrids& grid = state.MapGrid;
        grid.Zoom = grid.BuiltZoom = 1;
        for (int x = 0; x < MapGrids::Size; ++x) {
            grid.Heights[x].fill(100);
            grid.EffHeights[x].fill(100);
            grid.LandCover[x].fill(lcSteppe);
        }
        state.Refr.Ae = state.Refr.Ap = 8500;
        state.Refr.Cp = 1.0 / 8500;
        state.LinkIn.Polarization = "V";
        state.LinkIn.St1 = {8, 30, 30, 1, 1, 35, 35, -80};
        state.LinkIn.St2 = {8, 30, 15, 1, 1, 35, 35, -80};
    }
    CoverRun Run(CoverDirection direction = CoverDirection::Transmit) {
        CoverRun run = CoverRunOf(state.LinkIn, direction);
        run.GammaGas = 0.02;
        run.GammaRain = 0.4;
        run.RainDist = 25;
        return run;
    }
    // A ridge 300 m above the ground across the whole map, east of station 1.
    void Ridge(int column) {
        state.MapGrid.EffHeights[column].fill(400);
        state.MapGrid.EffHeights[column + 1].fill(400);
    }
    // Rolling ground so that neighbouring cells differ.
    void Rolling() {
        MapGrids& grid = state.MapGrid;
        for (int x = 0; x < MapGrids::Size; ++x)
            for (int y = 0; y < MapGrids::Size; ++y) {
                grid.Heights[x][y] = static_cast<std::int16_t>(100 + 60 * std::sin(x * 0.05) * std::cos(y * 0.04));
                grid.EffHeights[x][y] = grid.Heights[x][y] + (x + y) % 5 * 3.5;
            }
    }
    AppState state;
};

}  // namespace

TEST_F(CoverageTest, NeighboursOfTheCentreHaveNoInteriorPoint) {
    const CoverRun run = Run();
    // Clutter on the neighbours themselves and on the centre is not part of their profile.
    for (auto& column : state.MapGrid.EffHeights) column.fill(5000);
    state.MapGrid.Heights[301][300] = 130;
    const double d = 1.0 / 6;
    const std::vector<double> ends{100, 130};
    const EarthRadii radii{state.Refr.Ae, state.Refr.Cp, state.Refr.Ap};
    const double diff = DeltaBullingtonLand(radii, state.LinkIn.Polarization, d, 8, 30, 15, 1, ends).Loss;
    const CoverCell cell = CoverMarginOfCell(state, run, 301, 300);
    EXPECT_EQ(cell.Diff, diff);
    EXPECT_EQ(cell.Fsl, FreeSpaceLoss(8, d));
    EXPECT_DOUBLE_EQ(cell.Gas, 0.02 * d);
    EXPECT_DOUBLE_EQ(cell.Rain, 0.4 * d / (d / 25 + 1));
    EXPECT_DOUBLE_EQ(cell.Margin, run.Pot - cell.Fsl - cell.Diff - cell.Gas - cell.Rain);
    const std::vector<double> flat{100, 100};
    const double flatDiff = DeltaBullingtonLand(radii, state.LinkIn.Polarization, d, 8, 30, 15, 1, flat).Loss;
    for (auto [x, y] : {std::pair{299, 300}, {300, 299}, {300, 301}})
        EXPECT_EQ(CoverMarginOfCell(state, run, x, y).Diff, flatDiff);
}

TEST_F(CoverageTest, DistanceFollowsTheScaleTheGridsWereBuiltWith) {
    const CoverRun run = Run();
    state.MapGrid.Zoom = 8;  // changed in the combo box after the build
    EXPECT_EQ(CoverMarginOfCell(state, run, 0, 300).Fsl, FreeSpaceLoss(8, 300.0 / 6));
    state.MapGrid.BuiltZoom = 0.5;  // 200 km map: the corner lies 141.4 km away
    EXPECT_EQ(CoverMarginOfCell(state, run, 600, 600).Fsl, FreeSpaceLoss(8, std::sqrt(2.0) * 300 / 3));
}

TEST_F(CoverageTest, BelowOneGigahertzNoGasOrRain) {
    state.LinkIn.St1.Freq = 0.999;
    const CoverRun run = Run();  // the injected attenuations must be ignored
    const CoverCell cell = CoverMarginOfCell(state, run, 0, 0);
    EXPECT_EQ(cell.Gas, 0);
    EXPECT_EQ(cell.Rain, 0);
    EXPECT_DOUBLE_EQ(cell.Margin, run.Pot - cell.Fsl - cell.Diff);
}

TEST_F(CoverageTest, MarginsDropBehindARidge) {
    Ridge(330);
    const CoverRun run = Run();
    const double before = CoverMarginOfCell(state, run, 320, 300).Margin;
    const double behind = CoverMarginOfCell(state, run, 340, 300).Margin;
    const double west = CoverMarginOfCell(state, run, 260, 300).Margin;  // same distance, open ground
    EXPECT_GT(before - behind, 20);
    EXPECT_GT(west - behind, 15);
    // The ridge is seen from every direction that crosses it, and not from the west.
    EXPECT_LT(CoverMarginOfCell(state, run, 400, 380).Margin, CoverMarginOfCell(state, run, 200, 220).Margin - 15);
}

TEST_F(CoverageTest, FresnelVariantAgainstAHandCalculation) {
    state.LinkIn.St1.Freq = 60;
    state.Refr.Ae = 1e30;  // no Earth bulge
    for (int x = 0; x < MapGrids::Size; ++x) {
        state.MapGrid.Heights[x].fill(0);
        state.MapGrid.EffHeights[x].fill(0);
    }
    state.LinkIn.St2.AntHeight = 30;  // line of sight level at 30 m
    const CoverRun run = Run();
    ASSERT_TRUE(run.Fresnel);
    const double d = 2.0 / 6;
    const double r = std::sqrt(299.792458 * (d / 2) * (d / 2) / (60 * d));
    EXPECT_EQ(CoverMarginOfCell(state, run, 302, 300).Diff, 0);  // clear
    state.MapGrid.EffHeights[301][300] = 30;  // up to the line of sight: u = 0.5
    CoverCell cell = CoverMarginOfCell(state, run, 302, 300);
    EXPECT_NEAR(cell.Diff, 50 * 0.25, 1e-9);
    EXPECT_EQ(cell.Fsl, FreeSpaceLoss(60, d));
    EXPECT_DOUBLE_EQ(cell.Gas, 0.02 * d);
    EXPECT_DOUBLE_EQ(cell.Rain, 0.4 * d / (d / 25 + 1));
    EXPECT_DOUBLE_EQ(cell.Margin, run.Pot - cell.Fsl - cell.Gas - cell.Rain - cell.Diff);
    state.MapGrid.EffHeights[301][300] = 30 - r + 4 * r;  // u = 2: beyond the upper edge
    EXPECT_NEAR(CoverMarginOfCell(state, run, 302, 300).Diff, 50 * std::sqrt(2.0), 1e-6);
}

TEST_F(CoverageTest, FresnelVariantCountsTheEarthBulge) {
    state.LinkIn.St1.Freq = 80;
    state.LinkIn.St1.AntHeight = state.LinkIn.St2.AntHeight = 3;
    const CoverRun run = Run();
    // 50 km over flat ground: the bulge at mid-path is 36.8 m, well above 3 m masts.
    EXPECT_GT(CoverMarginOfCell(state, run, 0, 300).Diff, 50);
    state.Refr.Ae = 1e30;
    EXPECT_LT(CoverMarginOfCell(state, run, 0, 300).Diff, 50 * 0.6 * 0.6);
}

TEST_F(CoverageTest, ManyThreadsGiveTheGridOfOneAndLeaveTheLastCell) {
    Rolling();
    // The Fresnel variant is cheap enough to run whole on one thread.
    state.LinkIn.St2.Freq = 70;
    const CoverRun fresnel = Run(CoverDirection::Receive);
    CoverMargins(state, fresnel, 1, [](int) {});
    const MapGrids::Grid<double> one = state.MapGrid.Margin;
    state.LinkRes = {};
    std::vector<int> columns;
    CoverMargins(state, fresnel, 8, [&](int x) { columns.push_back(x); });
    EXPECT_EQ(std::memcmp(one.data(), state.MapGrid.Margin.data(), sizeof(one[0]) * one.size()), 0);
    ASSERT_EQ(columns.size(), 601u);
    EXPECT_EQ(columns.back(), 600);
    EXPECT_EQ(state.MapGrid.Margin[kC][kC], fresnel.Pot);
    const CoverCell last = CoverMarginOfCell(state, fresnel, 600, 600);
    EXPECT_EQ(state.LinkRes.Fsl21, last.Fsl);
    EXPECT_EQ(state.LinkRes.Gas21, last.Gas);
    EXPECT_EQ(state.LinkRes.Rain21, last.Rain);
    EXPECT_EQ(state.LinkRes.Diff21, last.Diff);
    EXPECT_EQ(state.LinkRes.Fsl12, 0);  // the other direction is left alone

    // The diffraction variant on all threads against cells computed one by one.
    state.HorizonAngle = 1234;
    const CoverRun low = Run();
    CoverMargins(state, low, 8, [](int) {});
    for (int x = 0; x < MapGrids::Size; x += 23) {  // never the centre
        for (int y = 0; y < MapGrids::Size; y += 29) {
            ASSERT_EQ(state.MapGrid.Margin[x][y], CoverMarginOfCell(state, low, x, y).Margin);
        }
    }
    EXPECT_EQ(state.MapGrid.Margin[kC][kC], low.Pot);
    EXPECT_EQ(state.HorizonAngle, CoverMarginOfCell(state, low, 600, 600).HorizonAngle);
    EXPECT_EQ(state.LinkRes.Fsl12, 0);
}
