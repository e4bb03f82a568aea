#include "widgets/FiniteSeries.h"

#include <QAbstractAxis>
#include <QLineSeries>
#include <algorithm>
#include <cmath>

AxisRange::AxisRange() : Min(INFINITY), Max(-INFINITY) {}

void AxisRange::Take(double v) {
    Min = std::min(Min, v);
    Max = std::max(Max, v);
}

void AxisRange::Apply(QAbstractAxis* axis) const {
    if (!(Min <= Max)) return;
    const double margin = Max > Min ? (Max - Min) * 0.03 : 1;
    axis->setRange(Min - margin, Max + margin);
}

void ReplaceFinite(QLineSeries* series, const QList<QPointF>& points, AxisRange& x, AxisRange& y) {
    QList<QPointF> finite;
    finite.reserve(points.size());
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) continue;
        finite.append(p);
        x.Take(p.x());
        y.Take(p.y());
    }
    series->replace(finite);
}
