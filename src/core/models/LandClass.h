#pragma once

#include <cstdint>

// Land-cover class of a point or map cell; the numbering is fixed.
enum LandClass : std::uint8_t {
    lcWater = 0,
    lcEvergreenConifer = 1,
    lcEvergreenBroadleaf = 2,
    lcSeasonalConifer = 3,
    lcSeasonalBroadleaf = 4,
    lcMixedForest = 5,
    lcPlantation = 6,
    lcForestSteppe = 7,
    lcDenseShrub = 8,
    lcSparseShrub = 9,
    lcSteppe = 10,
    lcCropland = 11,
    lcBareGround = 12,
    lcLowBuildings = 13,
    lcHighBuildings = 14,
    lcNoData = 15,
};
