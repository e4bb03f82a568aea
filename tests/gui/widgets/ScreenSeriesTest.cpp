/*
 * Tests ShowAtScreenResolution on a chart shown on screen. The series gets a reduced copy of a
 * 6000-point profile, sized to the plot's device pixel columns. After a resize, it is reduced
 * again from the full profile. A series that other code clears after the call stays empty across
 * resizes, and a later call takes effect again.
 */
#include "widgets/ScreenSeries.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

#include "widgets/ChartPoints.h"

namespace {

// A shown chart with one line series and a jagged 6000-point profile for it.
class ScreenSeriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        QChart* chart = NewProfileChart("profile");
        chart->addSeries(series);
        for (QAbstractAxis* axis : chart->axes()) series->attachAxis(axis);
        chart->axes(Qt::Horizontal).value(0)->setRange(0, 60);
        chart->axes(Qt::Vertical).value(0)->setRange(0, 300);
        view.setChart(chart);
        view.resize(500, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        for (int i = 0; i < 6000; ++i) profile.push_back({i * 0.01, 150 + 100 * std::sin(i * 0.37) * std::cos(i * 0.011)});
    }
    // Gives the device pixel columns across the plot area, rounded up. On a 2x screen, a plot 400
    // pixels wide gives 800.
    double Columns() const { return std::ceil(view.chart()->plotArea().width() * qApp->devicePixelRatio()); }
    void Relayout(int width) {
        view.resize(width, 300);
        // Handling events, then posted events, lets the resize reach the chart layout before the
        // counts are read.
        QApplication::processEvents();
        QApplication::sendPostedEvents();
    }

    QChartView view;
    QLineSeries* series = new QLineSeries;
    std::vector<ChartPoint> profile;
};

TEST_F(ScreenSeriesTest, DrawsAtThePlotsResolutionAndFollowsItsWidth) {
    ShowAtScreenResolution(series, profile);
    const double narrow = Columns();
    ASSERT_GT(narrow, 100);
    // The bound of four points per column plus four is this test's limit for the reduced series.
    // The first x and the last y must match the profile's ends.
    EXPECT_LE(series->count(), 4 * narrow + 4);
    EXPECT_GT(series->count(), narrow);
    EXPECT_EQ(series->at(0).x(), profile.front().X);
    EXPECT_EQ(series->at(series->count() - 1).y(), profile.back().Y);

    Relayout(1200);  // wider: reduced again from all the points
    const double wide = Columns();
    ASSERT_GT(wide, 2 * narrow);
    EXPECT_GT(series->count(), 4 * narrow + 4);
    EXPECT_LE(series->count(), 4 * wide + 4);
    EXPECT_EQ(series->at(series->count() - 1).x(), profile.back().X);
}

TEST_F(ScreenSeriesTest, ASeriesEmptiedElsewhereStaysEmpty) {
    ShowAtScreenResolution(series, profile);
    series->clear();
    Relayout(1200);
    EXPECT_EQ(series->count(), 0);
    ShowAtScreenResolution(series, {{0, 1}, {60, 2}});
    Relayout(700);
    EXPECT_EQ(series->count(), 2);
}

}  // namespace
