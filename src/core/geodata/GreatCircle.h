#pragma once

#include <cstdint>
#include <vector>

#include "geodata/PathProfile.h"

// The great circle between two stations on a sphere of 6371 km, sampled in
// N equal steps of at most 50 m (points 0..N, point 0 at station 1).
struct GreatCircle {
    std::int32_t N = 0;
    double Length = 0;  // km
    double Az12 = 0;    // rad, in (-pi, pi]
    double Az21 = 0;    // rad, in (0, 2pi]
    std::vector<double> PtLat;  // rad
    std::vector<double> PtLon;  // rad, in [-pi, pi)
};

// Stations in decimal degrees. The path is computed from each end and the two
// are averaged point by point. Throws std::invalid_argument on a coordinate
// that is not a finite number.
GreatCircle GreatCirclePath(double lat1, double lon1, double lat2, double lon2);

// Length in km of the great circle between two stations in decimal degrees:
// 6371 km times the central angle from the spherical law of cosines, whose
// cosine is kept within -1..1. Non-finite coordinates give a non-finite length.
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2);

// A path azimuth (radians) as the pages show it: Az12 below 0 taken a full
// turn on, into 0..2 pi.
double PositiveAzimuth(double azimuth);

// Moves the path's length, azimuths and points into `path` (not its N, which
// the route keeps elsewhere).
void StorePathGeometry(GreatCircle&& circle, PathProfile& path);
