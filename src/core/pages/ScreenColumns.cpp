/*
 * Thins a polyline to what a plot a whole number of pixels wide can show. Points are walked in
 * runs that share a pixel column, and at most four points are kept from each run.
 */
#include "pages/ScreenColumns.h"

#include <algorithm>
#include <cmath>

std::vector<ChartPoint> ScreenColumns(std::span<const ChartPoint> points, double xMin, double xMax, double columns) {
    const double scale = columns / (xMax - xMin);
    // xMax equal to xMin gives an infinite scale, a reversed span a negative one, and a NaN fails
    // both tests; each case, like fewer than one column, returns the input unchanged.
    if (!(columns >= 1) || !std::isfinite(scale) || !(scale > 0)) return {points.begin(), points.end()};
    // The column stays a floating-point number: far-off or non-finite points
    // never reach an integer conversion, and NaN equals no column.
    const auto column = [&](const ChartPoint& p) { return std::floor((p.X - xMin) * scale); };

    std::vector<ChartPoint> shown;
    const std::size_t n = points.size();
    for (std::size_t first = 0; first < n;) {
        const double c = column(points[first]);
        std::size_t end = first + 1, low = first, high = first;
        for (; end < n && column(points[end]) == c; ++end) {
            if (points[end].Y < points[low].Y) low = end;
            if (points[end].Y > points[high].Y) high = end;
        }
        // Ordering low and high by index keeps the polyline's order. Equal neighbouring picks are
        // pushed once, so a one-point run yields one point.
        const std::size_t picks[] = {first, std::min(low, high), std::max(low, high), end - 1};
        for (std::size_t i = 0; i < std::size(picks); ++i)
            if (i == 0 || picks[i] != picks[i - 1]) shown.push_back(points[picks[i]]);
        first = end;
    }
    return shown;
}
