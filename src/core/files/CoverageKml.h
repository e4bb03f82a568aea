#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "files/ClockReading.h"
#include "pages/maps/MapGrids.h"

struct AppState;

// The coverage of the "Карты" page as a KML file: every map column cut into
// vertical runs of covered cells, each run one line segment in the style "LS0",
// and the two radio-link stations as named points joined by a line.

enum class CoverageKmlKind {
    Full,                 // every cell with a margin of at least 0 dB
    WithoutWaterAndForest,  // and a land-cover class above 7
};

// One map column's covered flags, row 0 (north) first.
using CoveredColumn = std::array<std::uint8_t, MapGrids::Size>;

// The segments of one column as (start row, end row), north to south: a run of
// covered rows a to b gives a to b + 1, starts at row 1 when it holds row 0 and
// ends at row 600 when it reaches it; a lone covered cell in row 0 or row 600 gives none.
std::vector<std::pair<int, int>> ColumnSegments(const CoveredColumn& covered);

// The line width of the segments at a map scale: 32 / zoom, halves to even.
std::string CoverageLineWidth(double zoom);

// The whole file: the lines, each followed by the platform's line end. Station
// names are escaped for XML.
std::string CoverageKmlText(const AppState& state, CoverageKmlKind kind);

// The name the save dialog proposes.
std::string CoverageKmlName(const AppState& state, CoverageKmlKind kind, const ClockReading& clock);
