#pragma once

#include <array>
#include <string>

struct MapGrids;

// The ten height bands of the height map: from the lowest to the highest
// height of the grids (water included), each a tenth of the span wide.
struct HeightBands {
    int Min = 0, Max = 0;
    double Width = 0;
};

HeightBands ScanHeightBands(const MapGrids& grids);

// Band 0..9 of a height: the largest k with Min + k w <= h <= Min + (k + 1) w,
// so a height on an inner boundary goes to the upper band and a flat map is
// all band 9.
int HeightBandOf(const HeightBands& bands, double height);

// Legend texts of the lower boundaries of bands 0..9, whole metres.
std::array<std::string, 10> BandBoundaryTexts(const HeightBands& bands);
