// The tile loader on an archive of the fuzzer's bytes, as a height tile and as
// a land-cover tile.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzScratch.h"
#include "geodata/Tiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kLat = 55, kLon = -4;
    PutFuzzFile(HgtArchive(kLat, kLon), data, size);
    PutFuzzFile(LcvArchive(kLat, kLon), data, size);
    try {
        const HgtTile hgt = LoadHgtTile(kLat, kLon);
        if (hgt.Present()) (void)hgt.At(HgtTile::kSide - 1, HgtTile::kSide - 1);
    } catch (const std::runtime_error&) {
    }
    try {
        const LcvTile lcv = LoadLcvTile(kLat, kLon);
        (void)lcv.AtFine(3600, 3600);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
