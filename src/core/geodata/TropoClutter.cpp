/*
 * Looks up a clutter height in a fixed table for each land-cover class along a troposcatter
 * profile, then fills the profile's per-point clutter from it.
 */
#include "geodata/TropoClutter.h"

#include <stdexcept>

namespace {
// Classes 1 to 14, m.
constexpr double kClutter[] = {15, 25, 15, 15, 15, 10, 5, 1, 1, 1, 1, 0, 10, 30};
}  // namespace

double TropoClutterOf(LandClass code) {
    if (code < lcEvergreenConifer || code > lcHighBuildings) return 0;
    // The offset from lcEvergreenConifer makes that class read the table's first entry.
    return kClutter[code - lcEvergreenConifer];
}

void FillTropoClutter(const std::vector<LandClass>& landCover, std::int32_t n, PathProfile& path) {
    const std::size_t points = static_cast<std::size_t>(n) + 1;
    if (n < 0 || landCover.size() < points) throw std::logic_error("Профиль подстилающей поверхности короче трассы");
    path.Clutter.resize(points);
    for (std::size_t i = 0; i < points; ++i) path.Clutter[i] = TropoClutterOf(landCover[i]);
}
