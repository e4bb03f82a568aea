#pragma once

#include <vector>

// A box of one-degree tiles by their south-west corners, both ends included.
struct TileBox {
    int LatS = 0, LatN = 0, LonW = 0, LonE = 0;
};

// Box of two stations (degrees): floor of the southern and western
// coordinates, ceiling of the northern and eastern ones. Throws
// std::invalid_argument for a coordinate that is not a finite number.
TileBox StationTileBox(double lat1, double lon1, double lat2, double lon2);

// Widens the box to hold every path point (radians). A great circle bulges
// poleward of its stations, in the southern hemisphere out of the stations'
// box; inside the box nothing changes.
void ExtendToPath(TileBox& box, const std::vector<double>& ptLat, const std::vector<double>& ptLon);
