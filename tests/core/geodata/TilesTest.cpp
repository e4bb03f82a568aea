#include "geodata/Tiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "TileArchives.h"

namespace {

namespace fs = std::filesystem;

// Runs `load` and returns the message it throws, or "" when it does not.
template <typename Load>
std::string ErrorOf(Load load) {
    try {
        load();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(HgtTile, ReadsBigEndianSamplesInFileOrder) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int r, int c) { return (r == 7 && c == 3) ? -400 : r * 10 + c % 10; });
    const HgtTile tile = LoadHgtTile(55, 37);
    ASSERT_TRUE(tile.Present());
    EXPECT_EQ(tile.At(0, 0), 0);
    EXPECT_EQ(tile.At(0, 1200), 0);
    EXPECT_EQ(tile.At(1200, 0), 12000);
    EXPECT_EQ(tile.At(600, 123), 6003);
    EXPECT_EQ(tile.At(7, 3), -400);
}

TEST(HgtTile, VoidRepeatsTheSampleReadBeforeIt) {
    TileFolder folder;
    constexpr int kVoid = -32768;
    folder.PutHgt("N55E037", [](int r, int c) {
        if (r == 0 && c < 3) return kVoid;                // file starts with voids
        if (r == 5 && (c == 10 || c == 11)) return kVoid;  // a run in mid-row
        if (r == 6 && c == 0) return kVoid;                 // first sample of a row
        return r * 1000 + c;
    });
    const HgtTile tile = LoadHgtTile(55, 37);
    EXPECT_EQ(tile.At(0, 0), 0);
    EXPECT_EQ(tile.At(0, 2), 0);
    EXPECT_EQ(tile.At(0, 3), 3);
    EXPECT_EQ(tile.At(5, 10), 5009);
    EXPECT_EQ(tile.At(5, 11), 5009);
    EXPECT_EQ(tile.At(5, 12), 5012);
    EXPECT_EQ(tile.At(6, 0), 5000 + 1200);
}

TEST(HgtTile, MissingArchiveIsHeightZero) {
    TileFolder folder;
    const HgtTile tile = LoadHgtTile(55, 37);
    EXPECT_FALSE(tile.Present());
    EXPECT_EQ(tile.At(600, 600), 0);
    EXPECT_EQ(LoadLcvTile(55, 37).AtFine(1800, 1800), lcNoData);
}

TEST(HgtTile, FaultyArchivesAreErrorsNamingTheTile) {
    TileFolder folder;
    const fs::path archive = "GeoData/SRTM3/N55E037.hgt.zip";
    const std::string full = HgtBytes([](int, int) { return 100; });

    std::ofstream(archive) << "not a zip archive";
    EXPECT_NE(ErrorOf([] { LoadHgtTile(55, 37); }).find("N55E037"), std::string::npos);
    EXPECT_NE(ErrorOf([] { LoadHgtTile(55, 37); }).find("это не zip-архив"), std::string::npos);

    // The tile file below a folder, or under another name, is not the expected entry.
    WriteZip(archive, {{"data/N55E037.hgt", full}, {"N55E038.hgt", full}, {"n55e037.hgt", full}});
    EXPECT_NE(ErrorOf([] { LoadHgtTile(55, 37); }).find("N55E037.hgt"), std::string::npos);

    WriteZip(archive, {{"N55E037.hgt", full.substr(0, full.size() - 2)}});
    EXPECT_NE(ErrorOf([] { LoadHgtTile(55, 37); }).find("N55E037.hgt"), std::string::npos);

    // Damaged data inside an intact archive: the checksum no longer fits.
    WriteZip(archive, {{"N55E037.hgt", full}});
    {
        std::fstream f(archive, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(full.size() / 2));
        f.put('\x7f');
    }
    EXPECT_NE(ErrorOf([] { LoadHgtTile(55, 37); }).find("N55E037.hgt"), std::string::npos);
    EXPECT_NE(ErrorOf([] { LoadHgtTile(55, 37); }).find("повреждён"), std::string::npos);
}

TEST(HgtTile, OnlyTheTileEntryIsReadAndNothingIsWritten) {
    TileFolder folder;
    const std::string full = HgtBytes([](int, int) { return 42; });
    WriteZip("GeoData/SRTM3/N55E037.hgt.zip",
             {{"../evil", "planted"}, {"../../evil", "planted"}, {"tmp/evil", "planted"}, {"N55E037.hgt", full + "extra"}});
    const auto before = std::distance(fs::recursive_directory_iterator(folder.path()), fs::recursive_directory_iterator());
    EXPECT_EQ(LoadHgtTile(55, 37).At(1200, 1200), 42);
    const auto after = std::distance(fs::recursive_directory_iterator(folder.path()), fs::recursive_directory_iterator());
    EXPECT_EQ(after, before);
    EXPECT_FALSE(fs::exists(folder.path().parent_path() / "evil"));
    EXPECT_FALSE(fs::exists(folder.path().parent_path().parent_path() / "evil"));
    EXPECT_FALSE(fs::exists("tmp"));
}

TEST(LcvTile, GridSideChosenBySize) {
    TileFolder folder;
    struct Case { int bytes; int side; int factor; };
    const Case cases[] = {
        {361 * 361, 361, 10}, {361 * 361 + 1, 121, 30}, {1201 * 1201, 1201, 3}, {121 * 121, 121, 30}, {20000, 121, 30},
    };
    for (const Case& c : cases) {
        WriteZip("GeoData/LCV/N55E037.lcv.zip", {{"N55E037.lcv", std::string(static_cast<std::size_t>(c.bytes), '\x05')}});
        const LcvTile tile = LoadLcvTile(55, 37);
        EXPECT_EQ(tile.Side, c.side) << c.bytes;
        EXPECT_EQ(tile.Factor, c.factor) << c.bytes;
        EXPECT_EQ(tile.AtFine(3600, 3600), lcMixedForest) << c.bytes;
    }
    WriteZip("GeoData/LCV/N55E037.lcv.zip", {{"N55E037.lcv", std::string(121 * 121 - 1, '\x05')}});
    EXPECT_NE(ErrorOf([] { LoadLcvTile(55, 37); }).find("N55E037.lcv"), std::string::npos);
}

TEST(LcvTile, FineSamplesTakeTheNearestCoarseOneHalvesToEven) {
    TileFolder folder;
    // Coarse class = row index for 10 arc-second rows, so each fine row shows its coarse row.
    folder.PutLcv("N55E037", 361, [](int r, int c) { return c == 0 ? r % 16 : 0; });
    const LcvTile tile = LoadLcvTile(55, 37);
    const int expected[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4};
    for (int r = 0; r < 36; ++r) EXPECT_EQ(tile.AtFine(r, 0), expected[r]) << r;
    EXPECT_EQ(tile.AtFine(0, 5), 0);
    EXPECT_EQ(tile.AtFine(0, 6), 0);  // column 6 is coarse column 1, class 0
}

TEST(TileLoads, EveryLoadIsCounted) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int, int) { return 1; });
    const std::uint64_t before = TileLoadCount();
    LoadHgtTile(55, 37);
    LoadHgtTile(56, 37);  // missing
    LoadLcvTile(55, 37);  // missing
    EXPECT_EQ(TileLoadCount(), before + 3);
}

}  // namespace
