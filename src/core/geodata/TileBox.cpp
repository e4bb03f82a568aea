#include "geodata/TileBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "geodata/Longitude.h"

namespace {

// Far beyond any coordinate on the Earth, well inside int.
constexpr double kMaxDegrees = 1e6;
// Points that rounding puts this close outside the box count as inside.
constexpr double kSlack = 1e-9;  // degrees

void RequireCoordinate(double degrees) {
    if (!std::isfinite(degrees) || std::fabs(degrees) > kMaxDegrees)
        throw std::invalid_argument("Координата вне допустимого диапазона: " + std::to_string(degrees));
}

double ToDegrees(double radians) { return radians * 180 / std::numbers::pi; }

// Smallest and largest of the values, in degrees.
std::pair<double, double> DegreeRange(const std::vector<double>& radians) {
    const auto [lo, hi] = std::minmax_element(radians.begin(), radians.end());
    return {ToDegrees(*lo), ToDegrees(*hi)};
}

// Smallest and largest of the longitudes, in degrees, each taken on the
// meridian's turn nearest the middle of [lonW, lonE + 1].
std::pair<double, double> LongitudeRange(const std::vector<double>& radians, int lonW, int lonE) {
    const double middle = (static_cast<double>(lonW) + lonE + 1) * 0.5;
    double lo = NearDegrees(ToDegrees(radians.front()), middle), hi = lo;
    for (double lambda : radians) {
        const double lon = NearDegrees(ToDegrees(lambda), middle);
        lo = std::min(lo, lon);
        hi = std::max(hi, lon);
    }
    return {lo, hi};
}

// Widens [lo, hi] (tile corners; tile hi spans hi..hi+1) to hold min..max.
void Widen(int& lo, int& hi, double min, double max) {
    if (min < lo - kSlack) lo = WholeDegree(std::floor(min));
    if (max > hi + 1 + kSlack) hi = WholeDegree(std::floor(max));
}

}  // namespace

int WholeDegree(double degrees) {
    RequireCoordinate(degrees);
    return static_cast<int>(degrees);
}

TileBox StationTileBox(double lat1, double lon1, double lat2, double lon2) {
    for (double v : {lat1, lon1, lat2, lon2}) RequireCoordinate(v);
    // Across 180 degrees the box runs on past it: station 2 is taken on the turn nearest station 1.
    const double near2 = NearDegrees(lon2, lon1);
    return {WholeDegree(std::floor(std::min(lat1, lat2))), WholeDegree(std::ceil(std::max(lat1, lat2))),
            WholeDegree(std::floor(std::min(lon1, near2))), WholeDegree(std::ceil(std::max(lon1, near2)))};
}

void ExtendToPath(TileBox& box, const std::vector<double>& ptLat, const std::vector<double>& ptLon) {
    if (ptLat.empty() || ptLon.empty()) return;
    const auto [latMin, latMax] = DegreeRange(ptLat);
    const auto [lonMin, lonMax] = LongitudeRange(ptLon, box.LonW, box.LonE);
    Widen(box.LatS, box.LatN, latMin, latMax);
    Widen(box.LonW, box.LonE, lonMin, lonMax);
}
