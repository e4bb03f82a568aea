/*
 * Builds a path's terrain and land-cover profiles from one-degree tiles and reads only the tiles
 * that the path points need. TracePathProfile fixes the tile box and creates an empty mosaic for
 * it. It then runs two like phases: mark the tiles each point's lookup reaches, load just those,
 * sample every point, and mark again to collect the tiles that left samples unsupplied.
 */
#include "geodata/ProfileFromTiles.h"

#include <algorithm>
#include <stdexcept>

#include "geodata/TileBox.h"

namespace {
template <typename T, typename Lookup>
void Sample(const std::vector<double>& ptLat, const std::vector<double>& ptLon, std::vector<T>& out, Lookup lookup) {
    // Points beyond out.size() are ignored. Only a shortfall is an error, and it is found before
    // anything is written.
    if (ptLat.size() < out.size() || ptLon.size() < out.size())
        throw std::logic_error("Точек трассы меньше, чем отсчётов профиля");
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = lookup(ptLat[i], ptLon[i]);
}

template <typename MarkLookup>
TileFlags TilesOf(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                  std::size_t points, TileMark mark, MarkLookup markLookup) {
    TileFlags flags = NoTiles(mosaic);
    // Unlike Sample, a short point array limits the marking instead of throwing.
    points = std::min({points, ptLat.size(), ptLon.size()});
    for (std::size_t i = 0; i < points; ++i) markLookup(mosaic, ptLat[i], ptLon[i], flags, mark);
    return flags;
}
}  // namespace

TileFlags HeightTilesOf(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                        std::size_t points, TileMark mark) {
    return TilesOf(mosaic, ptLat, ptLon, points, mark, MarkHeightLookup);
}

TileFlags LandCoverTilesOf(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                           std::size_t points, TileMark mark) {
    return TilesOf(mosaic, ptLat, ptLon, points, mark, MarkLandClassLookup);
}

void SampleTerrain(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                   std::vector<double>& terrain) {
    Sample(ptLat, ptLon, terrain, [&](double phi, double lambda) { return MosaicHeight(mosaic, phi, lambda); });
}

void SampleLandCover(const TileMosaic& mosaic, const std::vector<double>& ptLat, const std::vector<double>& ptLon,
                     std::vector<LandClass>& landCover) {
    Sample(ptLat, ptLon, landCover, [&](double phi, double lambda) { return MosaicLandClass(mosaic, phi, lambda); });
}

void TracePathProfile(double lat1, double lon1, double lat2, double lon2, PathProfile& path) {
    TileBox box = StationTileBox(lat1, lon1, lat2, lon2);
    ExtendToPath(box, path.PtLat, path.PtLon);
    // The profiles hold N + 1 samples, and the marking looks at only that many points even when
    // the arrays are longer.
    const std::size_t points = static_cast<std::size_t>(path.N) + 1;
    path.Terrain.resize(points);
    path.LandCover.resize(points);
    TileMosaic mosaic = MosaicForBox(box.LatS, box.LatN, box.LonW, box.LonE);
    // Marking with Reached must come before loading, because it decides which tiles are read at
    // all. An unmarked tile stays null and would read as height 0.
    LoadMosaicHeights(mosaic, HeightTilesOf(mosaic, path.PtLat, path.PtLon, points, TileMark::Reached));
    SampleTerrain(mosaic, path.PtLat, path.PtLon, path.Terrain);
    // Unsupplied is marked only after loading, since before it every tile is null and each sample
    // would count as unsupplied.
    path.MissingHgtTiles =
        MissingTileNames(mosaic, HeightTilesOf(mosaic, path.PtLat, path.PtLon, points, TileMark::Unsupplied), mosaic.HgtTiles);
    LoadMosaicLandCover(mosaic, LandCoverTilesOf(mosaic, path.PtLat, path.PtLon, points, TileMark::Reached));
    SampleLandCover(mosaic, path.PtLat, path.PtLon, path.LandCover);
    path.MissingLcvTiles =
        MissingTileNames(mosaic, LandCoverTilesOf(mosaic, path.PtLat, path.PtLon, points, TileMark::Unsupplied), mosaic.LcvTiles);
}
