#include "widgets/ChartPoints.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include "widgets/FiniteSeries.h"
#include "widgets/ScreenSeries.h"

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
    // The axes are set before the series are filled: each new range redraws every series.
    AxisRange xRange, yRange;
    std::vector<std::vector<ChartPoint>> finite;
    for (std::size_t s = 0; s < series.size() && s < points.size(); ++s)
        finite.push_back(FinitePoints(points[s], xRange, yRange));
    xRange.Apply(chart->axes(Qt::Horizontal).value(0));
    yRange.Apply(chart->axes(Qt::Vertical).value(0));
    for (std::size_t s = 0; s < finite.size(); ++s) ShowAtScreenResolution(series[s], std::move(finite[s]));
}

void SetPlainTitle(QChart* chart, const std::string& text) {
    chart->setTitle(QString::fromStdString(text).toHtmlEscaped());
}
