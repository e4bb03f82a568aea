#include "widgets/ChartPoints.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Smallest and largest finite value seen, widened by a small margin for the axis.
struct AxisRange {
    double Min = INFINITY, Max = -INFINITY;
    void Take(double v) {
        Min = std::min(Min, v);
        Max = std::max(Max, v);
    }
    void Apply(QAbstractAxis* axis) const {
        if (!axis || !(Min <= Max)) return;  // nothing finite to show
        const double margin = Max > Min ? (Max - Min) * 0.03 : 1;
        axis->setRange(Min - margin, Max + margin);
    }
};

}  // namespace

QChart* NewProfileChart(const char* title) {
    auto* chart = new QChart;
    chart->setTitle(QString::fromUtf8(title));
    chart->setBackgroundBrush(Qt::white);
    auto* axisX = new QValueAxis;
    axisX->setTitleText("Расстояние, км");
    auto* axisY = new QValueAxis;
    axisY->setTitleText("Высота, м");
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    return chart;
}

void ShowChartPoints(QChart* chart, std::span<QLineSeries* const> series,
                     std::span<const std::vector<ChartPoint>> points) {
    AxisRange xRange, yRange;
    for (std::size_t s = 0; s < series.size() && s < points.size(); ++s) {
        QList<QPointF> list;
        list.reserve(static_cast<qsizetype>(points[s].size()));
        for (const ChartPoint& p : points[s]) {
            if (!std::isfinite(p.X) || !std::isfinite(p.Y)) continue;
            list.append(QPointF(p.X, p.Y));
            xRange.Take(p.X);
            yRange.Take(p.Y);
        }
        series[s]->replace(list);
    }
    xRange.Apply(chart->axes(Qt::Horizontal).value(0));
    yRange.Apply(chart->axes(Qt::Vertical).value(0));
}
