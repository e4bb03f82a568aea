#include "geodata/TileMosaic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "TileArchives.h"

namespace {

constexpr double kHgtStep = 3 * std::numbers::pi / 648000;
constexpr double kLcStep = std::numbers::pi / 648000;

// A height pattern that no bilinear blend reproduces by accident.
int Pattern(int r, int c) { return (r * 37 + c * c) % 20000; }

// An angle whose grid position from a zero origin, as the lookups compute it,
// is exactly `position` (asserted by the callers).
double AngleAt(double step, double position) {
    double angle = position * step;
    for (int k = 0; k < 64 && angle / step != position; ++k) angle = std::nextafter(angle, angle / step < position ? 1.0 : -1.0);
    return angle;
}

TEST(TileMosaic, BoxSizesAndOrigin) {
    const TileMosaic m = MosaicForBox(55, 56, 37, 38);
    EXPECT_EQ(m.HgtRows, 2401);
    EXPECT_EQ(m.HgtCols, 2401);
    EXPECT_EQ(m.LcRows, 7201);
    EXPECT_EQ(m.LcCols, 7201);
    EXPECT_DOUBLE_EQ(m.OriginLat, 55 * std::numbers::pi / 180);
    EXPECT_DOUBLE_EQ(m.OriginLon, 37 * std::numbers::pi / 180);
    const TileMosaic route = MosaicForBox(55, 57, 37, 38);
    EXPECT_EQ(route.HgtRows, 3601);
    EXPECT_EQ(route.HgtCols, 2401);
    EXPECT_EQ(route.LcRows, 10801);
    EXPECT_EQ(route.LcCols, 7201);
}

TEST(TileMosaic, BoxTooLargeOrInvertedIsRefusedBeforeLoading) {
    TileFolder folder;
    const std::uint64_t before = TileLoadCount();
    EXPECT_THROW(LoadTileMosaic(-91, 90, 0, 0), std::length_error);     // more rows than pole to pole
    EXPECT_THROW(LoadTileMosaic(0, 0, -181, 181), std::length_error);   // more than a turn and its seam
    EXPECT_NO_THROW(MosaicForBox(-90, 90, -180, 181));                  // the whole sphere across 180 degrees
    EXPECT_THROW(LoadTileMosaic(56, 55, 37, 38), std::invalid_argument);
    EXPECT_EQ(TileLoadCount(), before);
    const TileMosaic m = LoadTileMosaic(0, 31, 0, 31);  // 1024 missing tiles are fine
    EXPECT_EQ(m.Hgt(38400, 38400), 0);
    EXPECT_THROW(m.Hgt(38401, 0), std::out_of_range);
    EXPECT_THROW(m.Lc(0, -1), std::out_of_range);
}

TEST(TileMosaic, WorkedExample) {
    TileFolder folder;
    folder.PutHgt("N55E037", Pattern);
    folder.PutHgt("N56E037", [](int r, int c) { return 5000 + r + c; });
    folder.PutLcv("N55E037", 1201, [](int r, int c) { return (r + c) % 16; });
    const TileMosaic m = LoadTileMosaic(55, 56, 37, 38);
    const double phi = m.OriginLat + 600.4 * kHgtStep, lambda = m.OriginLon + 300.25 * kHgtStep;
    const double expected = 0.45 * Pattern(600, 300) + 0.3 * Pattern(599, 300) + 0.15 * Pattern(600, 301) + 0.1 * Pattern(599, 301);
    EXPECT_NEAR(MosaicHeight(m, phi, lambda), expected, 1e-6);
    EXPECT_EQ(m.Hgt(600, 300), Pattern(600, 300));
    EXPECT_EQ(m.Hgt(601, 300), Pattern(599, 300));
    EXPECT_EQ(m.Hgt(1200, 300), 5000 + 1200 + 300);  // the N56 tile's south edge
    // Land cover: Lc[1801][901] is fine row 1799 of the tile, coarse row 600, coarse column 300.
    EXPECT_EQ(m.Lc(1801, 901), (600 + 300) % 16);
    EXPECT_EQ(MosaicLandClass(m, phi, lambda), (600 + 300) % 16);
}

TEST(TileMosaic, SharedEdgesComeFromTheLaterTile) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int r, int c) { return 1000 + (r + c) % 7; });
    folder.PutHgt("N56E037", [](int r, int c) { return 2000 + (r + c) % 7; });
    folder.PutHgt("N55E038", [](int r, int c) { return 3000 + (r + c) % 7; });
    folder.PutHgt("N56E038", [](int r, int c) { return 4000 + (r + c) % 7; });
    TileMosaic m = MosaicForBox(55, 56, 37, 38);
    LoadMosaicHeights(m);
    for (int j : {0, 17, 1199}) {
        EXPECT_EQ(m.Hgt(1200, j), 2000 + (1200 + j) % 7) << j;      // north tile's south edge
        EXPECT_EQ(m.Hgt(1199, j), 1000 + (1 + j) % 7) << j;
        EXPECT_EQ(m.Hgt(2400, j), 2000 + j % 7) << j;               // north edge of the box
    }
    for (int i : {0, 17, 1199}) {
        EXPECT_EQ(m.Hgt(i, 1200), 3000 + (1200 - i) % 7) << i;      // east tile's west edge
        EXPECT_EQ(m.Hgt(i, 2400), 3000 + (1200 - i + 1200) % 7) << i;
    }
    EXPECT_EQ(m.Hgt(1200, 1200), 4000 + 1200 % 7);  // corner of four tiles: the last one
    EXPECT_EQ(m.Hgt(0, 0), 1000 + 1200 % 7);        // file row 1200, column 0 of the south-west tile
    EXPECT_EQ(MosaicHeight(m, m.OriginLat, m.OriginLon), m.Hgt(0, 0));
}

TEST(TileMosaic, AMissingTileNeverOverridesAPresentNeighboursEdge) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int, int) { return 300; });
    folder.PutLcv("N55E037", 121, [](int, int) { return lcSeasonalBroadleaf; });
    const TileMosaic m = LoadTileMosaic(55, 56, 37, 38);
    // Edges the present south-west tile shares with its missing north and east neighbours.
    EXPECT_EQ(m.Hgt(1200, 500), 300);
    EXPECT_EQ(m.Hgt(600, 1200), 300);
    EXPECT_EQ(m.Hgt(1200, 1200), 300);  // the corner of all four
    EXPECT_EQ(m.Hgt(1201, 500), 0);     // inside the missing tiles
    EXPECT_EQ(m.Hgt(600, 1201), 0);
    EXPECT_NEAR(MosaicHeight(m, m.OriginLat + 1199.75 * kHgtStep, m.OriginLon + 500 * kHgtStep), 300, 1e-9);
    EXPECT_NEAR(MosaicHeight(m, m.OriginLat + 1200.25 * kHgtStep, m.OriginLon + 500 * kHgtStep), 225, 1e-9);
    EXPECT_EQ(m.Lc(3600, 500), lcSeasonalBroadleaf);
    EXPECT_EQ(m.Lc(1800, 3600), lcSeasonalBroadleaf);
    EXPECT_EQ(m.Lc(3601, 500), lcNoData);  // a missing tile is no data, not water
    EXPECT_EQ(m.Lc(5000, 5000), lcNoData);
}

TEST(TileMosaic, OnASharedEdgeThePresentTileLoadedLastWins) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int, int) { return 1000; });
    folder.PutHgt("N55E038", [](int, int) { return 3000; });
    folder.PutHgt("N56E037", [](int, int) { return 2000; });
    const TileMosaic m = LoadTileMosaic(55, 56, 37, 38);  // N56E038 missing
    EXPECT_EQ(m.Hgt(1200, 1200), 2000);  // the corner: the northern row of tiles before the eastern column
    EXPECT_EQ(m.Hgt(1200, 1800), 3000);  // north edge of N55E038 below the missing tile
    EXPECT_EQ(m.Hgt(1800, 1200), 2000);  // east edge of N56E037 beside the missing tile
    EXPECT_EQ(m.Hgt(600, 1200), 3000);   // both present: the eastern tile's west edge
}

TEST(TileMosaic, HeightLookupOnSamplesAndBeyondTheEdges) {
    TileFolder folder;
    folder.PutHgt("N00E000", Pattern);
    const TileMosaic m = LoadTileMosaic(0, 0, 0, 0);
    const auto H = [&](std::int64_t i, std::int64_t j) { return static_cast<double>(m.Hgt(i, j)); };
    const auto at = [&](double y, double x) {
        const double phi = AngleAt(kHgtStep, y), lambda = AngleAt(kHgtStep, x);
        EXPECT_EQ(phi / kHgtStep, y);
        EXPECT_EQ(lambda / kHgtStep, x);
        return MosaicHeight(m, phi, lambda);
    };
    EXPECT_EQ(at(400, 700), H(400, 700));
    EXPECT_EQ(at(400, 700.5), 0.5 * H(400, 700) + 0.5 * H(400, 701));
    EXPECT_EQ(at(1200, 1200), H(1200, 1200));
    EXPECT_EQ(at(-2, 700), 3 * H(0, 700) - 2 * H(1, 700));  // extrapolated south of the box
    EXPECT_EQ(at(400, 1202), 3 * H(400, 1200) - 2 * H(400, 1199));
    EXPECT_TRUE(std::isnan(MosaicHeight(m, std::numeric_limits<double>::quiet_NaN(), m.OriginLon)));
}

TEST(TileMosaic, LandClassNearestSampleHalvesToEvenAndClamped) {
    TileFolder folder;
    folder.PutLcv("N00E000", 3601, [](int r, int c) { return (r + 3 * c) % 16; });
    const TileMosaic m = LoadTileMosaic(0, 0, 0, 0);
    const auto at = [&](double y, double x) {
        const double phi = AngleAt(kLcStep, y), lambda = AngleAt(kLcStep, x);
        EXPECT_EQ(phi / kLcStep, y);
        EXPECT_EQ(lambda / kLcStep, x);
        return MosaicLandClass(m, phi, lambda);
    };
    // Mosaic row i is fine row 3600 - i of the tile.
    EXPECT_EQ(at(1800.5, 0), m.Lc(1800, 0));
    EXPECT_EQ(at(1800.5, 0), (3600 - 1800) % 16);
    EXPECT_EQ(at(1801.5, 0), (3600 - 1802) % 16);
    EXPECT_EQ(at(0, 10.5), (3600 + 3 * 10) % 16);
    EXPECT_EQ(at(0, 11.5), (3600 + 3 * 12) % 16);
    EXPECT_EQ(at(-40, -3), m.Lc(0, 0));  // south and west of the box take row and column 0
    EXPECT_EQ(at(9000, 9000), m.Lc(3600, 3600));
    EXPECT_EQ(MosaicLandClass(m, std::numeric_limits<double>::quiet_NaN(), 0), lcNoData);
}

TEST(TileMosaic, RealSampleTilesShareTheirEdgeColumn) {
    TileFolder folder;
    for (const char* name : {"N55W004", "N55W003"})
        std::filesystem::copy_file(SrtmDir() / (std::string(name) + ".hgt.zip"),
                                   folder.path() / "GeoData" / "SRTM3" / (std::string(name) + ".hgt.zip"));
    TileMosaic m = MosaicForBox(55, 55, -4, -3);
    LoadMosaicHeights(m);
    const HgtTile& west = *m.HgtTiles[0];
    const HgtTile& east = *m.HgtTiles[1];
    int lowest = 32767, highest = -32768;
    for (int r = 0; r < 1201; ++r) {
        ASSERT_EQ(west.At(r, 1200), east.At(r, 0)) << r;
        for (int c = 0; c < 1201; ++c) {
            lowest = std::min<int>(lowest, west.At(r, c));
            highest = std::max<int>(highest, west.At(r, c));
        }
    }
    EXPECT_EQ(lowest, -1);  // the 13 voids took their neighbours' heights
    EXPECT_EQ(highest, 839);
    const auto height = [&](double lat, double lon) {
        return MosaicHeight(m, lat * std::numbers::pi / 180, lon * std::numbers::pi / 180);
    };
    EXPECT_NEAR(height(55.4983, -3.3522), 835, 10);  // Broad Law
    EXPECT_NEAR(height(55.4782, -2.1456), 810, 10);  // The Cheviot
}

}  // namespace
