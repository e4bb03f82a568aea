/*
 * Maps each land-cover class to the clutter height or water marker that the link calculations use,
 * and fills a path's three clutter arrays from its land cover one point at a time.
 */
#include "geodata/LinkClutter.h"

#include <stdexcept>

namespace {
// Applied in extended precision, the product rounded once to a double.
constexpr long double kWinterFactor = 0.8L;
constexpr double kWater = 0.01;
// Summer vegetation of classes 1 to 11, m.
constexpr double kVegetation[] = {15, 15, 15, 9, 10.5, 7, 0.5, 0.1, 0.1, 0.05, 0.05};
}  // namespace

LinkClutter LinkClutterOf(LandClass code, bool winter) {
    LinkClutter clutter;
    if (code == lcWater) {
        clutter.WaterMark = kWater;
    } else if (code == lcLowBuildings) {
        clutter.Buildings = 10;
    } else if (code == lcHighBuildings) {
        clutter.Buildings = 30;
    } else if (code >= lcEvergreenConifer && code <= lcCropland) {
        // The table starts at lcEvergreenConifer, so code - lcEvergreenConifer picks the entry.
        clutter.Vegetation = kVegetation[code - lcEvergreenConifer];
        // Only the classes from lcSeasonalConifer to lcSparseShrub are reduced in winter, for
        // example 9 m becomes 7.2 m.
        if (winter && code >= lcSeasonalConifer && code <= lcSparseShrub)
            clutter.Vegetation = static_cast<double>(clutter.Vegetation * kWinterFactor);
    }
    return clutter;
}

void FillLinkClutter(const std::vector<LandClass>& landCover, std::int32_t n, unsigned char season, PathProfile& path) {
    const std::size_t points = static_cast<std::size_t>(n) + 1;
    // Checked before anything is resized, so a short land cover leaves path untouched; a negative
    // n is rejected as well.
    if (n < 0 || landCover.size() < points) throw std::logic_error("Профиль подстилающей поверхности короче трассы");
    path.Vegetation.resize(points);
    path.Buildings.resize(points);
    path.WaterMark.resize(points);
    // Only season 1 counts as winter; every other value is treated as summer.
    const bool winter = season == 1;
    for (std::size_t i = 0; i < points; ++i) {
        const LinkClutter clutter = LinkClutterOf(landCover[i], winter);
        path.Vegetation[i] = clutter.Vegetation;
        path.Buildings[i] = clutter.Buildings;
        path.WaterMark[i] = clutter.WaterMark;
    }
}
