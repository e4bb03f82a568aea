#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "TileArchives.h"

// The land cover a benchmark runs over: what it is, for the figures, and how
// its tiles are put into GeoData/LCV of a working folder.
struct BenchLandCover {
    std::string What;
    std::function<void(const std::filesystem::path& workingFolder)> Put;
};

namespace bench_land_cover {

namespace fs = std::filesystem;

// A well-mixed 32-bit hash of a sample or square position.
inline std::uint32_t Mix(int r, int c) {
    std::uint32_t h = static_cast<std::uint32_t>(r) * 0x9E3779B1u ^ static_cast<std::uint32_t>(c) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    return h ^ h >> 15;
}

// Tiles of `side` x `side` classes over the sample terrain N55W004 and N55W003.
inline BenchLandCover Synthetic(const std::string& what, int side, std::function<int(int r, int c)> sample) {
    return {what + ", synthetic " + std::to_string(side) + " x " + std::to_string(side) + " tiles N55W004, N55W003",
            [side, sample](const fs::path& folder) {
                for (const char* tile : {"N55W004", "N55W003"}) PutLcvTile(folder, tile, side, sample);
            }};
}

inline bool IsLcvArchive(const fs::path& file) { return file.filename().string().ends_with(".lcv.zip"); }

// The *.lcv.zip tiles of `tiles`, copied.
inline BenchLandCover FromFolder(const fs::path& tiles) {
    std::string names;
    for (const auto& entry : fs::directory_iterator(tiles))
        if (IsLcvArchive(entry.path())) names += (names.empty() ? " " : ", ") + entry.path().filename().string();
    return {"the tiles of " + tiles.string() + ":" + (names.empty() ? std::string(" none") : names),
            [tiles](const fs::path& folder) {
                const fs::path target = folder / "GeoData" / "LCV";
                fs::create_directories(target);
                for (const auto& entry : fs::directory_iterator(tiles))
                    if (IsLcvArchive(entry.path())) fs::copy_file(entry.path(), target / entry.path().filename());
            }};
}

}  // namespace bench_land_cover

// With ORVENA_BENCH_LCV=FOLDER, the *.lcv.zip tiles of FOLDER (an empty folder:
// no land cover). Otherwise two kinds of synthetic tiles over the sample
// terrain, made in the working folder: classes 1 to 14 in squares of 40
// samples, and a class of 0 to 14 drawn at every sample.
inline std::vector<BenchLandCover> BenchLandCovers() {
    using namespace bench_land_cover;
    if (const char* folder = std::getenv("ORVENA_BENCH_LCV")) return {FromFolder(folder)};
    return {Synthetic("classes 1 to 14 in squares of 40 samples", 1201,
                      [](int r, int c) { return 1 + static_cast<int>(Mix(r / 40, c / 40) % 14); }),
            Synthetic("a class of 0 to 14 at every sample", 3601,
                      [](int r, int c) { return static_cast<int>(Mix(r, c) % 15); })};
}

// A scratch working folder (MakeWorkingFolder) with the land cover `cover`,
// made the working directory; prints which land cover is read from where.
inline std::filesystem::path EnterWorkingFolder(const BenchLandCover& cover) {
    const std::filesystem::path folder = MakeWorkingFolder();
    cover.Put(folder);
    std::printf("Land cover: %s; read from %s\n", cover.What.c_str(), (folder / "GeoData" / "LCV").c_str());
    std::filesystem::current_path(folder);
    return folder;
}
