#pragma once

#include <cstddef>
#include <memory>

#include "geodata/Tiles.h"

// Tiles inflated once and then shared by every mosaic of the run. An entry is
// keyed by the archive's absolute path and is used only while the archive
// keeps its size, modification time and file identity, so the tile is the same
// as one read again. The least recently used tiles are dropped once the tiles
// held exceed kTileStoreBytes (about 69 height tiles of 2.9 MB each); a mosaic
// keeps the tiles it took for as long as it lives. Each call counts one tile
// load. A missing archive gives an empty tile and is looked for again on every
// call. Safe to call from several threads; errors as ReadHgtTile and
// ReadLcvTile (nothing is kept for a faulty archive).
std::shared_ptr<const HgtTile> SharedHgtTile(int a, int b);
std::shared_ptr<const LcvTile> SharedLcvTile(int a, int b);

inline constexpr std::size_t kTileStoreBytes = 200'000'000;

// Bytes of the tiles held now.
std::size_t TileStoreBytes();
