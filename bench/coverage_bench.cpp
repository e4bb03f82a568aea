// Coverage run of the maps page over a synthetic rolling terrain: time on one
// worker thread against one per core, and the peak memory of the process.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "AppState.h"
#include "pages/maps/Coverage.h"
#include "pages/maps/EffHeights.h"

namespace {

void RollingTerrain(AppState& state) {
    MapGrids& grid = state.MapGrid;
    grid.Zoom = grid.BuiltZoom = 1;
    for (int x = 0; x < MapGrids::Size; ++x) {
        for (int y = 0; y < MapGrids::Size; ++y) {
            const double h = 150 + 80 * std::sin(x * 0.031) * std::cos(y * 0.023) + 30 * std::sin((x + y) * 0.11);
            grid.Heights[x][y] = static_cast<std::int16_t>(std::nearbyint(h));
            grid.LandCover[x][y] = static_cast<LandClass>((x / 7 + y / 11) % 16);
        }
    }
    state.Refr.Ae = state.Refr.Ap = 8500;
    state.Refr.Cp = 1.0 / 8500;
    state.LinkIn.Polarization = std::string("V");
    state.LinkIn.St1 = {8, 30, 30, 1, 1, 35, 35, -80};
    state.LinkIn.St2 = {8, 30, 15, 1, 1, 35, 35, -80};
    EffHeightmatrix(state);
}

double Seconds(AppState& state, const CoverRun& run, unsigned threads) {
    const auto start = std::chrono::steady_clock::now();
    CoverMargins(state, run, threads, [](int) {});
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string PeakMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return line.substr(6);
    return " unknown";
}

}  // namespace

int main() {
    AppState state;
    RollingTerrain(state);
    CoverRun run = CoverRunOf(state.LinkIn, CoverDirection::Transmit);
    run.GammaGas = 0.01;
    run.GammaRain = 0.5;
    run.RainDist = 20;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const double one = Seconds(state, run, 1);
    const double all = Seconds(state, run, 0);
    std::printf("coverage 601 x 601 at %.0f GHz: 1 thread %.3f s, %u threads %.3f s, speed-up %.2f\n", run.Freq, one,
                cores, all, one / all);
    state.LinkIn.St1.Freq = 60;
    const CoverRun fresnel = CoverRunOf(state.LinkIn, CoverDirection::Transmit);
    std::printf("coverage 601 x 601 at %.0f GHz: 1 thread %.3f s, %u threads %.3f s\n", fresnel.Freq,
                Seconds(state, fresnel, 1), cores, Seconds(state, fresnel, 0));
    std::printf("peak memory:%s\n", PeakMemory().c_str());
}
