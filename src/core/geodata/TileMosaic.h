#pragma once

#include <cstdint>
#include <vector>

#include "geodata/Tiles.h"
#include "models/LandClass.h"

// The joined grids of a box of tiles whose south-west corners run from
// (LatS, LonW) to (LatN, LonE), both ends included. The tiles are kept as read;
// Hgt(i, j) and Lc(i, j) resolve the mosaic's indexing on lookup: row 0 is the
// south edge, rows run northwards and columns eastwards, 1200 height and 3600
// land-cover samples per degree. Where neighbouring tiles share an edge row or
// column, the tile loaded later (north, then east) supplies it, a missing
// tile's zeros included.
struct TileMosaic {
    int LatS = 0, LatN = 0, LonW = 0, LonE = 0;
    double OriginLat = 0;  // rad, south edge
    double OriginLon = 0;  // rad, west edge
    std::int64_t HgtRows = 0, HgtCols = 0;
    std::int64_t LcRows = 0, LcCols = 0;
    std::vector<HgtTile> HgtTiles;  // [(a - LatS) * tile columns + (b - LonW)], filled by the heights phase
    std::vector<LcvTile> LcvTiles;  // likewise, filled by the land-cover phase

    // Height in metres at mosaic row i, column j; throws std::out_of_range outside the grid.
    std::int16_t Hgt(std::int64_t i, std::int64_t j) const;
    // Land-cover class at mosaic row i, column j; throws std::out_of_range outside the grid.
    LandClass Lc(std::int64_t i, std::int64_t j) const;
};

// The largest box the loader accepts, in tiles.
constexpr std::int64_t kMaxMosaicTiles = 1024;

// Origin and sizes of the box, no tiles yet. Throws std::invalid_argument for
// an inverted box and std::length_error for one of more than kMaxMosaicTiles
// tiles, before anything is allocated.
TileMosaic MosaicForBox(int latS, int latN, int lonW, int lonE);

// Heights phase: loads the box's height tiles, south to north, west to east.
void LoadMosaicHeights(TileMosaic& mosaic);
// Land-cover phase: loads the box's land-cover tiles in the same order.
void LoadMosaicLandCover(TileMosaic& mosaic);

// Both phases for the box (integer degrees, latS <= latN, lonW <= lonE).
TileMosaic LoadTileMosaic(int latS, int latN, int lonW, int lonE);

// Bilinear height at 3 arc-seconds for a point in radians; beyond an edge it
// extrapolates from the two outermost rows or columns. NaN for a non-finite point.
double MosaicHeight(const TileMosaic& mosaic, double phi, double lambda);

// Class of the nearest 1 arc-second sample, indexes clamped to the grid;
// lcNoData for a non-finite point.
LandClass MosaicLandClass(const TileMosaic& mosaic, double phi, double lambda);
