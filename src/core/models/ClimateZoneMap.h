#pragma once

#include <filesystem>

// The troposcatter climate-zone map "TropoClim.txt": integer zone codes read
// row by row (line layout does not matter), in one of two layouts told apart
// by the number of values:
// - 360 rows x 720 columns (259,200 values) of 0.5-degree cells, row 1 centred
//   on 89.75 N, column 1 on 179.75 W, as the ITU-R file is published;
// - 361 rows x 721 columns (260,281 values) of 0.5-degree grid points, row 1
//   at 90 N, column 1 at 0 E, the last column at 360 E repeating the first.
inline constexpr int kClimateRows = 360;
inline constexpr int kClimateCols = 720;
inline constexpr int kClimateNodeRows = 361;
inline constexpr int kClimateNodeCols = 721;

struct ClimateCell {
    int Row;  // from 0, from the north
    int Col;  // from 0: from 180 W for a cell, from 0 E for a grid point
};

// The cell whose centre lies nearest to (lat, lon) in degrees, lon east
// positive in any turn (0 to 360 and -180 to 180 alike). A point exactly
// between two centres goes to the even row or column counted from 1. Beyond
// the poles the first or last row; longitudes wrap. Throws
// std::invalid_argument when lat or lon is not a finite number.
ClimateCell ClimateCellOf(double lat, double lon);

// The grid point of the 361 x 721 layout for (lat, lon): row round(181 - 2 lat)
// and column round(2 lon + 1), both counted from 1 and rounded half to even,
// the longitude first brought into 0 to 360 E; rows beyond the poles keep to
// the first or last. Throws std::invalid_argument as ClimateCellOf.
ClimateCell ClimateNodeOf(double lat, double lon);

// The zone code at (lat, lon): the low 8 bits of the map's value in its
// layout. The file is parsed once per run and kept while its size and
// modification time stay the same. Throws std::runtime_error naming the file
// when it cannot be read, holds a value that is not written as an integer
// ("7.0", "1e2"; its place is named too, ReadMapIntegers), or holds a number
// of values that fits neither layout (the count is named too).
unsigned char ClimateZone(const std::filesystem::path& file, double lat, double lon);
