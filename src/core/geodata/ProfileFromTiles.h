#pragma once

#include <vector>

#include "geodata/PathProfile.h"
#include "geodata/TileMosaic.h"

// terrain[i] = MosaicHeight at point i, for every element of `terrain`; the
// point arrays must hold at least as many points (std::logic_error otherwise).
void SampleTerrain(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                   std::vector<double>& terrain);
// landCover[i] = MosaicLandClass at point i, likewise.
void SampleLandCover(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                     std::vector<LandClass>& landCover);

// Tiles of `mosaic` that the height (land-cover) lookups at the first
// `points` points reach, or, with TileMark::Unsupplied, those the lookups
// needed but found missing.
TileFlags HeightTilesOf(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                        std::size_t points, TileMark mark);
TileFlags LandCoverTilesOf(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                           std::size_t points, TileMark mark);

// Terrain and land cover of a path from the tiles: sizes Terrain and LandCover
// to N + 1, loads the heights of the tiles the path points reach in the box
// that holds both stations (degrees) and every path point, samples them, then
// the land cover likewise, and names the tiles found missing. The mosaic is
// released on return.
void TracePathProfile(double lat1, double lon1, double lat2, double lon2, PathProfile& path);
