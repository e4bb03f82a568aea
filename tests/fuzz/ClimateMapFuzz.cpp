// The climate-zone map reader on a "TropoClim.txt" of the fuzzer's bytes, asked
// for the zones of a few points across the map.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "FuzzScratch.h"
#include "models/ClimateZoneMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PutFuzzFile("TropoClim.txt", data, size);
    struct Point { double lat, lon; };
    constexpr Point kPoints[] = {{90, -180}, {89.75, 179.9}, {55.6, -2.6}, {0, 0}, {-90, 180}, {-89.9, 359.9}};
    try {
        for (const Point& p : kPoints) (void)ClimateZone("TropoClim.txt", p.lat, p.lon);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
