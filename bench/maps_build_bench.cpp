// Figures for building the maps page's grids ("Открыть") from real terrain
// tiles: wall time per build, tiles read, peak resident memory and what 1,000
// builds leave resident. Runs in a scratch working folder with the sample tiles.
#include <cstdio>
#include <filesystem>

#include "AppState.h"
#include "BenchFigures.h"
#include "BenchFolder.h"
#include "geodata/Tiles.h"
#include "pages/maps/CalculateMaps.h"

namespace {

namespace fs = std::filesystem;

AppState Station() {
    AppState state;
    state.LinkIn.Lat1 = 55.8;
    state.LinkIn.Lon1 = -3.3;
    return state;
}

void Measure(const char* size, int sizeIndex, int repeats) {
    AppState state = Station();
    const std::uint64_t loads = TileLoadCount(), reads = TileReadCount();
    const double spent = Milliseconds([&] {
        for (int i = 0; i < repeats; ++i) CalculateMaps(state, sizeIndex);
    });
    std::printf("  %-40s %8.1f ms per build   %llu tile loads per build, %llu inflated in all   peak so far %6.1f MB\n",
                size, spent / repeats, static_cast<unsigned long long>((TileLoadCount() - loads) / repeats),
                static_cast<unsigned long long>(TileReadCount() - reads), PeakMegabytes());
}

// 1,000 builds for stations wandering over both tiles, every size in turn:
// what the first hundred settle at against what the rest add.
void Growth() {
    AppState state = Station();
    double settled = 0;
    for (int k = 0; k < 1000; ++k) {
        state.LinkIn.Lat1 = 55.3 + 0.0007 * (k % 997);
        state.LinkIn.Lon1 = -3.9 + 0.0019 * (k % 991);
        CalculateMaps(state, k % 5);
        if (k == 99) settled = ResidentMegabytes();
    }
    std::printf("1,000 builds, new stations: resident %.1f MB after 100, %.1f MB after 1,000 (%+.1f MB)\n", settled,
                ResidentMegabytes(), ResidentMegabytes() - settled);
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
    Growth();
    fs::current_path(previous);
    fs::remove_all(folder);
    return 0;
}
