#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;
struct ObstacleTable;
struct PathProfile;
struct StationParams;

// What a link's clearance is measured over: the two stations' equipment and a
// path of N steps with its terrain and clutter (N + 1 values each). The
// radio-link page takes all of it from LinkIn and LinkPath; the route takes
// its own stations and terrain with the clutter it wrote into LinkPath.
struct LinkGeometry {
    const StationParams& St1;
    const StationParams& St2;
    std::int32_t N;
    double Length;  // km
    std::span<const double> Terrain, Vegetation, Buildings, WaterMark;
    double Ae;                       // km, median effective Earth radius
    const ObstacleTable* Obstacles;  // nullptr: none
};

// The first occurrence, counted from station 1, of the largest interior
// intrusion that rises above its predecessor: -10000 at point 0 when none does.
struct LargestIntrusion {
    double Value = -10000;
    double Index = 0;  // point index, held as a double
};

// The clearance picture of a path that both link variants draw and measure:
// terrain, vegetation and buildings with the user's obstacles, the Earth
// bulge, the line of sight and the first Fresnel zones at f1 and f2. All
// arrays hold one value per path point 0..N.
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
    LargestIntrusion Largest1, Largest2;         // of Intrusion1 and Intrusion2; a value that is not a number never qualifies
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

// LinkIn's stations over LinkPath with Refr.Ae and the user's obstacles.
// Throws std::logic_error when the path is not complete.
LinkGeometry RadioLinkGeometry(const AppState& state);

// The picture of a path. Throws std::logic_error when the path has no step or
// an array holds fewer than N + 1 values.
LinkClearance MeasureClearance(const LinkGeometry& geometry, const ClearanceRules& rules);

// The radio link's picture; also stores the largest intrusions with their
// points in LinkRes.Fresnel1, Fresnel2, FresnelIdx1, FresnelIdx2 (0 and 0 when
// the largest lies below 0).
LinkClearance BuildClearance(AppState& state, const ClearanceRules& rules);

// The line of a clutter layer over the ground (G_i + clutter_i): one line for
// each stretch of points with clutter, from the ground point before it to the
// ground point after it, the lines apart (kLineBreak between them); nothing
// where there is no clutter, so the terrain line shows there.
std::vector<ChartPoint> ClutterLines(const LinkClearance& clearance, std::span<const double> clutter);

// The chart's points for the picture, without a title: the vegetation and
// building series as ClutterLines.
LinkChart ClearanceChart(const LinkGeometry& geometry, const LinkClearance& clearance, const ClearanceRules& rules);
