#include "widgets/ChartPoints.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include "widgets/FiniteSeries.h"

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
        for (const ChartPoint& p : points[s]) list.append(QPointF(p.X, p.Y));
        ReplaceFinite(series[s], list, xRange, yRange);
    }
    xRange.Apply(chart->axes(Qt::Horizontal).value(0));
    yRange.Apply(chart->axes(Qt::Vertical).value(0));
}

void SetPlainTitle(QChart* chart, const std::string& text) {
    chart->setTitle(QString::fromStdString(text).toHtmlEscaped());
}
