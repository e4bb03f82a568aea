#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/LandClass.h"

// A great-circle path in N equal steps (points 0..N) with its profile arrays.
// Each page uses the clutter arrays it needs.
struct PathProfile {
    std::int32_t N = 0;
    double Length = 0;  // km
    double Az12 = 0;    // rad, at station 1 towards station 2, in (-pi, pi]
    double Az21 = 0;    // rad, at station 2 towards station 1, in (0, 2pi]
    std::vector<double> PtLat;  // rad
    std::vector<double> PtLon;  // rad, in [-pi, pi)
    std::vector<double> Terrain;  // m above sea level
    std::vector<LandClass> LandCover;
    // Tiles whose archives were missing or refused where Terrain and LandCover
    // needed them (MissingTileNames).
    std::vector<std::string> MissingHgtTiles;
    std::vector<std::string> MissingLcvTiles;
    // Radio link and route clutter.
    std::vector<double> Vegetation;  // m above terrain
    std::vector<double> Buildings;   // m above terrain
    std::vector<double> WaterMark;   // 0.01 at water points, 0 elsewhere
    // Troposcatter clutter and effective profile.
    std::vector<double> Clutter;
    std::vector<double> EffProfile;
};
