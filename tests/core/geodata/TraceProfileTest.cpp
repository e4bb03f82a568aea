/*
 * These tests check how TraceProfile fills a link's PathProfile with terrain heights from SRTM3
 * height tiles and with land-cover classes from LCV tiles. They cover edges between tiles, paths
 * across 180°, and tiles that are absent or refused. Each test builds a TileFolder and sets
 * station coordinates in degrees through LinkBetween, which runs TraceCoord so that N and the
 * PtLat/PtLon points exist first. It then calls TraceProfile and checks Terrain, LandCover and the
 * two missing-tile lists, each array holding N + 1 entries.
 */
#include "pages/radiolink/TraceProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AppState.h"
#include "TileArchives.h"
#include "geodata/Tiles.h"
#include "pages/radiolink/TraceCoord.h"

namespace {

namespace fs = std::filesystem;

// Returns a state whose LinkPath already holds the traced points. TraceProfile reads those points,
// so TraceCoord has to run first. The point coordinates come out in radians, which is why the
// tests below convert PtLat and PtLon back to degrees or compare them with radian bounds.
AppState LinkBetween(double lat1, double lon1, double lat2, double lon2) {
    AppState state;
    state.LinkIn.Lat1 = lat1;
    state.LinkIn.Lon1 = lon1;
    state.LinkIn.Lat2 = lat2;
    state.LinkIn.Lon2 = lon2;
    TraceCoord(state);
    return state;
}

TEST(TraceProfile, RealTilesAcrossTheirSharedEdge) {
    TileFolder folder;
    for (const char* name : {"N55W004.hgt.zip", "N55W003.hgt.zip"})
        fs::copy_file(SrtmDir() / name, folder.path() / "GeoData" / "SRTM3" / name);
    // West to east past Broad Law, across the -3 meridian.
    AppState state = LinkBetween(55.4983, -3.6, 55.4983, -2.6);
    // Reads the load counter before the trace so that only the loads caused by this TraceProfile
    // call are counted.
    const std::uint64_t before = TileLoadCount();
    TraceProfile(state);
    EXPECT_EQ(TileLoadCount(), before + 4);  // the two height and land-cover tiles the points reach, not the 2 x 3 box
    const auto& terrain = state.LinkPath.Terrain;
    ASSERT_EQ(terrain.size(), static_cast<std::size_t>(state.LinkPath.N) + 1);
    ASSERT_EQ(state.LinkPath.LandCover.size(), terrain.size());
    EXPECT_TRUE(std::all_of(state.LinkPath.LandCover.begin(), state.LinkPath.LandCover.end(),
                            [](LandClass c) { return c == lcNoData; }));  // no land-cover tiles
    // The peak has to come from the western tile near 3.352 W, about 830 m, which shows the right
    // tile was read for that stretch.
    const auto highest = std::max_element(terrain.begin(), terrain.end());
    EXPECT_NEAR(*highest, 830, 15);
    const double highestLon = state.LinkPath.PtLon[highest - terrain.begin()] * 180 / std::numbers::pi;
    EXPECT_NEAR(highestLon, -3.352, 0.01);
    // No step between neighbouring points may exceed 60 m; a misaligned seam at the -3 meridian
    // would show up as a jump.
    for (std::size_t i = 1; i < terrain.size(); ++i) ASSERT_LT(std::abs(terrain[i] - terrain[i - 1]), 60) << i;

    // A second trace of the same state must reproduce both arrays exactly and leave no "tmp"
    // folder behind in the working directory.
    const PathProfile first = state.LinkPath;
    TraceProfile(state);
    EXPECT_EQ(state.LinkPath.Terrain, first.Terrain);
    EXPECT_EQ(state.LinkPath.LandCover, first.LandCover);
    EXPECT_FALSE(fs::exists("tmp"));
}

// Two stations on the same southern latitude lie on a great circle that bows towards the pole, so
// the middle of the path dips below 11 S into the next tile.
TEST(TraceProfile, SouthernPathBulgingOutOfTheStationsBoxReadsTheTileBelow) {
    TileFolder folder;
    // The stations' tile rises northwards from 100 m at its south edge; the tile south of it is flat at 100 m.
    folder.PutHgt("S11E020", [](int r, int) { return r == 1200 ? 100 : 300; });
    folder.PutHgt("S12E020", [](int, int) { return 100; });
    AppState state = LinkBetween(-10.9999, 20.05, -10.9999, 20.95);
    ASSERT_LT(*std::min_element(state.LinkPath.PtLat.begin(), state.LinkPath.PtLat.end()), -11 * std::numbers::pi / 180);
    TraceProfile(state);
    const auto& terrain = state.LinkPath.Terrain;
    // No point falls below 100 m, so none was read as 0 from a missing tile. The midpoint sits in
    // the flat southern tile at exactly 100 m.
    EXPECT_GT(*std::min_element(terrain.begin(), terrain.end()), 100 - 1e-9);
    EXPECT_NEAR(terrain[terrain.size() / 2], 100, 1e-9);
}

// The pair at 79 E/80 E has the same geometry as the pair across the date line, only shifted by
// 100°. Any wrap error across 180° therefore shows up as a pointwise difference from it.
TEST(TraceProfile, PathAcrossOneEightyReadsTheTilesOnBothSides) {
    // The same two tiles of heights and classes east of 179 E and west of 180 W, and
    // again 100 degrees further west, each pair continuing across its shared edge.
    TileFolder folder;
    const auto west = [](int r, int c) { return 7 * r + 3 * c; };
    const auto east = [](int r, int c) { return 7 * r + 3 * c + 3600; };
    const auto westClass = [](int r, int c) { return (r + c) % 16; };
    const auto eastClass = [](int r, int c) { return (r + c + 120) % 16; };
    for (const auto& [w, e] : {std::pair{"N55E179", "N55W180"}, std::pair{"N55E079", "N55E080"}}) {
        folder.PutHgt(w, west);
        folder.PutHgt(e, east);
        folder.PutLcv(w, 121, westClass);
        folder.PutLcv(e, 121, eastClass);
    }
    AppState across = LinkBetween(55.5, 179.5, 55.5, -179.5);
    AppState beside = LinkBetween(55.5, 79.5, 55.5, 80.5);
    TraceProfile(across);
    TraceProfile(beside);
    const auto& terrain = across.LinkPath.Terrain;
    ASSERT_EQ(terrain.size(), beside.LinkPath.Terrain.size());
    for (std::size_t i = 0; i < terrain.size(); ++i) ASSERT_NEAR(terrain[i], beside.LinkPath.Terrain[i], 1e-6) << i;
    EXPECT_EQ(across.LinkPath.LandCover, beside.LinkPath.LandCover);
    EXPECT_GT(terrain.back(), 3600);  // from the tile west of 180 W
    EXPECT_TRUE(across.LinkPath.MissingHgtTiles.empty());
    EXPECT_TRUE(across.LinkPath.MissingLcvTiles.empty());
}

// Both directions of travel must name the same two tiles in the same order.
TEST(TraceProfile, MissingTilesAcrossOneEightyAreNamedOnBothSides) {
    TileFolder folder;
    for (const auto& [lon1, lon2] : {std::pair{179.5, -179.5}, std::pair{-179.5, 179.5}}) {
        AppState state = LinkBetween(55.5, lon1, 55.5, lon2);
        TraceProfile(state);
        const std::vector<std::string> missing = {"N55E179", "N55W180"};
        EXPECT_EQ(state.LinkPath.MissingHgtTiles, missing) << lon1;
        EXPECT_EQ(state.LinkPath.MissingLcvTiles, missing) << lon1;
    }
}

// A bad land-cover archive makes the land-cover phase throw. By then the heights phase has already
// filled Terrain with 250 m, and LandCover is already sized to N + 1.
TEST(TraceProfile, FailureLeavesSizedArraysAndCompleteHeightsAfterTheHeightsPhase) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int, int) { return 250; });
    std::ofstream("GeoData/LCV/N55E037.lcv.zip") << "not a zip archive";
    AppState state = LinkBetween(55.3, 37.2, 55.35, 37.3);
    EXPECT_THROW(TraceProfile(state), std::runtime_error);
    const std::size_t points = static_cast<std::size_t>(state.LinkPath.N) + 1;
    EXPECT_EQ(state.LinkPath.LandCover.size(), points);
    ASSERT_EQ(state.LinkPath.Terrain.size(), points);
    for (double h : state.LinkPath.Terrain) ASSERT_NEAR(h, 250, 1e-9);

    // A bad height archive makes the heights phase itself throw, yet Terrain still has N + 1
    // entries.
    std::ofstream("GeoData/SRTM3/N55E037.hgt.zip") << "not a zip archive";
    state = LinkBetween(55.3, 37.2, 55.36, 37.3);
    EXPECT_THROW(TraceProfile(state), std::runtime_error);
    EXPECT_EQ(state.LinkPath.Terrain.size(), static_cast<std::size_t>(state.LinkPath.N) + 1);
}

// The first station sits exactly on the shared edge. Its height must come from the present tile
// (about 138 m) and not be 0 from the missing N55W002.
TEST(TraceProfile, AStationOnTheEdgeOfAMissingTileKeepsThePresentTilesHeight) {
    TileFolder folder;
    fs::copy_file(SrtmDir() / "N55W003.hgt.zip", folder.path() / "GeoData" / "SRTM3" / "N55W003.hgt.zip");
    // 55.35 N 2 W lies on the east edge of N55W003; N55W002 is missing.
    AppState state = LinkBetween(55.35, -2.0, 55.40, -2.6);
    TraceProfile(state);
    EXPECT_NEAR(state.LinkPath.Terrain[0], 138, 1);
    EXPECT_GT(*std::min_element(state.LinkPath.Terrain.begin(), state.LinkPath.Terrain.end()), 50);
}

TEST(TraceProfile, NamesTheTilesItFoundMissing) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int, int) { return 250; });
    folder.PutLcv("N55E038", 121, [](int, int) { return lcCropland; });
    struct Case {
        double lat1, lon1, lat2, lon2;
        std::vector<std::string> hgt, lcv;
    };
    // Height tiles are named only where a point reaches them and they are absent. N55E037 appears
    // only in the land-cover lists, because only its height tile exists.
    const Case cases[] = {
        {55.3, 37.2, 55.35, 37.3, {}, {"N55E037"}},                      // inside one tile
        {55.3, 37.5, 55.4, 38.5, {"N55E038"}, {"N55E037"}},              // into the next one east
        {55.5, 37.5, 56.5, 37.6, {"N56E037"}, {"N55E037", "N56E037"}},   // into the next one north
    };
    for (const Case& c : cases) {
        AppState state = LinkBetween(c.lat1, c.lon1, c.lat2, c.lon2);
        TraceProfile(state);
        EXPECT_EQ(state.LinkPath.MissingHgtTiles, c.hgt) << c.lon2;
        EXPECT_EQ(state.LinkPath.MissingLcvTiles, c.lcv) << c.lon2;
    }
    // Where a tile is missing the path has height 0 and no land-cover data.
    AppState state = LinkBetween(55.3, 37.5, 55.4, 38.5);
    TraceProfile(state);
    EXPECT_EQ(state.LinkPath.Terrain.back(), 0);
    EXPECT_EQ(state.LinkPath.LandCover.front(), lcNoData);
    EXPECT_EQ(state.LinkPath.LandCover.back(), lcCropland);
}

// A tile that fails its checks is treated like an absent one: its points get height 0 and
// lcNoData. Its name is listed followed by the reason in parentheses.
TEST(TraceProfile, ARefusedTileCountsAsMissingAndIsNamedWithWhy) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int, int) { return 250; });
    // Under the tile's name: a height file of another grid, and a land-cover
    // file recorded as 361 x 361 bytes that inflates to more.
    WriteZip("GeoData/SRTM3/N55E038.hgt.zip", {{"N55E038.hgt", std::string(2 * 1200 * 1200, '\x01')}}, true);
    WriteZip("GeoData/LCV/N55E038.lcv.zip", {{"N55E038.lcv", std::string(1201 * 1201, '\x05')}}, true);
    // The entry records 361 × 361 = 130321 bytes, but it inflates to 1201 × 1201, so the size
    // check refuses it.
    RecordEntrySize("GeoData/LCV/N55E038.lcv.zip", 361 * 361);
    AppState state = LinkBetween(55.3, 37.5, 55.4, 38.5);
    TraceProfile(state);
    EXPECT_EQ(state.LinkPath.MissingHgtTiles,
              std::vector<std::string>{"N55E038 (1200 × 1200 точек, нужен тайл SRTM3 1201 × 1201)"});
    EXPECT_EQ(state.LinkPath.MissingLcvTiles,
              (std::vector<std::string>{"N55E037", "N55E038 (в архиве записано 130321 байт, а распаковано больше)"}));
    EXPECT_EQ(state.LinkPath.Terrain.front(), 250);
    EXPECT_EQ(state.LinkPath.Terrain.back(), 0);
    EXPECT_EQ(state.LinkPath.LandCover.back(), lcNoData);
}

}  // namespace
