// Figures for building a radio-link profile from real terrain tiles: time per
// call and peak resident memory. Runs in a scratch working folder whose
// GeoData/SRTM3 holds the sample tiles.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "AppState.h"
#include "BenchFigures.h"
#include "BenchFolder.h"
#include "geodata/Tiles.h"
#include "models/DeltaBullington.h"
#include "pages/radiolink/GeoParam.h"
#include "pages/radiolink/TraceClassification.h"
#include "pages/radiolink/TraceCoord.h"
#include "pages/radiolink/TraceProfile.h"

namespace {

namespace fs = std::filesystem;

// One path to measure: a label for the printout and the two stations' latitude and longitude in
// degrees, west and south negative.
struct Link {
    const char* Area;
    double Lat1, Lon1, Lat2, Lon2;
};

// Mean wall time of one call in milliseconds.
double MillisecondsPerCall(int repeats, const std::function<void()>& call) {
    // The clock is read once around all the repeats, so the total is divided rather than each call
    // timed; 10 calls taking 45 ms in all give 4.5 ms. `repeats` must be above zero, since the
    // total is divided by it.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) call();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / repeats;
}

void Report(const char* what, double ms, double peakMb) {
    std::printf("  %-28s %9.3f ms per call   peak %6.1f MB\n", what, ms, peakMb);
}

// Each of the three timed steps is preceded by ResetPeak, so the peak it reports belongs to that
// step and not to the one before.
void Measure(const Link& link) {
    AppState state;
    state.LinkIn.Lat1 = link.Lat1;
    state.LinkIn.Lon1 = link.Lon1;
    state.LinkIn.Lat2 = link.Lat2;
    state.LinkIn.Lon2 = link.Lon2;
    // Run once untimed so that the path's Length and N exist for the line printed next.
    TraceCoord(state);
    std::printf("%s: (%.2f, %.2f) - (%.2f, %.2f), %.1f km, N = %d\n", link.Area, link.Lat1, link.Lon1, link.Lat2,
                link.Lon2, state.LinkPath.Length, state.LinkPath.N);

    ResetPeak();
    Report("TraceCoord", MillisecondsPerCall(50, [&] { TraceCoord(state); }), PeakMegabytes());
    ResetPeak();
    // The load counter is read before and after the ten calls; the difference is divided in
    // integers, so 25 loads over 10 calls print as 2.
    const std::uint64_t loads = TileLoadCount();
    const double ms = MillisecondsPerCall(10, [&] { TraceProfile(state); });
    Report("TraceProfile (tiles read)", ms, PeakMegabytes());
    std::printf("  %llu tile loads per call\n", static_cast<unsigned long long>((TileLoadCount() - loads) / 10));

    // Diffraction over that profile, as the radio-link calculation calls it.
    state.LinkIn.PTime = 99.9;
    // QTime is the complement of PTime in percent: 100 - 99.9 = 0.1.
    state.LinkIn.QTime = 100 - state.LinkIn.PTime;
    // The midpoint is the plain mean of the coordinates; for the first link (55.10 + 55.90) / 2 =
    // 55.50 and (-3.95 + -3.00) / 2 = -3.475.
    state.Refr.MidLat = (link.Lat1 + link.Lat2) / 2;
    state.Refr.MidLon = (link.Lon1 + link.Lon2) / 2;
    // GeoParam is given Refr before DeltaBullington below reads its Ae, Cp and Ap.
    GeoParam(state.Refr, state.LinkIn.PTime, state.LinkIn.QTime, fs::path(ORVENA_SHARED_DATA) / "itu");
    // Run before references to Terrain and WaterMark are taken, so the timed calls use the profile
    // as classified.
    TraceClassification(state);
    const std::vector<double>& heights = state.LinkPath.Terrain;
    const std::vector<double>& markers = state.LinkPath.WaterMark;
    double loss = 0;
    ResetPeak();
    // `loss` is captured by reference and overwritten by each call, so the figure printed is the
    // last call's.
    const double dbMs = MillisecondsPerCall(20, [&] {
        loss = DeltaBullington({state.Refr.Ae, state.Refr.Cp, state.Refr.Ap}, state.LinkIn.Polarization,
                               state.LinkPath.Length, 2.0, 20, 20, state.LinkPath.N, heights, markers)
                   .Loss;
    });
    Report("DeltaBullington (2 GHz)", dbMs, PeakMegabytes());
    std::printf("  loss %.2f dB\n", loss);
}

}  // namespace

int main() {
    const fs::path previous = fs::current_path();
    // The working folder is changed to the scratch folder because the tiles are found under the
    // relative GeoData/SRTM3.
    const fs::path folder = MakeWorkingFolder();
    fs::current_path(folder);
    const Link links[] = {
        {"Southern Uplands, N55W004/N55W003 (2 x 2 box)", 55.10, -3.95, 55.90, -3.00},
        {"Catalonia to the Pyrenees, N41E001/N42E001 (2 x 2 box)", 41.30, 1.05, 42.00, 1.95},
        {"Across the -3 meridian, N55W004 | N55W003 (2 x 3 box)", 55.45, -3.80, 55.55, -2.20},
    };
    for (const Link& link : links) Measure(link);
    // The previous working folder is restored first, so the scratch folder is not the current one
    // when it is removed.
    fs::current_path(previous);
    fs::remove_all(folder);
    return 0;
}
