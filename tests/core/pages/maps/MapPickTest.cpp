/*
 * These tests pick station 2 on built grids and map between pixels and coordinates. PickStation2
 * copies the cell's RowLat and CellLon into station 2, clears SelectMode and stores PickDist.
 * MapPixelOf and Station2Pixel must land back on the same pixel. PointedPixel reports a cell only
 * in select mode and only inside the picture. Distances follow the zoom the grids were built with,
 * even after another size is chosen.
 */
#include "pages/maps/MapPick.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../../geodata/TileArchives.h"
#include "AppState.h"
#include "pages/maps/CalculateMaps.h"
#include "pages/maps/MapPixel.h"
#include "pages/maps/MapSize.h"
#include "pages/maps/MapTexts.h"
#include "pages/maps/MapsFit.h"

namespace {

// Grids built at 100 km around 55.8 N 3.3 W over a flat sea, with a few
// marked cells.
class BuiltMaps : public ::testing::Test {
protected:
    void SetUp() override {
        s.LinkIn.Lat1 = 55.8;
        s.LinkIn.Lon1 = -3.3;
        // The fixture marks one cell at (420, 150) with a height, a class and a margin that the
        // texts below must report.
        CalculateMaps(s, 1);
        s.MapGrid.Heights[420][150] = 312;
        s.MapGrid.LandCover[420][150] = lcSteppe;
        s.MapGrid.Margin[420][150] = 7.25;
        // MarginFor equals the current inputs, so the margin counts as belonging to station 2.
        // Changing any input hides it.
        s.MapGrid.MarginValid = true;  // as a coverage run of these inputs leaves it
        s.MapGrid.MarginFor = CoverInputsOf(s.LinkIn);
    }
    TileFolder folder;
    AppState s;
};

TEST_F(BuiltMaps, PickLandsExactlyOnTheCellAsBuilt) {
    s.MapGrid.SelectMode = true;
    const std::optional<PixelInfo> info = PickStation2(s, 420, 150);
    ASSERT_TRUE(info);
    EXPECT_EQ(s.LinkIn.Lat2, s.MapGrid.RowLat[150]);
    EXPECT_EQ(s.LinkIn.Lon2, s.MapGrid.CellLon[150][420]);
    EXPECT_FALSE(s.MapGrid.SelectMode);
    // Pixel 420 is 120 to the east of the centre at 300, and row 150 is 150 rows from it. At six
    // pixels per km this gives hypot(120, 150) / 6 = 32.016 km.
    const double km = std::hypot(120.0, 150.0) / 6;
    EXPECT_DOUBLE_EQ(s.MapGrid.PickDist, km);
    EXPECT_EQ(info->Height, "312");
    EXPECT_EQ(info->Distance, "32");  // 32.016 to tenths
    // 7.25 to tenths rounds half to even, giving 7.2.
    EXPECT_EQ(info->Margin, "7.2");   // halves to even
    EXPECT_EQ(info->Lat, RoundedText(s.MapGrid.RowLat[150], 2));
    // The picked station maps back onto the same pixel, and the link line ends there.
    const std::optional<MapPixel> p = Station2Pixel(s);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->X, 420);
    EXPECT_EQ(p->Y, 150);
    // A second pick of the same pixel gives the same coordinates.
    const double lat = s.LinkIn.Lat2, lon = s.LinkIn.Lon2;
    PickStation2(s, 420, 150);
    EXPECT_EQ(s.LinkIn.Lat2, lat);
    EXPECT_EQ(s.LinkIn.Lon2, lon);
}

TEST_F(BuiltMaps, PickAtTheCentreIsStationOne) {
    PickStation2(s, 300, 300);
    // The centre pixel reproduces station 1's coordinates exactly and a distance of 0.
    EXPECT_EQ(s.LinkIn.Lat2, 55.8);
    EXPECT_EQ(s.LinkIn.Lon2, -3.3);
    EXPECT_EQ(s.MapGrid.PickDist, 0);
}

TEST_F(BuiltMaps, ReverseMappingRoundTripsEveryEdgeAndCorner) {
    for (const auto& [x, y] : {std::pair{0, 0}, {600, 0}, {0, 600}, {600, 600}, {300, 300}, {1, 599}}) {
        const std::optional<MapPixel> p = MapPixelOf(s, s.MapGrid.RowLat[y], s.MapGrid.CellLon[y][x]);
        ASSERT_TRUE(p) << x << "," << y;
        EXPECT_EQ(p->X, x);
        EXPECT_EQ(p->Y, y);
    }
    // One Step beyond row 0, one LonStep beyond column 600 in row 300, and a NaN latitude must
    // each map to no pixel.
    EXPECT_FALSE(MapPixelOf(s, s.MapGrid.RowLat[0] + s.MapGrid.Step, -3.3));
    EXPECT_FALSE(MapPixelOf(s, 55.8, s.MapGrid.CellLon[300][600] + s.MapGrid.LonStep[300]));
    EXPECT_FALSE(MapPixelOf(s, std::nan(""), -3.3));
}

TEST_F(BuiltMaps, PointerInformationOnlyInPickModeAndOnThePicture) {
    EXPECT_FALSE(PointedPixel(s, 420, 150));
    s.MapGrid.SelectMode = true;
    const std::optional<PixelInfo> info = PointedPixel(s, 420, 150);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Height, "312");
    EXPECT_EQ(info->ClassName, "Степь");
    EXPECT_EQ(info->Lon, RoundedText(s.MapGrid.CellLon[150][420], 2));
    EXPECT_EQ(info->Distance, "32");
    // Coordinate 600 is rejected here although MapPixelOf returns it. Pointer input must stay
    // inside pixels 0 to 599.
    for (const auto& [x, y] : {std::pair{-1, 10}, {10, -1}, {600, 10}, {10, 600}, {100000, 5}}) {
        EXPECT_FALSE(PointedPixel(s, x, y)) << x << "," << y;
        EXPECT_FALSE(PickStation2(s, x, y)) << x << "," << y;
    }
    // None of the rejected picks may touch station 2.
    EXPECT_EQ(s.LinkIn.Lat2, 0);
}

TEST_F(BuiltMaps, ALaterSizeChangeDoesNotRescaleTheBuiltGrids) {
    PickStation2(s, 420, 150);
    const Station2Labels before = Station2DrawLabels(s);
    // Distance, pixel and ring spacing must all still use the built zoom of 1. Row 0 is 300 rows
    // from the centre, giving 50 km.
    SelectMapSize(s, 4);  // 12.5 km chosen, not built
    s.MapGrid.SelectMode = true;
    EXPECT_EQ(PointedPixel(s, 420, 150)->Distance, "32");
    const std::optional<MapPixel> p = Station2Pixel(s);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->X, 420);
    EXPECT_EQ(p->Y, 150);
    const Station2Labels after = Station2DrawLabels(s);
    EXPECT_EQ(after.Distance, before.Distance);
    EXPECT_EQ(after.Distance, "32.02");
    EXPECT_EQ(RingSpacingText(s.MapGrid, 4), "10");
    PickStation2(s, 300, 0);
    EXPECT_DOUBLE_EQ(s.MapGrid.PickDist, 50);
    EXPECT_EQ(s.LinkIn.Lat2, s.MapGrid.RowLat[0]);
}

TEST_F(BuiltMaps, StationTwoLabelsOnAndOffTheMap) {
    s.LinkIn.Lat2 = s.MapGrid.RowLat[150];
    s.LinkIn.Lon2 = s.MapGrid.CellLon[150][420];
    const Station2Labels on = Station2DrawLabels(s);
    EXPECT_TRUE(on.OnMap);
    EXPECT_EQ(on.Height, "312");
    EXPECT_EQ(on.ClassName, "Степь");
    EXPECT_EQ(Station2MarginText(s), "7.2");
    // A change to any stored input, here station 2's power, makes the margin text "---".
    s.MapGrid.MarginFor.St2.Power += 1;  // margins of other inputs: none of station 2
    EXPECT_EQ(Station2MarginText(s), "---");
    s.MapGrid.MarginFor = CoverInputsOf(s.LinkIn);
    s.LinkIn.Lat2 = 59.123;
    s.LinkIn.Lon2 = -3.456;
    const Station2Labels off = Station2DrawLabels(s);
    EXPECT_FALSE(off.OnMap);
    EXPECT_EQ(off.Lat, "59.12");
    EXPECT_EQ(off.Lon, "-3.46");
    EXPECT_EQ(Station2MarginText(s), "---");
}

// In a default state nothing is built, so every query is empty. SelectMode stays set because no
// pick happened.
TEST(MapPick, NothingBeforeAnyMapWasBuilt) {
    AppState s;
    s.MapGrid.SelectMode = true;
    EXPECT_FALSE(PointedPixel(s, 300, 300));
    EXPECT_FALSE(PickStation2(s, 300, 300));
    EXPECT_FALSE(Station2Pixel(s));
    EXPECT_TRUE(s.MapGrid.SelectMode);
    EXPECT_FALSE(Station2DrawLabels(s).OnMap);
    EXPECT_EQ(Station2MarginText(s), "---");
}

}  // namespace
