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

struct SeriesLook {
    QLineSeries* TForm1::*series;
    const char* name;
    const char* legend;  // nullptr: not in the legend
    QColor color;        // invalid: the chart's own colour
    int width;
    Qt::PenStyle style;
};

const SeriesLook kSeries[] = {
    {&TForm1::hgtSeries, "hgtSeries", "Профиль трассы", QColor(0x80, 0x80, 0x80), 2, Qt::SolidLine},
    {&TForm1::fh1Series, "fh1Series", "Зона Френеля f1", Qt::red, 2, Qt::SolidLine},
    {&TForm1::fh2Series, "fh2Series", nullptr, Qt::red, 2, Qt::SolidLine},
    {&TForm1::fl1Series, "fl1Series", "Зона Френеля f2", Qt::magenta, 2, Qt::SolidLine},
    {&TForm1::fl2Series, "fl2Series", nullptr, Qt::magenta, 2, Qt::SolidLine},
    {&TForm1::h1antSeries, "h1antSeries", nullptr, QColor(), 5, Qt::SolidLine},
    {&TForm1::h2antSeries, "h2antSeries", nullptr, QColor(), 5, Qt::SolidLine},
    {&TForm1::hLOSSeries, "hLOSSeries", nullptr, QColor(), 2, Qt::DashLine},
    {&TForm1::hlcSeries, "hlcSeries", "Растительность", QColor(0x00, 0x80, 0x00), 2, Qt::SolidLine},
    {&TForm1::hblSeries, "hblSeries", "Строения", QColor(0x80, 0x00, 0x00), 2, Qt::SolidLine},
    {&TForm1::hseSeries, "hseSeries", "вода", Qt::blue, 1, Qt::NoPen},
};

}  // namespace

QWidget* TForm1::BuildProfileChart() {
    QChart* chart = NewProfileChart("__");
    QAbstractAxis* axisX = chart->axes(Qt::Horizontal).value(0);
    QAbstractAxis* axisY = chart->axes(Qt::Vertical).value(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setBackgroundVisible(false);

    for (const SeriesLook& look : kSeries) {
        auto* series = new QLineSeries;
        series->setObjectName(QString::fromLatin1(look.name));
        if (look.legend) series->setName(QString::fromUtf8(look.legend));
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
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
        if (!look.legend)
            for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
        this->*look.series = series;
        profileSeries_.push_back(series);
    }

    Chart1 = new QChartView(chart);
    Chart1->setObjectName("Chart1");
    Chart1->setToolTip("Профиль трассы");
    Chart1->setRenderHint(QPainter::Antialiasing);
    return Chart1;
}

void TForm1::ShowLinkOutcome(const LinkOutcome& outcome) {
    for (const LabelText& text : outcome.Labels)
        if (auto* label = GroupBox12->findChild<QLabel*>(QString::fromStdString(text.Label)))
            label->setText(QString::fromStdString(text.Text));

    QChart* chart = Chart1->chart();
    ShowChartPoints(chart, profileSeries_, outcome.Chart.Series);
    chart->setTitle(QString::fromStdString(outcome.Chart.Title));
    chart->legend()->show();
}
