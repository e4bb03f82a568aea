/*
 * Builds the margin chart of the aircraft page and fills it with one calculation's results. A
 * table of looks creates the three line series and stores each through a pointer-to-member, so
 * graphClear_4 and ShowFlightMargins can reach them. BuildMarginChart must therefore run before
 * either of them. ShowFlightMargins plots both directions' margins from 1 km on, draws a zero line
 * out to AirRes.MaxRange and rescales the axes.
 */
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "TForm1.h"
#include "pages/ResultRecords.h"
#include "pages/aircraft/FlightMargins.h"
#include "widgets/FiniteSeries.h"

namespace {

// A series' look, together with the TForm1 member that receives the created series, so one loop
// sets all three members.
struct MarginSeriesLook {
    QLineSeries* TForm1::*series;
    const char* name;
    const char* legend;
    QColor color;
};

// Series are added in this order, which also gives the order of their legend entries.
const MarginSeriesLook kMarginSeries[] = {
    {&TForm1::mar12Series, "mar12Series", "ЗС-ЛА", QColor(0x00, 0x80, 0x00)},
    {&TForm1::mar21Series, "mar21Series", "ЛА-ЗС", QColor(0x00, 0x00, 0x80)},
    {&TForm1::zeroMarginSeries, "zeroMarginSeries", "0 дБ", QColor(0xFF, 0x00, 0x00)},
};

// One direction's margins from 1 km on; the value at 0 km is not charted.
QList<QPointF> ChartedMargins(const FlightMargins& m, const std::vector<double>& margin) {
    // Indexing margin by Distance's index requires margin to have at least as many values as
    // Distance. With Distance {0, 1, 2}, only the points at 1 and 2 km are made.
    QList<QPointF> points;
    for (std::size_t k = 1; k < m.Distance.size(); ++k) points.append(QPointF(m.Distance[k], margin[k]));
    return points;
}

}  // namespace

QWidget* TForm1::BuildMarginChart() {
    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setBackgroundVisible(false);

    auto* axisX = new QValueAxis;
    axisX->setTitleText("Расстояние по дуге большого круга, км");
    auto* axisY = new QValueAxis;
    axisY->setTitleText("Запас, дБ, не более (без учета дифракционных потерь)");
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    for (const MarginSeriesLook& look : kMarginSeries) {
        auto* series = new QLineSeries;
        series->setObjectName(QString::fromLatin1(look.name));
        series->setName(QString::fromUtf8(look.legend));
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        QPen pen = series->pen();
        pen.setColor(look.color);
        pen.setWidth(2);
        series->setPen(pen);
        // From here on the member points at a series owned by the chart.
        this->*look.series = series;
    }

    Chart4 = new QChartView(chart);
    Chart4->setObjectName("Chart4");
    Chart4->setRenderHint(QPainter::Antialiasing);
    return Chart4;
}

void TForm1::graphClear_4() {
    // The series are emptied on screen first, then the chart data kept in state is forgotten.
    for (QLineSeries* series : {mar12Series, mar21Series, zeroMarginSeries}) series->clear();
    ForgetFlightChart(state_);
}

void TForm1::ShowFlightMargins(const FlightMargins& margins) {
    AxisRange xRange, yRange;  // the distance axis is set from MaxRange below
    ReplaceFinite(mar12Series, ChartedMargins(margins, margins.To12.Margin), xRange, yRange);
    ReplaceFinite(mar21Series, ChartedMargins(margins, margins.To21.Margin), xRange, yRange);
    const double lastKm = state_.AirRes.MaxRange;
    // The zero line is a two-point segment from 0 km to the last computed range.
    ReplaceFinite(zeroMarginSeries, {QPointF(0, 0), QPointF(lastKm, 0)}, xRange, yRange);
    // The distance axis from the ground station on, both in round figures.
    QChart* chart = Chart4->chart();
    // The casts rely on BuildMarginChart having added only QValueAxis axes, one per orientation.
    auto* axisX = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    auto* axisY = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    // The max keeps the range non-empty: a MaxRange of 0 gives an axis from 0 to 1 km.
    axisX->setRange(0, std::max(lastKm, 1.0));
    yRange.Apply(axisY);
    // Rounding the ends comes after the ranges are set, so it widens the final ranges.
    for (QValueAxis* axis : {axisX, axisY}) axis->applyNiceNumbers();
}
