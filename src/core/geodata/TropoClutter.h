#pragma once

#include <cstdint>
#include <vector>

#include "geodata/PathProfile.h"
#include "models/LandClass.h"

// Height (m) that the troposcatter calculation raises a point of this class
// by: one figure for vegetation and buildings, the same all year; 0 for
// water, bare ground, no data and any unknown code.
double TropoClutterOf(LandClass code);

// path.Clutter sized n + 1 from landCover[0..n]. Throws std::logic_error when
// landCover is shorter or n is negative.
void FillTropoClutter(const std::vector<LandClass>& landCover, std::int32_t n, PathProfile& path);
