// Coverage run of the maps page over a synthetic rolling terrain, below and
// above 50 GHz: time on one worker thread against one per core, the speed-up,
// a hash of the margin grid (the same for both counts and from one build to the
// next unless the results change), the peak memory of the process and what
// 1,000 runs leave resident.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <thread>

#include "AppState.h"
#include "BenchFigures.h"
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

// FNV-1a over the bytes of the margin grid, column by column.
std::uint64_t MarginHash(const MapGrids& grid) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto& column : grid.Margin) {
        const auto* byte = reinterpret_cast<const unsigned char*>(column.data());
        for (std::size_t i = 0; i < sizeof(column); ++i) hash = (hash ^ byte[i]) * 1099511628211ull;
    }
    return hash;
}

struct Timed {
    double Seconds;
    std::uint64_t Hash;
};

Timed Run(AppState& state, const CoverRun& run, unsigned threads) {
    const auto start = std::chrono::steady_clock::now();
    CoverMargins(state, run, threads, [](int) {});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, MarginHash(state.MapGrid)};
}

void Measure(AppState& state, const CoverRun& run, unsigned cores, double target) {
    ResetPeak();
    const Timed one = Run(state, run, 1);
    const Timed all = Run(state, run, 0);
    std::printf("coverage 601 x 601 at %.0f GHz: 1 thread %.3f s, %u threads %.3f s (target <= %.2f s), "
                "speed-up %.2f, margins %016llx%s, peak %.1f MB\n",
                run.Freq, one.Seconds, cores, all.Seconds, target, one.Seconds / all.Seconds,
                static_cast<unsigned long long>(all.Hash), one.Hash == all.Hash ? "" : " (DIFFERS ON 1 THREAD)",
                PeakMegabytes());
}

// 1,000 runs on all threads: what the first hundred settle at against what the rest add.
void Growth(AppState& state, const CoverRun& run) {
    double settled = 0;
    const double ms = Milliseconds([&] {
        for (int k = 0; k < 1000; ++k) {
            CoverMargins(state, run, 0, [](int) {});
            if (k == 99) settled = ResidentMegabytes();
        }
    }) / 1000;
    std::printf("1,000 runs at %.0f GHz: %.1f ms each; resident %.1f MB after 100, %.1f MB after 1,000 (%+.1f MB)\n",
                run.Freq, ms, settled, ResidentMegabytes(), ResidentMegabytes() - settled);
}

}  // namespace

int main() {
    AppState state;
    RollingTerrain(state);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    CoverRun run = CoverRunOf(state.LinkIn, CoverDirection::Transmit);
    run.GammaGas = 0.01;
    run.GammaRain = 0.5;
    run.RainDist = 20;
    Measure(state, run, cores, 0.9);
    state.LinkIn.St1.Freq = 60;
    const CoverRun above = CoverRunOf(state.LinkIn, CoverDirection::Transmit);
    Measure(state, above, cores, 0.22);
    Growth(state, above);
}
