#include "geodata/TileMosaic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace {

constexpr std::int64_t kHgtPerDegree = 1200;
constexpr std::int64_t kLcPerDegree = 3600;

// Which tile (counted from the box's south or west edge) supplies mosaic line
// `index`, and the line's offset inside that tile. A shared edge belongs to the
// later tile; the box's last line belongs to its last tile.
struct TileLine { std::int64_t Tile; int Offset; };
TileLine Locate(std::int64_t index, std::int64_t lines, std::int64_t perDegree, std::int64_t tiles) {
    if (index < 0 || index >= lines) throw std::out_of_range("Индекс вне мозаики тайлов: " + std::to_string(index));
    const std::int64_t tile = std::min(index / perDegree, tiles - 1);
    return {tile, static_cast<int>(index - tile * perDegree)};
}

std::int64_t TileColumns(const TileMosaic& m) { return static_cast<std::int64_t>(m.LonE) - m.LonW + 1; }
std::int64_t TileRows(const TileMosaic& m) { return static_cast<std::int64_t>(m.LatN) - m.LatS + 1; }

// Grid position of a coordinate in samples from the origin, as a double.
double GridPosition(double angle, double origin, double step) { return (angle - origin) / step; }

// The two neighbouring lines around position p, kept inside 0..lines-1.
struct Bracket { double Lo, Hi; };
Bracket BracketOf(double p, std::int64_t lines) {
    double lo = std::floor(p), hi = std::ceil(p);
    if (lo == hi) hi = lo + 1;
    if (lo < 0) { lo = 0; hi = 1; }
    const double last = static_cast<double>(lines - 1);
    if (hi > last) { hi = last; lo = last - 1; }
    return {lo, hi};
}

// Nearest line to position p, halves to even, kept inside 0..lines-1.
std::int64_t NearestLine(double p, std::int64_t lines) {
    return static_cast<std::int64_t>(std::clamp(std::nearbyint(p), 0.0, static_cast<double>(lines - 1)));
}

}  // namespace

std::int16_t TileMosaic::Hgt(std::int64_t i, std::int64_t j) const {
    const TileLine row = Locate(i, HgtRows, kHgtPerDegree, TileRows(*this));
    const TileLine col = Locate(j, HgtCols, kHgtPerDegree, TileColumns(*this));
    const HgtTile& tile = HgtTiles.at(static_cast<std::size_t>(row.Tile * TileColumns(*this) + col.Tile));
    return tile.At(static_cast<int>(kHgtPerDegree) - row.Offset, col.Offset);
}

LandClass TileMosaic::Lc(std::int64_t i, std::int64_t j) const {
    const TileLine row = Locate(i, LcRows, kLcPerDegree, TileRows(*this));
    const TileLine col = Locate(j, LcCols, kLcPerDegree, TileColumns(*this));
    const LcvTile& tile = LcvTiles.at(static_cast<std::size_t>(row.Tile * TileColumns(*this) + col.Tile));
    return tile.AtFine(static_cast<int>(kLcPerDegree) - row.Offset, col.Offset);
}

TileMosaic MosaicForBox(int latS, int latN, int lonW, int lonE) {
    if (latS > latN || lonW > lonE) throw std::invalid_argument("Неверные границы блока тайлов");
    TileMosaic m;
    m.LatS = latS;
    m.LatN = latN;
    m.LonW = lonW;
    m.LonE = lonE;
    const std::int64_t rows = TileRows(m), cols = TileColumns(m);
    if (rows > kMaxMosaicTiles || cols > kMaxMosaicTiles || rows * cols > kMaxMosaicTiles)
        throw std::length_error("Слишком большой блок тайлов: " + std::to_string(rows) + " x " + std::to_string(cols) +
                                " (допускается не более " + std::to_string(kMaxMosaicTiles) + " тайлов)");
    m.OriginLat = latS * std::numbers::pi / 180;
    m.OriginLon = lonW * std::numbers::pi / 180;
    m.HgtRows = rows * kHgtPerDegree + 1;
    m.HgtCols = cols * kHgtPerDegree + 1;
    m.LcRows = rows * kLcPerDegree + 1;
    m.LcCols = cols * kLcPerDegree + 1;
    return m;
}

void LoadMosaicHeights(TileMosaic& m) {
    m.HgtTiles.clear();
    m.HgtTiles.reserve(static_cast<std::size_t>(TileRows(m) * TileColumns(m)));
    for (int a = m.LatS; a <= m.LatN; ++a)
        for (int b = m.LonW; b <= m.LonE; ++b) m.HgtTiles.push_back(LoadHgtTile(a, b));
}

void LoadMosaicLandCover(TileMosaic& m) {
    m.LcvTiles.clear();
    m.LcvTiles.reserve(static_cast<std::size_t>(TileRows(m) * TileColumns(m)));
    for (int a = m.LatS; a <= m.LatN; ++a)
        for (int b = m.LonW; b <= m.LonE; ++b) m.LcvTiles.push_back(LoadLcvTile(a, b));
}

TileMosaic LoadTileMosaic(int latS, int latN, int lonW, int lonE) {
    TileMosaic m = MosaicForBox(latS, latN, lonW, lonE);
    LoadMosaicHeights(m);
    LoadMosaicLandCover(m);
    return m;
}

double MosaicHeight(const TileMosaic& m, double phi, double lambda) {
    const double s = 3 * std::numbers::pi / 648000;
    const double y = GridPosition(phi, m.OriginLat, s);
    const double x = GridPosition(lambda, m.OriginLon, s);
    if (!std::isfinite(y) || !std::isfinite(x)) return std::nan("");
    const Bracket r = BracketOf(y, m.HgtRows), c = BracketOf(x, m.HgtCols);
    const auto i0 = static_cast<std::int64_t>(r.Lo), i1 = static_cast<std::int64_t>(r.Hi);
    const auto j0 = static_cast<std::int64_t>(c.Lo), j1 = static_cast<std::int64_t>(c.Hi);
    return (r.Hi - y) * (c.Hi - x) * m.Hgt(i0, j0) + (y - r.Lo) * (c.Hi - x) * m.Hgt(i1, j0) +
           (r.Hi - y) * (x - c.Lo) * m.Hgt(i0, j1) + (y - r.Lo) * (x - c.Lo) * m.Hgt(i1, j1);
}

LandClass MosaicLandClass(const TileMosaic& m, double phi, double lambda) {
    const double s = std::numbers::pi / 648000;
    const double y = GridPosition(phi, m.OriginLat, s);
    const double x = GridPosition(lambda, m.OriginLon, s);
    if (!std::isfinite(y) || !std::isfinite(x)) return lcNoData;
    return m.Lc(NearestLine(y, m.LcRows), NearestLine(x, m.LcCols));
}
