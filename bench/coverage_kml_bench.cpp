// Export of a finely patterned coverage as KML: every other map row covered,
// so each column gives 300 one-cell runs (about 180,000 segments). Prints the
// time to build the document and to write it, its size and the peak memory.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "AppState.h"
#include "BenchFigures.h"
#include "files/CoverageKml.h"
#include "files/WholeFile.h"

namespace {

// Cell positions as the maps page builds them around 54.8572 N 37.03161 E at 100 km a side.
void PatternedCoverage(AppState& state) {
    MapGrids& g = state.MapGrid;
    g.Zoom = g.BuiltZoom = 1;
    const double step = 30 / (6371 * std::numbers::pi);
    for (int y = 0; y < MapGrids::Size; ++y) {
        g.RowLat[y] = (300 - y) * step + 54.8572;
        const double lonStep = step / std::cos(g.RowLat[y] * std::numbers::pi / 180);
        for (int x = 0; x < MapGrids::Size; ++x) {
            g.CellLon[y][x] = (x - 300) * lonStep + 37.03161;
            g.Margin[x][y] = y % 2 == 1 ? 3.5 : -2;
            g.LandCover[x][y] = LandClass::lcCropland;
        }
    }
    g.MarginValid = true;
    state.LinkIn.Name1 = "Станция & 1";
    state.LinkIn.Name2 = "Станция 2";
    state.LinkIn.Lat1 = 54.8572;
    state.LinkIn.Lon1 = 37.03161;
    state.LinkIn.Lat2 = 55.1002;
    state.LinkIn.Lon2 = 35.930487;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    static AppState state;
    PatternedCoverage(state);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "coverage_kml_bench.kml";
    constexpr int kRuns = 5;
    double build = 1e9, write = 1e9;
    std::string text;
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        text = CoverageKmlText(state, CoverageKmlKind::Full);
        build = std::min(build, SecondsSince(start));
        start = std::chrono::steady_clock::now();
        WriteWholeFile(file, text);
        write = std::min(write, SecondsSince(start));
    }
    std::size_t segments = 0;
    for (std::size_t at = 0; (at = text.find("#LS0<", at)) != std::string::npos; ++at) ++segments;
    std::filesystem::remove(file);
    std::printf("coverage KML export: %zu segments, %.1f MB\n", segments, text.size() / 1e6);
    std::printf("  document built in %.0f ms, written in %.0f ms (best of %d)\n", build * 1e3, write * 1e3, kRuns);
    std::printf("  peak memory %.0f MB\n", PeakMegabytes());
}
