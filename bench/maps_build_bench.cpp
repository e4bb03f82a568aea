// Figures for building the maps page's grids ("Открыть") from real terrain
// tiles: wall time per build, tiles read and peak resident memory. Runs in a
// scratch working folder whose GeoData/SRTM3 holds N55W004 and N55W003.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "AppState.h"
#include "geodata/Tiles.h"
#include "pages/maps/CalculateMaps.h"

namespace {

namespace fs = std::filesystem;

// Peak resident memory of the process in MB (VmHWM).
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
}

fs::path MakeWorkingFolder() {
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("orvena-maps-bench-" + std::to_string(rd()));
    const fs::path tiles = folder / "GeoData" / "SRTM3";
    fs::create_directories(tiles);
    for (const char* name : {"N55W004.hgt.zip", "N55W003.hgt.zip"})
        fs::copy_file(fs::path(ORVENA_SHARED_DATA) / "srtm" / name, tiles / name);
    return folder;
}

void Measure(const char* size, int sizeIndex, int repeats) {
    AppState state;
    state.LinkIn.Lat1 = 55.8;
    state.LinkIn.Lon1 = -3.3;
    const std::uint64_t loads = TileLoadCount(), reads = TileReadCount();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) CalculateMaps(state, sizeIndex);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    std::printf("  %-40s %8.1f ms per build   %llu tile loads per build, %llu inflated in all   peak so far %6.1f MB\n",
                size, spent.count() / repeats, static_cast<unsigned long long>((TileLoadCount() - loads) / repeats),
                static_cast<unsigned long long>(TileReadCount() - reads), PeakMegabytes());
}

}  // namespace

int main() {
    const fs::path previous = fs::current_path();
    const fs::path folder = MakeWorkingFolder();
    fs::current_path(folder);
    std::printf("Map grids around 55.80 N 3.30 W (peak memory measured from the start, 200 km first):\n");
    std::printf("  before any build: peak %6.1f MB\n", PeakMegabytes());
    Measure("200 km, first build (tiles inflated)", 0, 1);
    Measure("200 km (target <= 80 ms)", 0, 5);
    Measure("100 km", 1, 5);
    Measure("12.5 km", 4, 5);
    fs::current_path(previous);
    fs::remove_all(folder);
    return 0;
}
