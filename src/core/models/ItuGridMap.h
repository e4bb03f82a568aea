#pragma once

#include <string>

// Value of an ITU-R digital map (ItuGridMap text file of `step`-degree grid,
// row 1 at 90 N, column 1 at 0 E, last column at 360 E) at (lat, lon), by the
// bilinear interpolation of P.1144. `lon` from -180 to 360 (east positive).
// The file is parsed once per run (see CachedItuGrid).
// Throws std::runtime_error (naming the file) when the file cannot be read,
// is short or holds a token that is not a number; std::invalid_argument for a
// step that is not positive; std::out_of_range for a point off the grid
// (north of 90 N, or a longitude outside -360..360). A latitude or longitude
// that is not finite gives NaN.
double MapInterp(const std::string& fileName, double step, double lat, double lon);
