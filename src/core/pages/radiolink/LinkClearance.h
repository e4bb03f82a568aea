#pragma once

#include <cstdint>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;
struct ObstacleTable;
struct PathProfile;

// The clearance picture of the radio-link path that both link variants draw
// and measure: terrain, vegetation and buildings with the user's obstacles,
// the Earth bulge, the line of sight and the first Fresnel zones at f1 and f2.
// All arrays hold one value per path point 0..N.
struct LinkClearance {
    std::int32_t N = 0;
    double Length = 0;                 // km
    std::vector<double> X;             // km from station 1
    std::vector<double> Terrain;       // m, with type-3 obstacles
    std::vector<double> Vegetation;    // m, with type-1 obstacles
    std::vector<double> Buildings;     // m, with type-2 obstacles
    std::vector<double> Bulge;         // m, with the median effective Earth radius
    std::vector<double> Ground;        // m, terrain plus bulge
    std::vector<double> Sight;         // m, straight line between the antenna tops
    std::vector<double> Zone1, Zone2;  // m, first Fresnel-zone radius at f1 and f2
    std::vector<double> Intrusion1, Intrusion2;  // obstacle top in the zone as a fraction of its diameter
};

// How the variants differ in the picture.
struct ClearanceRules {
    bool FloorZoneRadius;  // radius from max(x (d - x), 1e-9) instead of x (d - x) itself
    bool WaterOnGround;    // water drawn on the ground line rather than on the bulge curve
};

// True when the path has at least one step and every point and radio-link
// profile array holds exactly N + 1 values.
bool PathIsComplete(const PathProfile& path);

// Adds each non-empty obstacle row's height at the points whose distance i * step
// lies within its bounds (both inclusive), by its exact type.
void ApplyObstacles(const ObstacleTable& obstacles, double step, std::vector<double>& terrain,
                    std::vector<double>& vegetation, std::vector<double>& buildings);

// The picture of LinkPath for LinkIn's antennas and frequencies and Refr.Ae.
// Throws std::logic_error when the path is not complete. Also stores the largest intrusions with their points in LinkRes.Fresnel1,
// Fresnel2, FresnelIdx1, FresnelIdx2 (0 and 0 when nothing intrudes).
LinkClearance BuildClearance(AppState& state, const ClearanceRules& rules);

// Chart1's points and title for the picture.
LinkChart ClearanceChart(const AppState& state, const LinkClearance& clearance, const ClearanceRules& rules);
