#include "geodata/TileBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

// Far beyond any coordinate on the Earth, well inside int.
constexpr double kMaxDegrees = 1e6;
// Points that rounding puts this close outside the box count as inside.
constexpr double kSlack = 1e-9;  // degrees

void RequireCoordinate(double degrees) {
    if (!std::isfinite(degrees) || std::fabs(degrees) > kMaxDegrees)
        throw std::invalid_argument("Координата вне допустимого диапазона: " + std::to_string(degrees));
}

int WholeDegree(double degrees) {
    RequireCoordinate(degrees);
    return static_cast<int>(degrees);
}

double ToDegrees(double radians) { return radians * 180 / std::numbers::pi; }

// Smallest and largest of the values, in degrees.
std::pair<double, double> DegreeRange(const std::vector<double>& radians) {
    const auto [lo, hi] = std::minmax_element(radians.begin(), radians.end());
    return {ToDegrees(*lo), ToDegrees(*hi)};
}

// Widens [lo, hi] (tile corners; tile hi spans hi..hi+1) to hold min..max.
void Widen(int& lo, int& hi, double min, double max) {
    if (min < lo - kSlack) lo = WholeDegree(std::floor(min));
    if (max > hi + 1 + kSlack) hi = WholeDegree(std::floor(max));
}

}  // namespace

TileBox StationTileBox(double lat1, double lon1, double lat2, double lon2) {
    for (double v : {lat1, lon1, lat2, lon2}) RequireCoordinate(v);
    return {WholeDegree(std::floor(std::min(lat1, lat2))), WholeDegree(std::ceil(std::max(lat1, lat2))),
            WholeDegree(std::floor(std::min(lon1, lon2))), WholeDegree(std::ceil(std::max(lon1, lon2)))};
}

void ExtendToPath(TileBox& box, const std::vector<double>& ptLat, const std::vector<double>& ptLon) {
    if (ptLat.empty() || ptLon.empty()) return;
    const auto [latMin, latMax] = DegreeRange(ptLat);
    const auto [lonMin, lonMax] = DegreeRange(ptLon);
    Widen(box.LatS, box.LatN, latMin, latMax);
    Widen(box.LonW, box.LonE, lonMin, lonMax);
}
