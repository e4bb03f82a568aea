#pragma once

#include <cstdint>
#include <vector>

#include "geodata/PathProfile.h"
#include "models/LandClass.h"

// What stands on a point of the radio-link, route and map calculations, by
// land-cover class. At most one of the three is non-zero.
struct LinkClutter {
    double Vegetation = 0;  // m
    double Buildings = 0;   // m
    double WaterMark = 0;   // 0.01 at water, the marker the diffraction calculation tests for
};

// Clutter of one class; in winter the seasonal classes 3 to 9 keep 0.8 of their vegetation.
LinkClutter LinkClutterOf(LandClass code, bool winter);

// Vegetation, Buildings and WaterMark of `path`, sized n + 1, from landCover[0..n];
// winter when `season` is 1 exactly. Throws std::logic_error when landCover is shorter.
void FillLinkClutter(const std::vector<LandClass>& landCover, std::int32_t n, unsigned char season, PathProfile& path);
