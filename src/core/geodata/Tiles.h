#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "models/LandClass.h"

// SRTM3 height tile: 1201 x 1201 samples in file order, row 0 at the north
// edge, voids already replaced. Empty when the tile's archive is missing or
// its file was refused, which counts as height 0 everywhere.
struct HgtTile {
    static constexpr int kSide = 1201;
    std::vector<std::int16_t> Samples;
    // Why the archive's tile file was refused ("3601 × 3601 точек, нужен тайл
    // SRTM3 1201 × 1201"); empty when it was read or the archive is missing.
    std::string Refusal;
    bool Present() const { return !Samples.empty(); }
    // Sample at file row r (from the north) and column c (from the west).
    std::int16_t At(int r, int c) const { return Present() ? Samples[static_cast<std::size_t>(r) * kSide + c] : 0; }
};

// Land-cover tile: (Side) x (Side) class bytes in file order, row 0 at the
// north edge; Factor is the resampling factor k to 1 arc-second. Empty when
// the archive is missing or its file was refused, which counts as lcNoData
// everywhere.
struct LcvTile {
    int Side = 0;
    int Factor = 0;
    std::vector<std::uint8_t> Classes;
    std::string Refusal;  // as HgtTile::Refusal
    bool Present() const { return !Classes.empty(); }
    // Class at fine (1 arc-second) row r and column c, 0..3600, nearest coarse sample.
    LandClass AtFine(int r, int c) const;
};

// Archive paths below the working directory: "GeoData/SRTM3/NAME.hgt.zip",
// "GeoData/LCV/NAME.lcv.zip".
std::filesystem::path HgtArchive(int a, int b);
std::filesystem::path LcvArchive(int a, int b);

// Reads the tile file `entryName` from the top level of `archive` straight
// into memory, whatever the archive is called. The bytes the file actually
// inflates to decide: a file that holds another size than the archive records,
// or a size that is no grid of its kind (a height file is 1201 x 1201 x 2
// bytes, a land-cover file 121², 361², 1201² or 3601² bytes), is refused: the
// tile is empty and Refusal says why. No more than the largest grid and one
// byte is ever inflated. A damaged archive or a missing entry throws
// std::runtime_error naming the file. Counted by TileReadCount.
HgtTile ReadHgtTile(const std::filesystem::path& archive, const std::string& entryName);
LcvTile ReadLcvTile(const std::filesystem::path& archive, const std::string& entryName);

// Reads tile (a, b) from its archive below the working directory. A missing
// archive gives an empty tile; errors as ReadHgtTile.
HgtTile LoadHgtTile(int a, int b);
LcvTile LoadLcvTile(int a, int b);

// Number of tile loads (height and land cover, missing archives included, from
// an archive or from memory) since the program started; lets a caller see
// whether tiles were loaded again.
std::uint64_t TileLoadCount();
// Number of tile files inflated from their archives since the program started.
std::uint64_t TileReadCount();
// Counts one tile load; for loaders that take a tile from memory.
void CountTileLoad();
