#include "widgets/ChartPoints.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QValueAxis>

#include "widgets/BrokenLines.h"
#include "widgets/FiniteSeries.h"
#include "widgets/ProfileAxes.h"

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

void ShowProfileChart(QChart* chart, std::span<QLineSeries* const> series,
                      std::span<const std::vector<ChartPoint>> points, const std::vector<ChartPoint>& profile,
                      const std::string& title) {
    // Every new axis range or plot area outlines again every point a series
    // holds, so the series are emptied, the axes, title and layout settled,
    // and only then each series is filled, once.
    for (QLineSeries* s : series) s->clear();
    ResetDistanceTicks(chart);
    AxisRange xRange, yRange;
    std::vector<std::vector<std::vector<ChartPoint>>> lines;
    for (std::size_t s = 0; s < series.size() && s < points.size(); ++s)
        lines.push_back(FiniteLines(points[s], xRange, yRange));
    xRange.Apply(chart->axes(Qt::Horizontal).value(0));
    yRange.Apply(chart->axes(Qt::Vertical).value(0));
    RoundProfileAxes(chart, profile);
    SetPlainTitle(chart, title);
    if (QGraphicsLayout* layout = chart->layout()) layout->activate();
    for (std::size_t s = 0; s < lines.size(); ++s) ShowLines(series[s], std::move(lines[s]));
}

void SetPlainTitle(QChart* chart, const std::string& text) {
    chart->setTitle(QString::fromStdString(text).toHtmlEscaped());
}
