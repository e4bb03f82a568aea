/*
 * Checks the shared tile store. It inflates an archive once and hands the same tile to later
 * mosaics. It reads again when the archive's contents change, when the archive disappears, or when
 * the working folder changes. It keeps its held bytes within kTileStoreBytes by dropping old
 * tiles, and it gives concurrent callers tiles with equal samples. TileReadCount counts inflations
 * and TileLoadCount counts tiles placed in mosaics.
 */
#include "geodata/TileStore.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "TileArchives.h"
#include "geodata/TileMosaic.h"
#include "geodata/TileName.h"

namespace {

TEST(TileStore, ATileIsInflatedOnceWhileItsArchiveStaysTheSame) {
    TileFolder folder;
    folder.PutHgt("N55E037", [](int, int) { return 100; });
    folder.PutLcv("N55E037", 121, [](int, int) { return lcCropland; });
    std::uint64_t reads = TileReadCount();
    const TileMosaic first = LoadTileMosaic(55, 55, 37, 37);
    // One height tile and one land-cover tile are inflated.
    EXPECT_EQ(TileReadCount() - reads, 2u);
    reads = TileReadCount();
    const std::uint64_t loads = TileLoadCount();
    const TileMosaic again = LoadTileMosaic(55, 55, 37, 37);
    EXPECT_EQ(TileReadCount(), reads);         // nothing inflated
    EXPECT_EQ(TileLoadCount() - loads, 2u);    // but both tiles were loaded into the mosaic
    // The same pointer shows that the mosaic shares the store's tile instead of a fresh copy.
    EXPECT_EQ(again.HgtTiles[0], first.HgtTiles[0]);
    EXPECT_EQ(again.Lc(1800, 1800), lcCropland);

    // The same name and size with other contents: read again.
    folder.PutHgt("N55E037", [](int, int) { return 200; });
    // The rewritten archive has the same name and length but new samples, so 200 is seen after
    // exactly one new read.
    EXPECT_EQ(LoadTileMosaic(55, 55, 37, 37).Hgt(600, 600), 200);
    EXPECT_EQ(TileReadCount() - reads, 1u);
    // Removed: missing again, not kept from before.
    std::filesystem::remove("GeoData/SRTM3/N55E037.hgt.zip");
    EXPECT_EQ(LoadTileMosaic(55, 55, 37, 37).Hgt(600, 600), 0);
    // The same relative names in another working folder are other tiles.
    TileFolder other;
    other.PutHgt("N55E037", [](int, int) { return 300; });
    EXPECT_EQ(LoadTileMosaic(55, 55, 37, 37).Hgt(600, 600), 300);
}

TEST(TileStore, HoldsNoMoreThanItsBoundAndKeepsTheRecentTiles) {
    TileFolder folder;
    const std::string bytes = HgtBytes([](int r, int c) { return (r + c) % 100; });
    // Three tiles more than the bound can hold force at least three evictions.
    const int tiles = static_cast<int>(kTileStoreBytes / bytes.size()) + 3;
    for (int b = 0; b < tiles; ++b) {
        const std::string name = TileName(10, b);
        WriteZip("GeoData/SRTM3/" + name + ".hgt.zip", {{name + ".hgt", bytes}});
        SharedHgtTile(10, b);
        // The bound is checked after every insertion, not only at the end.
        ASSERT_LE(TileStoreBytes(), kTileStoreBytes) << b;
    }
    const std::uint64_t reads = TileReadCount();
    // The newest tile answers from the store, but tile 0, the oldest, has to be read again.
    SharedHgtTile(10, tiles - 1);
    EXPECT_EQ(TileReadCount(), reads);  // the last one is still held
    SharedHgtTile(10, 0);
    EXPECT_EQ(TileReadCount(), reads + 1);  // the first one was dropped
}

TEST(TileStore, ThreadsLoadingTheSameTilesGetEqualTiles) {
    TileFolder folder;
    for (int b = 0; b < 4; ++b) folder.PutHgt(TileName(20, b), [b](int r, int c) { return b * 1000 + (r * 7 + c) % 999; });
    // Eight threads each ask for the four tiles in three rounds, giving twelve results per thread
    // in tile order 0..3.
    std::vector<std::vector<std::shared_ptr<const HgtTile>>> got(8);
    std::vector<std::thread> threads;
    for (auto& mine : got)
        threads.emplace_back([&mine] {
            for (int round = 0; round < 3; ++round)
                for (int b = 0; b < 4; ++b) mine.push_back(SharedHgtTile(20, b));
        });
    for (auto& t : threads) t.join();
    for (const auto& mine : got)
        for (std::size_t k = 0; k < mine.size(); ++k) {
            const int b = static_cast<int>(k % 4);
            ASSERT_TRUE(mine[k]->Present());
            // Samples are compared with thread 0's results; equal contents are required, not the
            // same pointer.
            ASSERT_EQ(mine[k]->Samples, got[0][b]->Samples) << k;
            ASSERT_EQ(mine[k]->At(5, 9), b * 1000 + (5 * 7 + 9) % 999);
        }
}

}  // namespace
