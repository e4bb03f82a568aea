#include "pages/maps/CalculateMaps.h"

#include <gtest/gtest.h>

#include <string>

#include <cmath>
#include <stdexcept>

#include "../../geodata/TileArchives.h"
#include "AppState.h"
#include "geodata/Tiles.h"
#include "pages/maps/MapPixel.h"
#include "pages/maps/MapSize.h"

namespace {

constexpr int kSmallest = 4;  // 12.5 km map, 1/48 km per pixel

// Heights that tell file row and column apart, and classes that tell 1"
// rows and columns apart.
int HeightAt(int r, int c) { return r * 7 + c * 3; }
int ClassAt(int r, int c) { return (r * 5 + c) % 16; }

AppState Station1At(double lat, double lon) {
    AppState s;
    s.LinkIn.Lat1 = lat;
    s.LinkIn.Lon1 = lon;
    return s;
}

// Mosaic row (from the box's south edge) and column of a pixel as the grids
// were built, counted in 3" samples.
long SampleRow(const MapGrids& g, int y, int latS) { return std::lround(std::nearbyint((g.RowLat[y] - latS) * 1200)); }
long SampleCol(const MapGrids& g, int x, int y, int lonW) { return std::lround(std::nearbyint((g.CellLon[y][x] - lonW) * 1200)); }

TEST(CalculateMaps, NearestHeightSampleAndLandCoverAtThreeTimesItsIndexes) {
    TileFolder folder;
    folder.PutHgt("N55W004", HeightAt);
    folder.PutLcv("N55W004", 3601, ClassAt);
    AppState s = Station1At(55.5, -3.5);
    CalculateMaps(s, kSmallest);
    const MapGrids& g = s.MapGrid;
    EXPECT_TRUE(g.HgtValid);
    EXPECT_TRUE(g.LCValid);
    EXPECT_EQ(g.BuiltZoom, 8);
    EXPECT_EQ(g.BuiltStep, MapStepOfZoom(8));
    EXPECT_EQ(g.CentreLat, 55.5);
    EXPECT_EQ(g.Heights[300][300], HeightAt(600, 600));  // station 1 sits on a sample
    EXPECT_EQ(g.LandCover[300][300], ClassAt(1800, 1800));
    for (const auto& [x, y] : {std::pair{0, 0}, {600, 0}, {0, 600}, {600, 600}, {17, 411}, {523, 88}}) {
        const long r = SampleRow(g, y, 55), c = SampleCol(g, x, y, -4);
        EXPECT_EQ(g.Heights[x][y], HeightAt(1200 - r, c)) << x << "," << y;
        EXPECT_EQ(g.LandCover[x][y], ClassAt(3 * (1200 - r), 3 * c)) << x << "," << y;
    }
    // North is row 0, east is column 600.
    EXPECT_GT(g.RowLat[0], g.RowLat[600]);
    EXPECT_GT(g.CellLon[300][600], g.CellLon[300][0]);
    EXPECT_DOUBLE_EQ(g.LonStep[300], g.Step / std::cos(55.5 * std::numbers::pi / 180));
}

TEST(CalculateMaps, ReadsOnlyTheTilesThePixelsReach) {
    TileFolder folder;
    folder.PutHgt("N55W004", [](int, int) { return 100; });
    folder.PutHgt("N56W004", [](int r, int) { return r == 1200 ? 777 : 200; });
    const double step = MapStepOfZoom(8);

    // Inside one tile: its height and land-cover tiles only, not the 2 x 2 box.
    AppState inside = Station1At(55.5, -3.5);
    std::uint64_t before = TileLoadCount();
    CalculateMaps(inside, kSmallest);
    EXPECT_EQ(TileLoadCount() - before, 2u);
    EXPECT_EQ(inside.MapGrid.Heights[300][0], 100);
    EXPECT_TRUE(inside.MapGrid.MissingHgtTiles.empty());
    EXPECT_EQ(inside.MapGrid.MissingLcvTiles, std::vector<std::string>{"N55W004"});

    // The top row lies on the 56th parallel: the shared edge comes from the
    // northern tile, which is read for that row alone.
    AppState edge = Station1At(56 - 300 * step, -3.5);
    before = TileLoadCount();
    CalculateMaps(edge, kSmallest);
    ASSERT_EQ(SampleRow(edge.MapGrid, 0, 55), 1200);
    EXPECT_EQ(TileLoadCount() - before, 4u);
    EXPECT_EQ(edge.MapGrid.Heights[300][0], 777);
    EXPECT_EQ(edge.MapGrid.Heights[300][3], 100);  // a pixel is under a quarter of a sample
    EXPECT_TRUE(edge.MapGrid.MissingHgtTiles.empty());

    // The top row on the 56th parallel with the northern tile missing: the
    // southern tile supplies the edge, and nothing is missing.
    std::filesystem::remove("GeoData/SRTM3/N56W004.hgt.zip");
    CalculateMaps(edge, kSmallest);
    EXPECT_EQ(edge.MapGrid.Heights[300][0], 100);
    EXPECT_TRUE(edge.MapGrid.MissingHgtTiles.empty());
}

TEST(CalculateMaps, NamesARefusedTileWithWhy) {
    TileFolder folder;
    folder.PutHgt("N55W004", [](int, int) { return 100; });
    WriteZip("GeoData/LCV/N55W004.lcv.zip", {{"N55W004.lcv", std::string(361 * 361 + 1, '\x05')}}, true);
    AppState s = Station1At(55.5, -3.5);
    CalculateMaps(s, kSmallest);
    EXPECT_TRUE(s.MapGrid.MissingHgtTiles.empty());
    EXPECT_EQ(s.MapGrid.MissingLcvTiles,
              std::vector<std::string>{"N55W004 (130322 байт, нужен тайл 121 × 121, 361 × 361, 1201 × 1201 или 3601 × 3601)"});
    EXPECT_EQ(s.MapGrid.LandCover[300][300], lcNoData);
}

TEST(CalculateMaps, PixelsWestOfTheBoxReadItsFirstColumn) {
    // At 200 km and 69.1 N the western bound uses cos(68), while the top rows
    // (near 70 N) reach further west than that.
    TileFolder folder;
    folder.PutHgt("N69E000", [](int, int c) { return 1000 + c; });
    AppState s = Station1At(69.1, 2.41);
    CalculateMaps(s, 0);
    const MapGrids& g = s.MapGrid;
    ASSERT_LT(g.CellLon[50][0], 0);
    for (int x = 0; x < 600 && g.CellLon[50][x] < 0.99; ++x)
        EXPECT_EQ(g.Heights[x][50], g.CellLon[50][x] < 0 ? 1000 : 1000 + SampleCol(g, x, 50, 0)) << x;
}

TEST(CalculateMaps, MapAcrossOneEightyReadsTheTilesOnBothSides) {
    TileFolder folder;
    folder.PutHgt("N55E179", HeightAt);
    folder.PutHgt("N55W180", [](int r, int c) { return 20000 + HeightAt(r, c); });
    AppState s = Station1At(55.5, 179.99);
    CalculateMaps(s, kSmallest);
    const MapGrids& g = s.MapGrid;
    EXPECT_TRUE(g.MissingHgtTiles.empty());
    ASSERT_GE(g.CellLon[300][0], 179.8);
    ASSERT_LT(g.CellLon[300][600], -179.9);  // the cells east of 180 keep -180..180
    int east = 0;
    for (int y : {0, 300, 600})
        for (int x = 0; x <= 600; x += 5) {
            const double lon = g.CellLon[y][x];
            const long r = SampleRow(g, y, 55);
            if (lon >= 0) {
                const long c = SampleCol(g, x, y, 179);
                if (c < 1200) {
                    EXPECT_EQ(g.Heights[x][y], HeightAt(1200 - r, c)) << x << "," << y;
                }
            } else {
                ++east;
                EXPECT_EQ(g.Heights[x][y], 20000 + HeightAt(1200 - r, SampleCol(g, x, y, -180))) << x << "," << y;
            }
        }
    EXPECT_GT(east, 30);
    // Station 2 just east of 180 lies east of station 1 on the maps.
    s.LinkIn.Lat2 = 55.5;
    s.LinkIn.Lon2 = -179.95;
    const std::optional<MapPixel> pixel = Station2Pixel(s);
    ASSERT_TRUE(pixel);
    EXPECT_GT(pixel->X, 300);
    EXPECT_LT(pixel->X, 600);
}

TEST(CalculateMaps, FlatSeaWithoutTiles) {
    TileFolder folder;
    AppState s = Station1At(-12.25, 150.75);
    s.MapGrid.Heights[5][5] = 99;
    s.MapGrid.LandCover[5][5] = lcCropland;
    CalculateMaps(s, 1);
    for (const auto& column : s.MapGrid.Heights)
        for (const auto h : column) ASSERT_EQ(h, 0);
    for (const auto& column : s.MapGrid.LandCover)
        for (const auto c : column) ASSERT_EQ(c, lcNoData);
    EXPECT_EQ(s.MapGrid.Zoom, 1);
    const std::vector<std::string> missing = {"S13E150", "S13E151", "S12E150", "S12E151"};
    EXPECT_EQ(s.MapGrid.MissingHgtTiles, missing);
    EXPECT_EQ(s.MapGrid.MissingLcvTiles, missing);
}

TEST(CalculateMaps, StationsBeyondTheAcceptedLatitudesStayInsideTheMosaic) {
    TileFolder folder;
    // At 85 S the eastern bound (cosine of the northern tile row) falls short
    // of the southern rows' eastern pixels; they read the box's last column.
    AppState south = Station1At(-85, 0);
    EXPECT_NO_THROW(CalculateMaps(south, 0));
    EXPECT_TRUE(south.MapGrid.LCValid);
    // Past the pole the box itself is inverted: refused before any tile is read.
    AppState pole = Station1At(89.5, 0);
    const std::uint64_t before = TileLoadCount();
    EXPECT_THROW(CalculateMaps(pole, 0), std::invalid_argument);
    EXPECT_EQ(TileLoadCount(), before);
    EXPECT_FALSE(pole.MapGrid.HgtValid);
}

TEST(CalculateMaps, StationOneNotANumberIsRefused) {
    TileFolder folder;
    AppState s = Station1At(std::nan(""), -3.5);
    EXPECT_THROW(CalculateMaps(s, 1), std::invalid_argument);
    s = Station1At(55.5, INFINITY);
    EXPECT_THROW(CalculateMaps(s, 1), std::invalid_argument);
    EXPECT_FALSE(s.MapGrid.HgtValid);
}

TEST(CalculateMaps, DamagedLandCoverKeepsTheOldLandCoverAndItsFlag) {
    TileFolder folder;
    folder.PutHgt("N55W004", [](int, int) { return 300; });
    WriteZip(folder.path() / "GeoData" / "LCV" / "N55W004.lcv.zip", {{"other.txt", "x"}});
    AppState s = Station1At(55.5, -3.5);
    s.MapGrid.LandCover[0][0] = lcSteppe;
    EXPECT_THROW(CalculateMaps(s, kSmallest), std::runtime_error);
    EXPECT_TRUE(s.MapGrid.HgtValid);
    EXPECT_EQ(s.MapGrid.Heights[0][0], 300);
    EXPECT_FALSE(s.MapGrid.LCValid);
    EXPECT_EQ(s.MapGrid.LandCover[0][0], lcSteppe);
}

}  // namespace
