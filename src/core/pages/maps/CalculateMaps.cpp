#include "pages/maps/CalculateMaps.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppState.h"
#include "geodata/Longitude.h"
#include "geodata/TileBox.h"
#include "geodata/TileMosaic.h"
#include "pages/maps/MapSize.h"

namespace {

constexpr int kSide = MapGrids::Size;
constexpr int kCentre = 300;
constexpr double kHgtPerDegree = 1200;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Pixel positions and the mosaic samples they take, before anything is stored.
struct MapGeometry {
    std::array<double, kSide> RowLat{};
    std::array<double, kSide> LonStep{};
    MapGrids::Grid<double> CellLon = MapGrids::Grid<double>(kSide);  // [y][x]
    std::array<std::int64_t, kSide> Row{};                           // mosaic row of grid row y
    std::vector<std::array<std::int64_t, kSide>> Col = std::vector<std::array<std::int64_t, kSide>>(kSide);  // [y][x]
};

// The box of tiles for the map: one row and one column of tiles more than the
// map needs; the western bound uses the cosine of the southern tile row, the
// eastern bound that of the northern one.
TileBox MapTileBox(double lat1, double lon1, double step) {
    TileBox box;
    box.LatS = WholeDegree(std::floor(lat1 - 300 * step));
    box.LatN = WholeDegree(std::ceil(lat1 + 300 * step));
    box.LonW = WholeDegree(std::floor(lon1 - 300 * step / std::cos(Radians(box.LatS))));
    box.LonE = WholeDegree(std::ceil(lon1 + 300 * step / std::cos(Radians(box.LatN))));
    return box;
}

// Nearest mosaic line (halves to even) to a position in samples, kept inside
// 0..lines-1. Inside the accepted station latitudes only the west clamp ever
// applies; the rest keeps positions near the poles (or not a number) inside.
std::int64_t MosaicLine(double position, std::int64_t lines) {
    if (!(position > 0)) return 0;
    const double nearest = std::nearbyint(position);
    const double last = static_cast<double>(lines - 1);
    return nearest >= last ? lines - 1 : static_cast<std::int64_t>(nearest);
}

MapGeometry PixelGeometry(double lat1, double lon1, double step, const TileMosaic& mosaic) {
    MapGeometry g;
    for (int y = 0; y < kSide; ++y) {
        g.RowLat[y] = (kCentre - y) * step + lat1;
        g.Row[y] = MosaicLine((g.RowLat[y] - mosaic.LatS) * kHgtPerDegree, mosaic.HgtRows);
        g.LonStep[y] = step / std::cos(Radians(g.RowLat[y]));
        for (int x = 0; x < kSide; ++x) {
            // A map across 180 degrees runs on past it in the mosaic; its cells keep -180..180.
            const double lon = (x - kCentre) * g.LonStep[y] + lon1;
            g.CellLon[y][x] = WrappedDegrees(lon);
            g.Col[y][x] = MosaicLine((lon - mosaic.LonW) * kHgtPerDegree, mosaic.HgtCols);
        }
    }
    return g;
}

// One flag per tile of the box: whether some pixel's sample may come from
// it (a shared edge sample from each tile sharing it), or, with
// TileMark::Unsupplied, whether some pixel needed it but found it missing.
template <typename MarkSample>
TileFlags TilesOfPixels(const TileMosaic& mosaic, const MapGeometry& g, TileMark mark, MarkSample markSample) {
    TileFlags flags = NoTiles(mosaic);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) markSample(g.Row[y], g.Col[y][x], flags, mark);
    return flags;
}

// Names of the tiles the pixels needed but found missing (MissingTileNames):
// every reached one that is missing, unless a present tile sharing its edge
// could stand in.
template <typename Tile, typename MarkSample>
std::vector<std::string> MissingOfPixels(const TileMosaic& mosaic, const MapGeometry& g, const TileFlags& reached,
                                         const std::vector<std::shared_ptr<const Tile>>& tiles, MarkSample markSample) {
    bool anyMissing = false, anyPresent = false;
    for (std::size_t k = 0; k < reached.size(); ++k)
        if (reached[k]) (tiles[k]->Present() ? anyPresent : anyMissing) = true;
    if (!anyMissing) return {};
    return MissingTileNames(mosaic, anyPresent ? TilesOfPixels(mosaic, g, TileMark::Unsupplied, markSample) : reached, tiles);
}

}  // namespace

void CalculateMaps(AppState& state, int sizeIndex) {
    MapGrids& grids = state.MapGrid;
    const double lat1 = state.LinkIn.Lat1, lon1 = state.LinkIn.Lon1;
    if (!std::isfinite(lat1) || !std::isfinite(lon1)) throw std::invalid_argument("Координаты станции 1 не заданы числами");
    grids.Built = false;  // until the last grid is done
    grids.Zoom = MapZoomOfIndex(sizeIndex);
    grids.Step = MapStepOfZoom(grids.Zoom);
    grids.CentreLat = lat1;
    grids.CentreLon = lon1;

    const TileBox box = MapTileBox(lat1, lon1, grids.Step);
    TileMosaic mosaic = MosaicForBox(box.LatS, box.LatN, box.LonW, box.LonE);
    const MapGeometry g = PixelGeometry(lat1, lon1, grids.Step, mosaic);

    const auto markHgt = [&](std::int64_t r, std::int64_t c, TileFlags& flags, TileMark mark) {
        MarkHgtSample(mosaic, r, c, flags, mark);
    };
    const auto markLc = [&](std::int64_t r, std::int64_t c, TileFlags& flags, TileMark mark) {
        MarkLcSample(mosaic, 3 * r, 3 * c, flags, mark);
    };
    const TileFlags hgtReached = TilesOfPixels(mosaic, g, TileMark::Reached, markHgt);
    LoadMosaicHeights(mosaic, hgtReached);
    grids.MarginValid = false;  // the margins were those of the cells before
    grids.RowLat = g.RowLat;
    grids.LonStep = g.LonStep;
    grids.CellLon = g.CellLon;
    grids.BuiltZoom = grids.Zoom;
    grids.BuiltStep = grids.Step;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) grids.Heights[x][y] = mosaic.Hgt(g.Row[y], g.Col[y][x]);
    grids.MissingHgtTiles = MissingOfPixels(mosaic, g, hgtReached, mosaic.HgtTiles, markHgt);
    grids.HgtValid = true;

    const TileFlags lcReached = TilesOfPixels(mosaic, g, TileMark::Reached, markLc);
    LoadMosaicLandCover(mosaic, lcReached);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) grids.LandCover[x][y] = mosaic.Lc(3 * g.Row[y], 3 * g.Col[y][x]);
    grids.MissingLcvTiles = MissingOfPixels(mosaic, g, lcReached, mosaic.LcvTiles, markLc);
    grids.LCValid = true;
    grids.Built = true;
}
