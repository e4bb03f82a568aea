/*
 * Interpolates an ITU-R grid map at a latitude and longitude. MapInterp checks the step and
 * derives the grid size from it, then takes the parsed grid from the shared cache. It turns the
 * point into fractional row and column numbers and brackets each with Around. The result weights
 * the four surrounding values by their distances. A point that falls off the grid throws through
 * OffGrid.
 */
#include "models/ItuGridMap.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "models/ItuGridCache.h"
#include "text/NumberText.h"

namespace {

// Lower and upper grid line (counted from 1) around the fractional line number x.
struct Bracket {
    double lower, upper;
};

Bracket Around(double x) {
    Bracket b{std::floor(x), std::ceil(x)};
    if (b.upper == b.lower) b.upper = b.lower + 1;
    return b;
}

[[noreturn]] void OffGrid(const std::string& fileName, double lat, double lon) {
    throw std::out_of_range("Файл карты ITU-R \u00ab" + fileName + "\u00bb: точка " + FormatGeneral(lat) + ", " +
                            FormatGeneral(lon) + " лежит вне карты");
}

}  // namespace

double MapInterp(const std::string& fileName, double step, double lat, double lon) {
    // Both comparisons fail for a NaN step, so NaN is rejected along with zero, negative steps and
    // grids above a million rows.
    if (!(step > 0) || !(180.0 / step <= 1e6))
        throw std::invalid_argument("Файл карты ITU-R \u00ab" + fileName + "\u00bb: шаг сетки " + FormatGeneral(step) +
                                    " не годится");
    if (lon < 0) lon += 360;
    // For a step of 1.125 this gives 161 rows and 321 columns.
    const int rows = static_cast<int>(std::nearbyint(180.0 / step)) + 1;
    const int cols = static_cast<int>(std::nearbyint(360.0 / step)) + 1;
    const auto grid = CachedItuGrid(fileName, rows, cols);
    // The grid is read before this test, so a bad file still throws for a latitude or longitude
    // that is not finite.
    if (!std::isfinite(lat) || !std::isfinite(lon)) return std::numeric_limits<double>::quiet_NaN();

    // Latitude 90 gives r = 1, and latitude -90 gives r = 180 / step + 1, the last row.
    const double r = 90.0 / step + 1 - lat / step;
    const double c = lon / step + 1;
    Bracket row = Around(r);
    // At exactly -90, Around(rows) gives rows and rows + 1. Moving back to rows - 1 and rows keeps
    // the index valid, and the weight r - lower = 1 still puts everything on the last row.
    if (row.upper > 180.0 / step + 1) {
        // Beyond the last row: the last two rows.
        row.upper = std::nearbyint(180.0 / step + 1);
        row.lower = std::nearbyint(180.0 / step);
    }
    Bracket col = Around(c);
    if (col.upper > cols && c <= cols) {
        // A longitude just below 0 that became exactly 360 E: the last column,
        // which holds the same meridian as the first.
        col.upper = cols;
        col.lower = cols - 1;
    }
    // North of 90 makes row.lower fall below 1, and a longitude past 360 pushes col.upper past
    // cols.
    if (row.lower < 1 || row.upper > rows || col.lower < 1 || col.upper > cols) OffGrid(fileName, lat, lon);

    const int R = static_cast<int>(row.lower), R1 = static_cast<int>(row.upper);
    const int C = static_cast<int>(col.lower), C1 = static_cast<int>(col.upper);
    // Upper minus lower is always 1, so the four weights sum to 1.
    double value = grid->At(R, C) * (row.upper - r) * (col.upper - c);
    value += grid->At(R1, C) * (r - row.lower) * (col.upper - c);
    value += grid->At(R, C1) * (row.upper - r) * (c - col.lower);
    value += grid->At(R1, C1) * (r - row.lower) * (c - col.lower);
    return value;
}
