#pragma once

#include <cstdint>
#include <vector>

#include "pages/maps/MapColours.h"

struct MapGrids;
struct HeightBands;

// The visible 600 x 600 pixels of a map, row by row from the north-west
// corner: pixel (x, y) at index y * 600 + x.
using MapPicture = std::vector<MapRgb>;

// Height map: water pixels in the water colour, the others by height band.
MapPicture HeightMapPicture(const MapGrids& grids, const HeightBands& bands);

// Land-cover map: each pixel in the colour of its class.
MapPicture LandCoverPicture(const MapGrids& grids);
