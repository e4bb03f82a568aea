/*
 * Keeps only chart points whose coordinates are both finite, as one list or as lines split at each
 * non-finite point, and widens two AxisRange values by every point kept. ReplaceFinite converts a
 * Qt point list and hands the finite points to ShowAtScreenResolution.
 */
#include "widgets/FiniteSeries.h"

#include <QAbstractAxis>
#include <QLineSeries>
#include <algorithm>
#include <cmath>
#include <vector>

#include "widgets/ScreenSeries.h"

// Starts empty: any finite value taken replaces both bounds.
AxisRange::AxisRange() : Min(INFINITY), Max(-INFINITY) {}

void AxisRange::Take(double v) {
    Min = std::min(Min, v);
    Max = std::max(Max, v);
}

void AxisRange::Apply(QAbstractAxis* axis) const {
    // A range that took nothing, or took a NaN, fails this test, so the axis keeps its range.
    if (!(Min <= Max)) return;
    // A single value gets a margin of 1 on each side; otherwise 3% of the span, so 10..110 becomes
    // 7..113.
    const double margin = Max > Min ? (Max - Min) * 0.03 : 1;
    axis->setRange(Min - margin, Max + margin);
}

std::vector<ChartPoint> FinitePoints(std::span<const ChartPoint> points, AxisRange& x, AxisRange& y) {
    std::vector<ChartPoint> finite;
    finite.reserve(points.size());
    for (const ChartPoint& p : points) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) continue;
        finite.push_back(p);
        x.Take(p.X);
        y.Take(p.Y);
    }
    return finite;
}

std::vector<std::vector<ChartPoint>> FiniteLines(std::span<const ChartPoint> points, AxisRange& x, AxisRange& y) {
    std::vector<std::vector<ChartPoint>> lines;
    auto begin = points.begin();
    while (begin != points.end()) {
        const auto end = std::find_if(begin, points.end(),
                                      [](const ChartPoint& p) { return !std::isfinite(p.X) || !std::isfinite(p.Y); });
        if (end != begin) lines.push_back(FinitePoints(std::span(begin, end), x, y));
        // Steps past the break point; consecutive breaks give no empty line, because end == begin
        // is skipped.
        begin = end == points.end() ? end : end + 1;
    }
    return lines;
}

void ReplaceFinite(QLineSeries* series, const QList<QPointF>& points, AxisRange& x, AxisRange& y) {
    std::vector<ChartPoint> all;
    all.reserve(static_cast<std::size_t>(points.size()));
    for (const QPointF& p : points) all.push_back({p.x(), p.y()});
    ShowAtScreenResolution(series, FinitePoints(all, x, y));
}
