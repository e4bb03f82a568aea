#pragma once

#include <QList>
#include <QPointF>
#include <span>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

class QAbstractAxis;
class QLineSeries;

// Smallest and largest finite value seen, widened by a small margin for the axis.
struct AxisRange {
    double Min;
    double Max;
    AxisRange();
    void Take(double v);
    // Leaves the axis as it is when nothing finite was seen.
    void Apply(QAbstractAxis* axis) const;
};

// The points of which both coordinates are finite; widens the axis ranges by them.
std::vector<ChartPoint> FinitePoints(std::span<const ChartPoint> points, AxisRange& x, AxisRange& y);

// The lines of `points`, split at every point that is not finite (kLineBreak
// among them) and left out there; widens the axis ranges by the points kept.
std::vector<std::vector<ChartPoint>> FiniteLines(std::span<const ChartPoint> points, AxisRange& x, AxisRange& y);

// Fills a chart series in one step with the points of which both coordinates
// are finite, at the resolution of its plot area (ShowAtScreenResolution),
// and widens the axis ranges by them.
void ReplaceFinite(QLineSeries* series, const QList<QPointF>& points, AxisRange& x, AxisRange& y);
