/*
 * Checks loading single height and land-cover tiles from zip archives below the working folder.
 * Malformed archives throw std::runtime_error, with a message naming the archive's full path. Data
 * of the wrong size does not throw: it yields a tile that is not Present, reads as height 0 or
 * lcNoData, and carries a Refusal text. Land-cover grids are recognized by side, fine samples take
 * the nearest coarse one, and every load is counted.
 */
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
    // Only std::runtime_error is caught, so any other exception still fails the test.
    try {
        load();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(HgtTile, ReadsBigEndianSamplesInFileOrder) {
    TileFolder folder;
    // Samples are r × 10 + c % 10, so At(600, 123) is 6003 and At(1200, 0) is 12000. The single
    // -400 checks that the sign survives the big-endian decoding.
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
        // Voids take the sample read just before them in file order, even across a row break.
        // Voids at the very start have nothing before them and read 0.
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
    // A run of voids repeats the last real sample, 5009, rather than chaining through the filled
    // value.
    EXPECT_EQ(tile.At(5, 11), 5009);
    EXPECT_EQ(tile.At(5, 12), 5012);
    // The first sample of row 6 takes the last sample of row 5, 5000 + 1200.
    EXPECT_EQ(tile.At(6, 0), 5000 + 1200);
}

TEST(HgtTile, MissingArchiveIsHeightZero) {
    TileFolder folder;
    // A missing archive is not an error: the tile reads height 0, and a missing land-cover tile
    // reads lcNoData.
    const HgtTile tile = LoadHgtTile(55, 37);
    EXPECT_FALSE(tile.Present());
    EXPECT_EQ(tile.At(600, 600), 0);
    EXPECT_EQ(LoadLcvTile(55, 37).AtFine(1800, 1800), lcNoData);
}

TEST(HgtTile, FaultyArchivesAreErrorsNamingTheTile) {
    TileFolder folder;
    const fs::path archive = "GeoData/SRTM3/N55E037.hgt.zip";
    const std::string full = HgtBytes([](int, int) { return 100; });

    // The archive is named by its full path, as file errors name their files.
    const std::string named = (fs::current_path() / archive).string();

    // A plain text file gives the "not a zip archive" error.
    std::ofstream(archive) << "not a zip archive";
    EXPECT_EQ(ErrorOf([] { LoadHgtTile(55, 37); }), "Не удалось открыть архив " + named + ": это не zip-архив");

    // The tile file below a folder, or under another name, is not the expected entry.
    WriteZip(archive, {{"data/N55E037.hgt", full}, {"N55E038.hgt", full}, {"n55e037.hgt", full}});
    // Only an entry named exactly N55E037.hgt at the archive's top level is accepted; a folder
    // prefix, another tile's name or another letter case all fail.
    EXPECT_EQ(ErrorOf([] { LoadHgtTile(55, 37); }), "В архиве " + named + " нет файла N55E037.hgt");

    // Damaged data inside an intact archive: the checksum no longer fits.
    WriteZip(archive, {{"N55E037.hgt", full}});
    {
        std::fstream f(archive, std::ios::in | std::ios::out | std::ios::binary);
        // The entry is stored uncompressed, and the local header is tiny next to 2.9 MB, so offset
        // size/2 lands inside the sample data. Only the CRC check can notice the change.
        f.seekp(static_cast<std::streamoff>(full.size() / 2));
        f.put('\x7f');
    }
    EXPECT_EQ(ErrorOf([] { LoadHgtTile(55, 37); }), "Файл N55E037.hgt в архиве " + named + " повреждён: архив повреждён");
}

TEST(HgtTile, OnlyTheTileEntryIsReadAndNothingIsWritten) {
    TileFolder folder;
    const std::string full = HgtBytes([](int, int) { return 42; });
    WriteZip("GeoData/SRTM3/N55E037.hgt.zip",
             {{"../evil", "planted"}, {"../../evil", "planted"}, {"tmp/evil", "planted"}, {"N55E037.hgt", full}});
    const auto before = std::distance(fs::recursive_directory_iterator(folder.path()), fs::recursive_directory_iterator());
    EXPECT_EQ(LoadHgtTile(55, 37).At(1200, 1200), 42);
    const auto after = std::distance(fs::recursive_directory_iterator(folder.path()), fs::recursive_directory_iterator());
    EXPECT_EQ(after, before);
    EXPECT_FALSE(fs::exists(folder.path().parent_path() / "evil"));
    EXPECT_FALSE(fs::exists(folder.path().parent_path().parent_path() / "evil"));
    EXPECT_FALSE(fs::exists("tmp"));
}

// Bytes of a side x side big-endian height file of 100 m everywhere.
std::string FlatHgtBytes(std::size_t side) {
    std::string bytes(2 * side * side, '\0');
    // Each big-endian sample is 0x00 then 100 at its odd index, so every height reads 100.
    for (std::size_t i = 1; i < bytes.size(); i += 2) bytes[i] = 100;
    return bytes;
}

TEST(HgtTile, AFileOfAnotherSizeThanTheGridIsRefusedAsMissing) {
    TileFolder folder;
    const std::string full = FlatHgtBytes(1201);
    struct Case { std::string bytes; const char* refusal; };
    // Square grids of other sides are reported by their point count; other lengths by bytes. For
    // example, 2884807 is 2,884,802 + 5 and 2884800 is 2 short.
    const Case cases[] = {
        {FlatHgtBytes(3601), "3601 × 3601 точек, нужен тайл SRTM3 1201 × 1201"},  // an SRTM1 tile
        {FlatHgtBytes(1200), "1200 × 1200 точек, нужен тайл SRTM3 1201 × 1201"},
        {full + "extra", "2884807 байт, нужен тайл SRTM3 1201 × 1201"},
        {full.substr(0, full.size() - 2), "2884800 байт, нужен тайл SRTM3 1201 × 1201"},
        {"", "0 байт, нужен тайл SRTM3 1201 × 1201"},
    };
    for (const Case& c : cases) {
        // Written deflated, so refusal depends on the inflated length, not on stored length.
        WriteZip("GeoData/SRTM3/N55W004.hgt.zip", {{"N55W004.hgt", c.bytes}}, true);
        const HgtTile tile = LoadHgtTile(55, -4);
        EXPECT_FALSE(tile.Present()) << c.refusal;
        EXPECT_EQ(tile.At(600, 600), 0) << c.refusal;
        EXPECT_EQ(tile.Refusal, c.refusal);
    }
    WriteZip("GeoData/SRTM3/N55W004.hgt.zip", {{"N55W004.hgt", full}}, true);
    // After the refusals, a correct tile reads 100 with an empty Refusal, so the store does not
    // keep refused tiles.
    EXPECT_EQ(LoadHgtTile(55, -4).At(600, 600), 100);
    EXPECT_EQ(LoadHgtTile(55, -4).Refusal, "");
}

TEST(HgtTile, AFileLongerThanItsArchiveRecordsIsRefusedWithoutReadingItToTheEnd) {
    TileFolder folder;
    const std::filesystem::path archive = "GeoData/SRTM3/N55W004.hgt.zip";
    // A whole tile followed by a megabyte of zeros, recorded as the tile alone.
    WriteZip(archive, {{"N55W004.hgt", FlatHgtBytes(1201) + std::string(1 << 20, '\0')}}, true);
    // 2 × 1201 × 1201 = 2,884,802 is recorded while a megabyte more is inflatable. Inflation stops
    // once output passes the recorded size, and the tile is refused as "more".
    RecordEntrySize(archive, 2 * 1201 * 1201);
    const char* refusal = "в архиве записано 2884802 байт, а распаковано больше";
    EXPECT_FALSE(LoadHgtTile(55, -4).Present());
    EXPECT_EQ(LoadHgtTile(55, -4).Refusal, refusal);
    // A wrong checksum only shows at the end of the data, which is never inflated.
    RecordEntryChecksum(archive, 12345);
    // No exception: the CRC is only checked after the end of the data, and loading stops before
    // reaching it.
    EXPECT_EQ(ErrorOf([] { LoadHgtTile(55, -4); }), "");
    EXPECT_EQ(LoadHgtTile(55, -4).Refusal, refusal);
}

TEST(LcvTile, GridSideChosenBySizeAndAnyOtherSizeRefused) {
    TileFolder folder;
    struct Case { int bytes; int side; int factor; const char* refusal; };
    const char* wanted = ", нужен тайл 121 × 121, 361 × 361, 1201 × 1201 или 3601 × 3601";
    // The factor is 3600 / (side - 1): 361 gives 10, 1201 gives 3 and 121 gives 30. Sizes that are
    // not square read as bytes; 250,000 is 500 squared and reads as points.
    const Case cases[] = {
        {361 * 361, 361, 10, ""}, {1201 * 1201, 1201, 3, ""}, {121 * 121, 121, 30, ""},
        {361 * 361 + 1, 0, 0, "130322 байт"}, {20000, 0, 0, "20000 байт"}, {500 * 500, 0, 0, "500 × 500 точек"},
        {121 * 121 - 1, 0, 0, "14640 байт"}, {0, 0, 0, "0 байт"},
    };
    for (const Case& c : cases) {
        WriteZip("GeoData/LCV/N55E037.lcv.zip", {{"N55E037.lcv", std::string(static_cast<std::size_t>(c.bytes), '\x05')}});
        const LcvTile tile = LoadLcvTile(55, 37);
        EXPECT_EQ(tile.Side, c.side) << c.bytes;
        EXPECT_EQ(tile.Factor, c.factor) << c.bytes;
        // Fine index 3600 is the last fine sample; a recognized grid returns the written byte
        // there, a refused one lcNoData.
        EXPECT_EQ(tile.AtFine(3600, 3600), c.side ? lcMixedForest : lcNoData) << c.bytes;
        EXPECT_EQ(tile.Refusal, *c.refusal ? c.refusal + std::string(wanted) : "") << c.bytes;
    }
}

TEST(LcvTile, TheBytesInflatedDecideNotTheSizeTheArchiveRecords) {
    TileFolder folder;
    const std::filesystem::path archive = "GeoData/LCV/N55E037.lcv.zip";
    struct Case { std::size_t holds; std::uint32_t records; bool deflate; const char* refusal; };
    // The refusal compares the recorded size with what actually inflates. When less is recorded,
    // inflation stops early and reports "more". When more is recorded, the real count, such as
    // 14641, is reported. The last row shows the same with a stored entry.
    const Case cases[] = {
        {1201 * 1201, 361 * 361, true, "в архиве записано 130321 байт, а распаковано больше"},
        {121 * 121, 0xFFFFFFF0, true, "в архиве записано 4294967280 байт, а распаковано 14641"},
        {361 * 361, 361 * 361 + 3, true, "в архиве записано 130324 байт, а распаковано 130321"},
        {361 * 361 + 3, 361 * 361, true, "в архиве записано 130321 байт, а распаковано больше"},
        {1201 * 1201, 361 * 361, false, "в архиве записано 130321 байт, а распаковано больше"},
    };
    for (const Case& c : cases) {
        WriteZip(archive, {{"N55E037.lcv", std::string(c.holds, '\x05')}}, c.deflate);
        RecordEntrySize(archive, c.records);
        const LcvTile tile = LoadLcvTile(55, 37);
        EXPECT_FALSE(tile.Present()) << c.refusal;
        EXPECT_EQ(tile.AtFine(1800, 1800), lcNoData) << c.refusal;
        EXPECT_EQ(tile.Refusal, c.refusal);
    }
}

TEST(LcvTile, FineSamplesTakeTheNearestCoarseOneHalvesToEven) {
    TileFolder folder;
    // Coarse class = row index for 10 arc-second rows, so each fine row shows its coarse row.
    folder.PutLcv("N55E037", 361, [](int r, int c) { return c == 0 ? r % 16 : 0; });
    const LcvTile tile = LoadLcvTile(55, 37);
    // With factor 10, fine row r takes coarse row r / 10 rounded half to even. So 5 → 0, 6 → 1, 15
    // → 2, 25 → 2 and 35 → 4.
    const int expected[] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4};
    for (int r = 0; r < 36; ++r) EXPECT_EQ(tile.AtFine(r, 0), expected[r]) << r;
    EXPECT_EQ(tile.AtFine(0, 5), 0);
    // Fine column 5 rounds to coarse column 0 and 6 to column 1, and row 0 holds 0 in both.
    EXPECT_EQ(tile.AtFine(0, 6), 0);  // column 6 is coarse column 1, class 0
}

TEST(TileLoads, EveryLoadIsCounted) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int, int) { return 1; });
    const std::uint64_t before = TileLoadCount();
    // Every call counts as a load, including the two that find no archive, so the count rises by
    // three.
    LoadHgtTile(55, 37);
    LoadHgtTile(56, 37);  // missing
    LoadLcvTile(55, 37);  // missing
    EXPECT_EQ(TileLoadCount(), before + 3);
}

}  // namespace
