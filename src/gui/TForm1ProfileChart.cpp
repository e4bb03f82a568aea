/*
 * Builds the two profile charts, the link chart Chart1 and the route chart Chart5, from one table
 * of curve styles, and fills Chart1 from a link outcome. BuildProfileChart creates one QLineSeries
 * per kSeries row, in table order. It stores each series in the member the row names for that
 * chart and appends it to profileSeries_ or routeProfileSeries_, so both vectors follow the table.
 * ShowLinkOutcome writes the result labels and then hands profileSeries_ with the outcome's points
 * to ShowProfileChart through FillProfileChart.
 */
#include <QChart>
#include <QGroupBox>
#include <QLabel>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>

#include "TForm1.h"
#include "widgets/ChartPoints.h"

namespace {

// One row per curve, shared by both charts. Only the target member and object name differ between
// the two.
struct SeriesLook {
    QLineSeries* TForm1::*series;  // in Chart1
    const char* name;
    QLineSeries* TForm1::*routeSeries;  // in Chart5
    const char* routeName;
    const char* legend;  // nullptr: not in the legend
    QColor color;        // invalid: the chart's own colour
    // Pen width in pixels.
    int width;
    Qt::PenStyle style;
};

// Each Fresnel zone has two rows of one colour, but only the first carries a legend name, so the
// legend shows one entry per pair.
const SeriesLook kSeries[] = {
    {&TForm1::hgtSeries, "hgtSeries", &TForm1::hgt_5Series1, "hgt_5Series1",
     "Профиль трассы", QColor(0x80, 0x80, 0x80), 2, Qt::SolidLine},
    {&TForm1::fh1Series, "fh1Series", &TForm1::fh1_5Series1, "fh1_5Series1",
     "Зона Френеля f1", Qt::red, 2, Qt::SolidLine},
    {&TForm1::fh2Series, "fh2Series", &TForm1::fh2_5Series1, "fh2_5Series1",
     nullptr, Qt::red, 2, Qt::SolidLine},
    {&TForm1::fl1Series, "fl1Series", &TForm1::fl1_5Series1, "fl1_5Series1",
     "Зона Френеля f2", Qt::magenta, 2, Qt::SolidLine},
    {&TForm1::fl2Series, "fl2Series", &TForm1::fl2_5Series1, "fl2_5Series1",
     nullptr, Qt::magenta, 2, Qt::SolidLine},
    {&TForm1::h1antSeries, "h1antSeries", &TForm1::h1ant_5Series1, "h1ant_5Series1",
     nullptr, QColor(), 5, Qt::SolidLine},
    {&TForm1::h2antSeries, "h2antSeries", &TForm1::h2ant_5Series1, "h2ant_5Series1",
     nullptr, QColor(), 5, Qt::SolidLine},
    {&TForm1::hLOSSeries, "hLOSSeries", &TForm1::hLOS_5Series1, "hLOS_5Series1",
     nullptr, QColor(), 2, Qt::DashLine},
    {&TForm1::hlcSeries, "hlcSeries", &TForm1::hlc_5Series1, "hlc_5Series1",
     "Растительность", QColor(0x00, 0x80, 0x00), 2, Qt::SolidLine},
    {&TForm1::hblSeries, "hblSeries", &TForm1::hbl_5Series1, "hbl_5Series1",
     "Строения", QColor(0x80, 0x00, 0x00), 2, Qt::SolidLine},
    {&TForm1::hseSeries, "hseSeries", &TForm1::hse_5Series1, "hse_5Series1",
     "вода", Qt::blue, 1, Qt::NoPen},
};

}  // namespace

QChartView* TForm1::BuildProfileChart(ProfileChart which) {
    const bool route = which == ProfileChart::Route;
    QChart* chart = NewProfileChart("__");
    // QList::value gives null when the chart has no axis of that orientation. Every series
    // attaches to these two axes.
    QAbstractAxis* axisX = chart->axes(Qt::Horizontal).value(0);
    QAbstractAxis* axisY = chart->axes(Qt::Vertical).value(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setBackgroundVisible(false);

    for (const SeriesLook& look : kSeries) {
        auto* series = new QLineSeries;
        series->setObjectName(QString::fromLatin1(route ? look.routeName : look.name));
        if (look.legend) series->setName(QString::fromUtf8(look.legend));
        // The series is added before attaching axes and before reading its pen or legend markers.
        // The markers it gets only exist once it belongs to the chart.
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        // Read after addSeries, so the copy carries the colour the chart assigned to the series.
        QPen pen = series->pen();  // keeps the chart's colour where the series has none
        if (look.color.isValid()) pen.setColor(look.color);
        pen.setWidth(look.width);
        pen.setStyle(look.style);
        series->setPen(pen);
        if (look.style == Qt::NoPen) {  // water: filled dots only
            series->setColor(look.color);
            series->setPointsVisible(true);
            series->setMarkerSize(2);
        }
        // Unnamed rows keep their series but hide their legend markers.
        if (!look.legend)
            for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
        // `route` selects which member receives the series, so Chart1 and Chart5 never share a
        // series object.
        this->*(route ? look.routeSeries : look.series) = series;
        (route ? routeProfileSeries_ : profileSeries_).push_back(series);
    }

    auto* view = new QChartView(chart);
    view->setObjectName(route ? "Chart5" : "Chart1");
    view->setToolTip("Профиль трассы");
    // Antialiasing smooths the lines on screen.
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// TraceClear hides Chart1's legend, so it is shown again here before the curves are drawn.
void TForm1::FillProfileChart(QChartView* view, const std::vector<QLineSeries*>& series, const LinkChart& points) {
    QChart* chart = view->chart();
    chart->legend()->show();
    ShowProfileChart(chart, series, points.Series, points.Series[LinkSeries::hgtSeries], points.Title);
}

// Looks each label up by object name anywhere inside GroupBox12 (findChild searches recursively).
// A name with no matching label is skipped without notice.
void TForm1::ShowLinkOutcome(const LinkOutcome& outcome) {
    for (const LabelText& text : outcome.Labels)
        if (auto* label = GroupBox12->findChild<QLabel*>(QString::fromStdString(text.Label)))
            label->setText(QString::fromStdString(text.Text));

    FillProfileChart(Chart1, profileSeries_, outcome.Chart);
}
