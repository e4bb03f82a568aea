/*
 * Joins one-degree height and land-cover tiles into two continuous grids over a box and answers
 * point lookups on them. MosaicForBox fixes the box and the grid sizes without reading anything,
 * and the load phases fill HgtTiles and LcvTiles either wholly or only where flags ask. Lookups
 * turn radians into grid positions, then Hgt and Lc map a grid line to the tiles sharing it and
 * take the first present one. The Mark functions walk the same samples as the lookups, so a caller
 * can flag the tiles to load beforehand, or the tiles that left a sample unsupplied afterwards.
 */
#include "geodata/TileMosaic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

#include "geodata/Longitude.h"
#include "geodata/TileName.h"
#include "geodata/TileStore.h"

namespace {

// Samples per degree. An axis of n tiles has n * PerDegree + 1 lines, because neighbouring tiles
// share their edge line.
constexpr std::int64_t kHgtPerDegree = 1200;
constexpr std::int64_t kLcPerDegree = 3600;

// Which tile (counted from the box's south or west edge) holds mosaic line
// `index`, and the line's offset inside it. A shared edge is at offset 0 of
// the later tile; the box's last line belongs to its last tile.
struct TileLine { std::int64_t Tile; int Offset; };
template <std::int64_t PerDegree>
TileLine Locate(std::int64_t index, std::int64_t lines, std::int64_t tiles) {
    // Example with 1200 per degree and 2 tiles (2401 lines): index 1199 is tile 0, offset 1199,
    // and 1200 is tile 1, offset 0. Index 2400 would be tile 2 but is clamped to tile 1, offset
    // 1200.
    if (index < 0 || index >= lines) throw std::out_of_range("Индекс вне мозаики тайлов: " + std::to_string(index));
    const std::int64_t tile = std::min(index / PerDegree, tiles - 1);
    return {tile, static_cast<int>(index - tile * PerDegree)};
}

std::int64_t TileColumns(const TileMosaic& m) { return static_cast<std::int64_t>(m.LonE) - m.LonW + 1; }
std::int64_t TileRows(const TileMosaic& m) { return static_cast<std::int64_t>(m.LatN) - m.LatS + 1; }

// Grid position of a coordinate in samples from the origin, as a double.
double GridPosition(double angle, double origin, double step) { return (angle - origin) / step; }

// A longitude (radians) on the meridian's turn nearest the middle of the box,
// so that a box running on past 180 degrees finds the points beyond it.
double BoxLongitude(const TileMosaic& m, double lambda) {
    // The box middle in degrees is (LonW + LonE + 1) / 2, since the east edge is LonE + 1.
    // Multiplying by pi / 360 gives it in radians.
    const double middle = (static_cast<double>(m.LonW) + m.LonE + 1) * std::numbers::pi / 360;
    return NearRadians(lambda, middle);
}

// Grid position of a point's longitude in samples from the west edge.
double ColumnPosition(const TileMosaic& m, double lambda, double step) {
    return GridPosition(BoxLongitude(m, lambda), m.OriginLon, step);
}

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
    // std::nearbyint rounds in the current floating-point mode, which halves to even under the
    // default mode. Clamping before the cast keeps the converted value within 0..lines-1.
    return static_cast<std::int64_t>(std::clamp(std::nearbyint(p), 0.0, static_cast<double>(lines - 1)));
}

// A tile (index into the mosaic's tile vectors) that may supply a sample, and
// the sample's file row and column inside it.
struct SampleSource { std::size_t Tile; int Row; int Col; };
// The tiles sharing one sample, the one loaded latest first: one inside a
// tile, two on a shared edge, four on a shared corner.
struct SampleSources {
    std::array<SampleSource, 4> Source;
    int Count = 0;
};

template <std::int64_t PerDegree>
SampleSources SourcesOf(const TileMosaic& m, std::int64_t i, std::int64_t j, std::int64_t rows, std::int64_t cols) {
    const TileLine row = Locate<PerDegree>(i, rows, TileRows(m));
    const TileLine col = Locate<PerDegree>(j, cols, TileColumns(m));
    // Offset 0 in any tile after the first is also the far edge line of the tile before it, where
    // it sits at offset PerDegree. The box's first line has no earlier tile.
    const int rowShares = row.Offset == 0 && row.Tile > 0 ? 2 : 1;
    const int colShares = col.Offset == 0 && col.Tile > 0 ? 2 : 1;
    SampleSources s;
    for (int dr = 0; dr < rowShares; ++dr)
        for (int dc = 0; dc < colShares; ++dc) {
            // dr = 0 and dc = 0 pick the later tile (north, east), so the order is north-east,
            // north-west, south-east, south-west. File rows run from the north, hence PerDegree -
            // offset. Example: row 1200 of a two-row box is file row 1200 of tile row 1 and file
            // row 0 of tile row 0.
            const int rowOffset = dr ? static_cast<int>(PerDegree) : row.Offset;
            const int colOffset = dc ? static_cast<int>(PerDegree) : col.Offset;
            s.Source[s.Count++] = {static_cast<std::size_t>((row.Tile - dr) * TileColumns(m) + col.Tile - dc),
                                   static_cast<int>(PerDegree) - rowOffset, colOffset};
        }
    return s;
}

SampleSources HgtSources(const TileMosaic& m, std::int64_t i, std::int64_t j) {
    return SourcesOf<kHgtPerDegree>(m, i, j, m.HgtRows, m.HgtCols);
}
SampleSources LcSources(const TileMosaic& m, std::int64_t i, std::int64_t j) {
    return SourcesOf<kLcPerDegree>(m, i, j, m.LcRows, m.LcCols);
}

template <typename Tile>
using Tiles = std::vector<std::shared_ptr<const Tile>>;

// The source that supplies the sample: the first one whose tile is present;
// null when all are missing.
template <typename Tile>
const SampleSource* Supplier(const SampleSources& s, const Tiles<Tile>& tiles) {
    for (int k = 0; k < s.Count; ++k) {
        // tiles.at throws std::out_of_range while the phase has not filled the vector, so Hgt and
        // Lc need their load phase first.
        const auto& tile = tiles.at(s.Source[k].Tile);
        if (tile && tile->Present()) return &s.Source[k];
    }
    return nullptr;
}

// The result points into `s`, so a temporary will not do.
template <typename Tile>
const SampleSource* Supplier(SampleSources&& s, const Tiles<Tile>& tiles) = delete;

template <typename Tile>
void Mark(const SampleSources& s, const Tiles<Tile>& tiles, TileFlags& flags, TileMark mark) {
    // Reached flags every candidate, present or not. Unsupplied flags them only when no candidate
    // supplies the sample, so a missing tile whose edge a neighbour covers is not reported.
    if (mark == TileMark::Unsupplied && Supplier(s, tiles)) return;
    for (int k = 0; k < s.Count; ++k) flags.at(s.Source[k].Tile) = true;
}

}  // namespace

std::int16_t TileMosaic::Hgt(std::int64_t i, std::int64_t j) const {
    const SampleSources sources = HgtSources(*this, i, j);  // outlives the pointer into it
    const SampleSource* from = Supplier(sources, HgtTiles);
    // A sample with no present tile reads as 0 metres, which MosaicHeight then blends like any
    // other height.
    return from ? HgtTiles[from->Tile]->At(from->Row, from->Col) : 0;
}

LandClass TileMosaic::Lc(std::int64_t i, std::int64_t j) const {
    const SampleSources sources = LcSources(*this, i, j);
    const SampleSource* from = Supplier(sources, LcvTiles);
    return from ? LcvTiles[from->Tile]->AtFine(from->Row, from->Col) : lcNoData;
}

TileFlags NoTiles(const TileMosaic& m) { return TileFlags(static_cast<std::size_t>(TileRows(m) * TileColumns(m)), false); }

void MarkHgtSample(const TileMosaic& m, std::int64_t i, std::int64_t j, TileFlags& flags, TileMark mark) {
    Mark(HgtSources(m, i, j), m.HgtTiles, flags, mark);
}

void MarkLcSample(const TileMosaic& m, std::int64_t i, std::int64_t j, TileFlags& flags, TileMark mark) {
    Mark(LcSources(m, i, j), m.LcvTiles, flags, mark);
}

std::vector<std::string> FlaggedTileNames(const TileMosaic& m, const TileFlags& flags) {
    std::vector<std::string> names;
    // index advances in the same south-to-north, west-to-east order as the tile vectors, so flag k
    // names tile k.
    std::size_t index = 0;
    for (int a = m.LatS; a <= m.LatN; ++a)
        for (int b = m.LonW; b <= m.LonE; ++b, ++index)
            if (flags.at(index)) names.push_back(TileName(a, b));
    return names;
}

namespace {

template <typename Tile>
std::vector<std::string> NamesWithRefusals(const TileMosaic& m, const TileFlags& flags, const Tiles<Tile>& tiles) {
    std::vector<std::string> names = FlaggedTileNames(m, flags);
    // The flags are walked again in FlaggedTileNames' order, so the iterator steps once per
    // flagged tile and stays in step with the names. When tiles is shorter than flags, as after a
    // phase that was never loaded, the names stay plain.
    auto name = names.begin();
    for (std::size_t k = 0; k < flags.size(); ++k) {
        if (!flags[k]) continue;
        if (k < tiles.size() && tiles[k] && !tiles[k]->Refusal.empty()) *name += " (" + tiles[k]->Refusal + ")";
        ++name;
    }
    return names;
}

}  // namespace

std::vector<std::string> MissingTileNames(const TileMosaic& m, const TileFlags& flags, const Tiles<HgtTile>& tiles) {
    return NamesWithRefusals(m, flags, tiles);
}

std::vector<std::string> MissingTileNames(const TileMosaic& m, const TileFlags& flags, const Tiles<LcvTile>& tiles) {
    return NamesWithRefusals(m, flags, tiles);
}

TileMosaic MosaicForBox(int latS, int latN, int lonW, int lonE) {
    if (latS > latN || lonW > lonE) throw std::invalid_argument("Неверные границы блока тайлов");
    TileMosaic m;
    m.LatS = latS;
    m.LatN = latN;
    m.LonW = lonW;
    m.LonE = lonE;
    // The sizes are checked in 64 bits before any grid size is derived. The limits also cap the
    // tile vectors at 181 * 362 entries.
    const std::int64_t rows = TileRows(m), cols = TileColumns(m);
    if (rows > kMaxMosaicTileRows || cols > kMaxMosaicTileColumns)
        throw std::length_error("Слишком большой блок тайлов: " + std::to_string(rows) + " x " + std::to_string(cols) +
                                " (допускается не более " + std::to_string(kMaxMosaicTileRows) + " x " +
                                std::to_string(kMaxMosaicTileColumns) + ")");
    m.OriginLat = latS * std::numbers::pi / 180;
    m.OriginLon = lonW * std::numbers::pi / 180;
    // Example: latS 55, latN 56, lonW = lonE = 37 gives 2 x 1 tiles, 2401 x 1201 height lines and
    // 7201 x 3601 land-cover lines.
    m.HgtRows = rows * kHgtPerDegree + 1;
    m.HgtCols = cols * kHgtPerDegree + 1;
    m.LcRows = rows * kLcPerDegree + 1;
    m.LcCols = cols * kLcPerDegree + 1;
    return m;
}

namespace {

TileFlags AllTiles(const TileMosaic& m) { return TileFlags(static_cast<std::size_t>(TileRows(m) * TileColumns(m)), true); }

// Loads the wanted tiles of the box south to north, west to east; the others stay null.
template <typename Tile>
void LoadWanted(const TileMosaic& m, const TileFlags& wanted, Tiles<Tile>& tiles, std::shared_ptr<const Tile> (*load)(int, int)) {
    const std::size_t count = static_cast<std::size_t>(TileRows(m) * TileColumns(m));
    if (wanted.size() != count) throw std::invalid_argument("Отметки тайлов не соответствуют блоку");
    // assign resets every slot, so a tile kept from an earlier load of this phase is released and
    // an unwanted tile stays null, reading as missing.
    tiles.assign(count, nullptr);
    std::size_t index = 0;
    for (int a = m.LatS; a <= m.LatN; ++a)
        for (int b = m.LonW; b <= m.LonE; ++b, ++index)
            if (wanted[index]) tiles[index] = load(a, b);
}

}  // namespace

void LoadMosaicHeights(TileMosaic& m, const TileFlags& wanted) { LoadWanted(m, wanted, m.HgtTiles, SharedHgtTile); }
void LoadMosaicLandCover(TileMosaic& m, const TileFlags& wanted) { LoadWanted(m, wanted, m.LcvTiles, SharedLcvTile); }
void LoadMosaicHeights(TileMosaic& m) { LoadMosaicHeights(m, AllTiles(m)); }
void LoadMosaicLandCover(TileMosaic& m) { LoadMosaicLandCover(m, AllTiles(m)); }

TileMosaic LoadTileMosaic(int latS, int latN, int lonW, int lonE) {
    TileMosaic m = MosaicForBox(latS, latN, lonW, lonE);
    LoadMosaicHeights(m);
    LoadMosaicLandCover(m);
    return m;
}

void MarkHeightLookup(const TileMosaic& m, double phi, double lambda, TileFlags& flags, TileMark mark) {
    // A step of 3 arc-seconds in radians (648000 arc-seconds make pi). The land-cover lookups use
    // 1 arc-second.
    const double s = 3 * std::numbers::pi / 648000;
    const double y = GridPosition(phi, m.OriginLat, s);
    const double x = ColumnPosition(m, lambda, s);
    if (!std::isfinite(y) || !std::isfinite(x)) return;
    const Bracket r = BracketOf(y, m.HgtRows), c = BracketOf(x, m.HgtCols);
    // Each line is paired with the weight MosaicHeight gives it. A line of weight 0, such as the
    // partner of an exact grid line, is skipped, so a point on a tile edge does not flag the
    // neighbouring tile. Extrapolating weights are nonzero, so their lines are marked.
    const std::array<std::pair<double, double>, 2> rows = {{{r.Lo, r.Hi - y}, {r.Hi, y - r.Lo}}};
    const std::array<std::pair<double, double>, 2> cols = {{{c.Lo, c.Hi - x}, {c.Hi, x - c.Lo}}};
    for (const auto& [row, rowWeight] : rows)
        for (const auto& [col, colWeight] : cols)
            if (rowWeight != 0 && colWeight != 0)
                MarkHgtSample(m, static_cast<std::int64_t>(row), static_cast<std::int64_t>(col), flags, mark);
}

void MarkLandClassLookup(const TileMosaic& m, double phi, double lambda, TileFlags& flags, TileMark mark) {
    const double s = std::numbers::pi / 648000;
    const double y = GridPosition(phi, m.OriginLat, s);
    const double x = ColumnPosition(m, lambda, s);
    if (!std::isfinite(y) || !std::isfinite(x)) return;
    // Marks the single nearest sample, which is the one MosaicLandClass reads.
    MarkLcSample(m, NearestLine(y, m.LcRows), NearestLine(x, m.LcCols), flags, mark);
}

double MosaicHeight(const TileMosaic& m, double phi, double lambda) {
    const double s = 3 * std::numbers::pi / 648000;
    const double y = GridPosition(phi, m.OriginLat, s);
    const double x = ColumnPosition(m, lambda, s);
    // A non-finite position returns NaN before any index is formed, and MarkHeightLookup marks
    // nothing for it.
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
    const double x = ColumnPosition(m, lambda, s);
    if (!std::isfinite(y) || !std::isfinite(x)) return lcNoData;
    // Both indexes are clamped, so a point outside the box takes the class of the nearest edge
    // sample.
    return m.Lc(NearestLine(y, m.LcRows), NearestLine(x, m.LcCols));
}
