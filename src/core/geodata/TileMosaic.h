#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geodata/Tiles.h"
#include "models/LandClass.h"

// The joined grids of a box of tiles whose south-west corners run from
// (LatS, LonW) to (LatN, LonE), both ends included. The tiles are kept as read;
// Hgt(i, j) and Lc(i, j) resolve the mosaic's indexing on lookup: row 0 is the
// south edge, rows run northwards and columns eastwards, 1200 height and 3600
// land-cover samples per degree. Where neighbouring tiles share an edge row or
// column, the tile loaded later (north, then east) supplies it unless that
// tile is missing and a neighbour sharing the sample is present: then the
// latest present one does. A missing tile reads as height 0 and lcNoData.
struct TileMosaic {
    int LatS = 0, LatN = 0, LonW = 0, LonE = 0;
    double OriginLat = 0;  // rad, south edge
    double OriginLon = 0;  // rad, west edge
    std::int64_t HgtRows = 0, HgtCols = 0;
    std::int64_t LcRows = 0, LcCols = 0;
    // [(a - LatS) * tile columns + (b - LonW)], filled by the heights phase;
    // null for a tile that was not loaded.
    std::vector<std::shared_ptr<const HgtTile>> HgtTiles;
    std::vector<std::shared_ptr<const LcvTile>> LcvTiles;  // likewise, filled by the land-cover phase

    // Height in metres at mosaic row i, column j; throws std::out_of_range outside the grid.
    std::int16_t Hgt(std::int64_t i, std::int64_t j) const;
    // Land-cover class at mosaic row i, column j; throws std::out_of_range outside the grid.
    LandClass Lc(std::int64_t i, std::int64_t j) const;
};

// One flag per tile of a mosaic's box, indexed like HgtTiles.
using TileFlags = std::vector<bool>;
TileFlags NoTiles(const TileMosaic& mosaic);

// What a lookup marks: every tile that may supply one of its samples (before
// loading, so that the edge rule can choose among them), or, once loaded, the
// tiles of each sample that none of them supplies because all are missing.
enum class TileMark { Reached, Unsupplied };

// Marks the tiles of height sample (i, j), respectively land-cover sample
// (i, j); throws std::out_of_range outside the grid.
void MarkHgtSample(const TileMosaic& mosaic, std::int64_t i, std::int64_t j, TileFlags& flags, TileMark mark);
void MarkLcSample(const TileMosaic& mosaic, std::int64_t i, std::int64_t j, TileFlags& flags, TileMark mark);
// Marks the tiles of the samples MosaicHeight, respectively MosaicLandClass,
// uses at a point in radians (a sample of weight 0 is not used).
void MarkHeightLookup(const TileMosaic& mosaic, double phi, double lambda, TileFlags& flags, TileMark mark);
void MarkLandClassLookup(const TileMosaic& mosaic, double phi, double lambda, TileFlags& flags, TileMark mark);

// Names of the flagged tiles, south to north, west to east.
std::vector<std::string> FlaggedTileNames(const TileMosaic& mosaic, const TileFlags& flags);
// The same names for flagged tiles found missing, each refused one of `tiles`
// followed by why: "N55W004 (3601 × 3601 точек, нужен тайл SRTM3 1201 × 1201)".
std::vector<std::string> MissingTileNames(const TileMosaic& mosaic, const TileFlags& flags,
                                          const std::vector<std::shared_ptr<const HgtTile>>& tiles);
std::vector<std::string> MissingTileNames(const TileMosaic& mosaic, const TileFlags& flags,
                                          const std::vector<std::shared_ptr<const LcvTile>>& tiles);

// The largest box the loader accepts, in tiles: the whole sphere, pole to
// pole, and a full turn of longitude with the tiles on both sides of its seam
// (a path over a pole reaches meridians half a turn apart). Only the tiles the
// lookups reach are read.
constexpr std::int64_t kMaxMosaicTileRows = 181;
constexpr std::int64_t kMaxMosaicTileColumns = 362;

// Origin and sizes of the box, no tiles yet. Throws std::invalid_argument for
// an inverted box and std::length_error for one larger than the above, before
// anything is allocated.
TileMosaic MosaicForBox(int latS, int latN, int lonW, int lonE);

// Heights phase: loads the box's height tiles, south to north, west to east,
// through the shared tile store.
void LoadMosaicHeights(TileMosaic& mosaic);
// Land-cover phase: loads the box's land-cover tiles in the same order.
void LoadMosaicLandCover(TileMosaic& mosaic);

// The same phases for only the tiles marked in `wanted`. An unmarked tile is
// not read and reads as missing, so a caller marks every tile its lookups
// reach (TileMark::Reached).
void LoadMosaicHeights(TileMosaic& mosaic, const TileFlags& wanted);
void LoadMosaicLandCover(TileMosaic& mosaic, const TileFlags& wanted);

// Both phases for the box (integer degrees, latS <= latN, lonW <= lonE).
TileMosaic LoadTileMosaic(int latS, int latN, int lonW, int lonE);

// Bilinear height at 3 arc-seconds for a point in radians; beyond an edge it
// extrapolates from the two outermost rows or columns. NaN for a non-finite point.
// Here and in the other lookups a longitude counts on its turn nearest the
// box, so a box running on past 180 degrees takes points on either side.
double MosaicHeight(const TileMosaic& mosaic, double phi, double lambda);

// Class of the nearest 1 arc-second sample, indexes clamped to the grid;
// lcNoData for a non-finite point.
LandClass MosaicLandClass(const TileMosaic& mosaic, double phi, double lambda);
