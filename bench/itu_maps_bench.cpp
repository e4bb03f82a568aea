// Time of the ITU-R map reader and the rain rate: the first call (parsing the
// maps) and repeated calls afterwards, as the coverage and route pages make them.
// Maps from $ORVENA_ITU_DIR or ../shared/data/itu.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "models/ItuGridMap.h"
#include "models/RainAttenuation.h"

namespace {
double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}
}  // namespace

int main() {
    const char* env = std::getenv("ORVENA_ITU_DIR");
    const std::filesystem::path dir = (env && *env) ? env : std::filesystem::path(ORVENA_SHARED_DATA) / "itu";
    using Clock = std::chrono::steady_clock;

    auto start = Clock::now();
    double sum = RainRate(dir, 51.5, -0.1, 99.99);
    std::printf("first RainRate (parses three maps): %.0f us\n", Microseconds(Clock::now() - start));

    const int calls = 100000;
    start = Clock::now();
    for (int n = 0; n < calls; ++n) sum += RainRate(dir, 40 + n * 1e-4, -10 + n * 2e-4, 99.99);
    std::printf("RainRate, later calls: %.2f us per call (%d calls)\n", Microseconds(Clock::now() - start) / calls, calls);

    const std::string median = (dir / "DN_Median.txt").string();
    start = Clock::now();
    for (int n = 0; n < calls; ++n) sum += MapInterp(median, 1.5, -30 + n * 5e-4, n * 1e-3);
    std::printf("MapInterp, later calls: %.2f us per call\n", Microseconds(Clock::now() - start) / calls);
    std::printf("(checksum %.6g)\n", sum);
}
