// Time per DeltaBullingtonLand call for profile lengths met on the maps page.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "models/DeltaBullington.h"

int main() {
    const EarthRadii radii{8500, 1.0 / 8500, 8500};
    double sink = 0;
    for (int n : {100, 1000, 4000}) {
        // The profile has n + 1 heights, one at each end of its n steps.
        std::vector<double> heights(n + 1);
        for (int i = 0; i <= n; ++i) heights[i] = 150 + 80 * std::sin(i * 0.013) + 30 * std::sin(i * 0.17);
        const double d = n * 0.05;
        // Calls shrink as profiles lengthen so each length processes about 2,000,000 samples in
        // all: n = 100 gives 20,000 calls, n = 4000 gives 500.
        const int calls = 2000000 / n;
        const auto start = std::chrono::steady_clock::now();
        // Summing each Loss into sink, printed at the end as the checksum, keeps the calls'
        // results used.
        for (int k = 0; k < calls; ++k) sink += DeltaBullingtonLand(radii, "H", d, 2, 20, 10, n, heights).Loss;
        const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
        std::printf("n = %5d: %9.2f us per call (%d calls)\n", n, spent.count() / calls, calls);
    }
    std::printf("checksum %.6f\n", sink);
}
