#pragma once

#include <filesystem>

// The troposcatter climate-zone map "TropoClim.txt": 360 rows x 720 columns of
// integer zone codes on 0.5-degree cells, row 1 centred on 89.75 N, column 1
// on 179.75 W, read row by row (line layout does not matter).
inline constexpr int kClimateRows = 360;
inline constexpr int kClimateCols = 720;

struct ClimateCell {
    int Row;  // 0 .. 359, from the north
    int Col;  // 0 .. 719, from 180 W
};

// The cell whose centre lies nearest to (lat, lon) in degrees, lon east
// positive in any turn (0 to 360 and -180 to 180 alike). A point exactly
// between two centres goes to the even row or column counted from 1. Beyond
// the poles the first or last row; longitudes wrap. Throws
// std::invalid_argument when lat or lon is not a finite number.
ClimateCell ClimateCellOf(double lat, double lon);

// The zone code of the cell at (lat, lon): the low 8 bits of the map's value.
// The file is parsed once per run and kept while its size and modification
// time stay the same. Throws std::runtime_error naming the file when it
// cannot be read, holds fewer values, or a value that is not a whole number.
unsigned char ClimateZone(const std::filesystem::path& file, double lat, double lon);
