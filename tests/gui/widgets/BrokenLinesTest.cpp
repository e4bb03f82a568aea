#include "widgets/BrokenLines.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <cmath>
#include <gtest/gtest.h>

#include "widgets/ChartPoints.h"

namespace {

struct Look {
    QColor Color;
    int Width;
    Qt::PenStyle Style;
};

// A laid-out profile chart of the route pictures' size with a series per look,
// in the look of the clutter lines, the line of sight and the water dots.
class BrokenLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.setChart(NewProfileChart("profile"));
        view.setRenderHint(QPainter::Antialiasing);
        view.resize(976, 289);
        chart()->legend()->hide();
        chart()->axes(Qt::Horizontal).value(0)->setRange(-0.37, 10.3);
        chart()->axes(Qt::Vertical).value(0)->setRange(-1.1, 12.7);
        for (const Look& look : looks) series.push_back(AddSeries(look));
        chart()->layout()->activate();
    }
    QChart* chart() const { return view.chart(); }
    QLineSeries* AddSeries(const Look& look) {
        auto* s = new QLineSeries;
        chart()->addSeries(s);
        for (QAbstractAxis* axis : chart()->axes()) s->attachAxis(axis);
        QPen pen = s->pen();
        pen.setColor(look.Color);
        pen.setWidth(look.Width);
        pen.setStyle(look.Style);
        s->setPen(pen);
        if (look.Style == Qt::NoPen) {
            s->setColor(look.Color);
            s->setPointsVisible(true);
            s->setMarkerSize(2);
        }
        return s;
    }
    // `count` wavy stretches across the chart for series k.
    static std::vector<std::vector<ChartPoint>> Stretches(std::size_t k, int count) {
        std::vector<std::vector<ChartPoint>> lines(count);
        for (int r = 0; r < count; ++r)
            for (int i = 0; i < 7; ++i)
                lines[r].push_back({r * 10.0 / count + i * 0.2 * 6 / count,
                                    1 + k * 2.9 + std::sin(r * 3.1 + i * 0.77 + k) * 1.3});
        return lines;
    }
    QImage Picture() {
        QImage picture(view.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        static_cast<QWidget&>(view).render(&picture);
        return picture;
    }

    const std::vector<Look> looks = {{QColor(0x00, 0x80, 0x00), 2, Qt::SolidLine},
                                      {QColor(0x80, 0x00, 0x00), 2, Qt::SolidLine},
                                      {Qt::red, 2, Qt::DashLine},
                                      {Qt::blue, 1, Qt::NoPen}};
    QChartView view;
    std::vector<QLineSeries*> series;
};

// Each further line looks as it would as a series of its own in the same look.
TEST_F(BrokenLinesTest, FurtherLinesLookAsSeriesOfTheirOwn) {
    for (std::size_t k = 0; k < series.size(); ++k) ShowLines(series[k], Stretches(k, 6));
    const QImage drawn = Picture();
    for (std::size_t k = 0; k < series.size(); ++k) {
        const std::vector<std::vector<ChartPoint>> lines = Stretches(k, 6);
        ShowLines(series[k], {lines[0]});
        for (std::size_t r = 1; r < lines.size(); ++r) {
            QLineSeries* own = AddSeries(looks[k]);
            for (const ChartPoint& p : lines[r]) own->append(p.X, p.Y);
        }
    }
    EXPECT_EQ(drawn, Picture());
}

// A profile whose clutter breaks into hundreds of stretches, drawn and pictured
// again and again as a route draws its points, keeps the chart to the items of
// a profile with one stretch.
TEST_F(BrokenLinesTest, ManyStretchesDrawnAgainAndAgainKeepTheItemsOfOne) {
    const auto draw = [&](int stretches) {
        for (std::size_t k = 0; k < series.size(); ++k) series[k]->clear();
        for (std::size_t k = 0; k < series.size(); ++k) ShowLines(series[k], Stretches(k, stretches));
        Picture();
        return view.scene()->items().size();
    };
    const qsizetype one = draw(1);
    EXPECT_EQ(draw(300), one);
    for (int i = 0; i < 10; ++i) draw(300);
    EXPECT_EQ(draw(300), one);
    EXPECT_EQ(chart()->series().size(), static_cast<qsizetype>(series.size()));
}

}  // namespace
