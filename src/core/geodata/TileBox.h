#pragma once

#include <vector>

// A box of one-degree tiles by their south-west corners, both ends included.
struct TileBox {
    int LatS = 0, LatN = 0, LonW = 0, LonE = 0;
};

// A tile corner in whole degrees from a value already rounded to one (floor
// or ceiling). Throws std::invalid_argument for a value that is not finite or
// lies far beyond any coordinate on the Earth.
int WholeDegree(double degrees);

// Box of two stations (degrees): floor of the southern and western
// coordinates, ceiling of the northern and eastern ones, station 2's longitude
// taken within 180 degrees of station 1's (a box across 180 degrees has a
// corner beyond it, such as 181). Throws
// std::invalid_argument for a coordinate that is not a finite number.
TileBox StationTileBox(double lat1, double lon1, double lat2, double lon2);

// Widens the box to hold every path point (radians), each longitude taken on
// its turn nearest the box. A great circle bulges
// poleward of its stations, in the southern hemisphere out of the stations'
// box; inside the box nothing changes.
void ExtendToPath(TileBox& box, const std::vector<double>& ptLat, const std::vector<double>& ptLon);
