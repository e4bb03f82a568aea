/*
 * ScanHeightBands finds the lowest and highest heights over the whole grid and splits the span
 * into ten bands. HeightBandOf places a height in band 0 to 9, and BandBoundaryTexts labels the
 * legend. The picture functions fill a 600-by-600 picture with 0xRRGGBB values: height bands for
 * land and fixed colours for water and land classes.
 */
#include <gtest/gtest.h>

#include "AppState.h"
#include "pages/maps/HeightBands.h"
#include "pages/maps/MapColours.h"
#include "pages/maps/MapPictures.h"

namespace {

// Pictures are stored row by row, 600 pixels per row, so (x, y) sits at y · 600 + x.
MapRgb PixelOf(const MapPicture& picture, int x, int y) { return picture[static_cast<std::size_t>(y) * 600 + x]; }

// Land everywhere at the given height.
void FillLand(MapGrids& g, std::int16_t height) {
    for (auto& column : g.Heights) column.fill(height);
    for (auto& column : g.LandCover) column.fill(lcCropland);
}

// With a zero span every height falls in the top band and all ten legend labels are the same.
TEST(HeightMap, FlatMapIsAllTheTopBand) {
    AppState s;
    FillLand(s.MapGrid, 245);
    const HeightBands bands = ScanHeightBands(s.MapGrid);
    EXPECT_EQ(bands.Min, 245);
    EXPECT_EQ(bands.Max, 245);
    EXPECT_EQ(HeightBandOf(bands, 245), 9);
    for (const std::string& text : BandBoundaryTexts(bands)) EXPECT_EQ(text, "245");
    const MapPicture picture = HeightMapPicture(s.MapGrid, bands);
    const MapRgb top = PixelOf(picture, 123, 456);
    EXPECT_EQ(top, 0xCC6633u);
    EXPECT_EQ(top >> 16, 0xCCu);  // red in the high byte, not the platform's blue
}

TEST(HeightMap, BoundariesGoToTheUpperBandAndWaterCountsForTheSpan) {
    AppState s;
    FillLand(s.MapGrid, 50);
    s.MapGrid.Heights[1][1] = 100;
    s.MapGrid.Heights[2][2] = 0;
    s.MapGrid.LandCover[2][2] = lcWater;  // the lowest height is water
    const HeightBands bands = ScanHeightBands(s.MapGrid);
    EXPECT_EQ(bands.Min, 0);
    EXPECT_EQ(bands.Max, 100);
    EXPECT_EQ(bands.Width, 10);
    // Each boundary belongs to the band above it. The maximum, 100, stays in band 9 instead of
    // opening a band 10.
    const struct { double Height; int Band; } cases[] = {{0, 0}, {9, 0}, {10, 1}, {50, 5}, {89.9, 8}, {90, 9}, {100, 9}};
    for (const auto& c : cases) EXPECT_EQ(HeightBandOf(bands, c.Height), c.Band) << c.Height;
    const MapPicture picture = HeightMapPicture(s.MapGrid, bands);
    // The water cell set the minimum of 0 but is drawn in the water colour. The 100 m cell gets
    // the top band's colour, and 50 m gets band 5's.
    EXPECT_EQ(PixelOf(picture, 2, 2), kWaterColour);
    EXPECT_EQ(PixelOf(picture, 1, 1), 0xCC6633u);
    EXPECT_EQ(PixelOf(picture, 0, 0), 0xFFFF00u);  // band 5
}

TEST(HeightMap, LegendRoundsHalvesToEvenAndTopBandHoldsTheMaximum) {
    AppState s;
    FillLand(s.MapGrid, 0);
    // Index 600 lies beyond the 600-pixel picture but inside the grid, so the scan still reaches
    // it.
    s.MapGrid.Heights[600][600] = 25;  // outside the picture, still scanned
    const HeightBands bands = ScanHeightBands(s.MapGrid);
    // A span of 25 gives a width of 2.5. The boundaries 2.5, 7.5, 12.5, 17.5 and 22.5 round half
    // to even, to 2, 8, 12, 18 and 22.
    const std::array<std::string, 10> expected = {"0", "2", "5", "8", "10", "12", "15", "18", "20", "22"};
    EXPECT_EQ(BandBoundaryTexts(bands), expected);
    // Whole-metre spans: ten band widths give back the maximum exactly.
    for (int span = 1; span < 9000; ++span) {
        const HeightBands b{-400, -400 + span, static_cast<double>(span) / 10};
        ASSERT_EQ(HeightBandOf(b, b.Max), 9) << span;
        ASSERT_EQ(HeightBandOf(b, b.Min), 0) << span;
    }
}

TEST(LandCoverMap, ClassColoursAndCodesBeyondTheTable) {
    AppState s;
    s.MapGrid.LandCover[0][0] = lcWater;
    s.MapGrid.LandCover[1][0] = lcEvergreenConifer;
    s.MapGrid.LandCover[2][0] = lcHighBuildings;
    s.MapGrid.LandCover[3][0] = lcNoData;
    // Code 200 is beyond the class table and is expected to draw in the water colour.
    s.MapGrid.LandCover[4][0] = static_cast<LandClass>(200);
    const MapPicture picture = LandCoverPicture(s.MapGrid);
    EXPECT_EQ(PixelOf(picture, 0, 0), 0x4066FFu);
    EXPECT_EQ(PixelOf(picture, 1, 0), 0x336600u);
    EXPECT_EQ(PixelOf(picture, 2, 0), 0xCC3300u);
    EXPECT_EQ(PixelOf(picture, 3, 0), 0xFFFFFFu);
    EXPECT_EQ(PixelOf(picture, 4, 0), kWaterColour);
}

}  // namespace
