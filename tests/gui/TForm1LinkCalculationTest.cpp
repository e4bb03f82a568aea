/*
 * GUI tests of the link calculation on the main window, run in a folder with sample terrain tiles
 * and the ITU-R maps. Each test enters two stations, clicks Button2, and checks the result labels,
 * the chart's series and axes, and the notes about missing or refused tiles. Repeated clicks must
 * reuse the loaded tiles and must not show the same tile note twice. HangLimit ends the program if
 * the tiny-then-long link case hangs. Other tests cover buildings on the chart, checked by pixel
 * colour, station swap and missing maps.
 */
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "Form1Fixture.h"
#include "../core/geodata/TileArchives.h"
#include "geodata/Tiles.h"

namespace {

namespace fs = std::filesystem;

// The main window in a working folder with the sample terrain tiles and the ITU-R maps.
class LinkCalculation : public Form1Test {
protected:
    // The tiles and maps must be in place before the window starts.
    void BeforeStart() override { PutSampleTilesAndMaps(); }

    // Station A at 55.95, -3.2 and station B at 55.5, -2.9; each EnterAndTab commits the field by
    // leaving it, as a user would.
    void EnterSouthernUplandsLink() {
        EnterAndTab(form->Edit18, "A");
        EnterAndTab(form->Edit19, "B");
        EnterAndTab(form->Edit7, "55.95");
        EnterAndTab(form->Edit8, "55.5");
        EnterAndTab(form->Edit15, "-3.2");
        EnterAndTab(form->Edit16, "-2.9");
        EnterAndTab(form->Edit39, "10");
        EnterAndTab(form->Edit46, "11");
        EnterAndTab(form->Edit17, "99.99");
    }

    QString Text(QLabel* label) const { return label->text(); }
};

TEST_F(LinkCalculation, CalculateFillsResultsAndChartThenReusesThePath) {
    EnterSouthernUplandsLink();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();

    // 53.448 km (1070 steps), azimuth 159.3 degrees; free space 92.44 + 20 + 20 lg 53.448.
    EXPECT_EQ(Text(form->Label30), "53.45");
    EXPECT_EQ(Text(form->Label31), "159");
    EXPECT_EQ(Text(form->Label33), "133.0");  // 40 - 1 + 5 + 5 - 1 + 85 with the default equipment
    EXPECT_EQ(Text(form->Label36), "147.0");
    for (QLabel* label : {form->Label39, form->Label3, form->Label41, form->Label8, form->Label10, form->Label48,
                          form->Label202, form->Label209})
        EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
    EXPECT_NE(Text(form->Label3), "0.0");

    // 1070 steps give 1071 profile points, one at each end.
    EXPECT_EQ(form->hgtSeries->count(), 1071);
    EXPECT_EQ(form->hlcSeries->count(), 0);  // no land-cover tiles: no vegetation, no buildings
    EXPECT_EQ(form->hblSeries->count(), 0);
    EXPECT_EQ(form->hseSeries->count(), 0);  // no land-cover tiles: no data, no water
    // The antenna line and the line of sight are each drawn from end to end with two points.
    EXPECT_EQ(form->h1antSeries->count(), 2);
    EXPECT_EQ(form->hLOSSeries->count(), 2);
    QChart* chart = form->Chart1->chart();
    EXPECT_EQ(chart->title(), "A - B");
    EXPECT_TRUE(chart->legend()->isVisible());
    auto* axisX = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axisX, nullptr);
    EXPECT_LE(axisX->min(), 0);
    EXPECT_GE(axisX->max(), 53.44);
    EXPECT_LT(axisX->max(), 56);
    // Round ticks: the distance from 0 to the path length, heights at whole tick steps.
    EXPECT_EQ(axisX->min(), 0);
    // The axis ends exactly at the last profile distance, not at a rounded-up tick.
    EXPECT_EQ(axisX->max(), form->hgtSeries->at(form->hgtSeries->count() - 1).x());
    EXPECT_EQ(axisX->tickInterval(), 10);
    auto* axisY = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(axisY, nullptr);
    // yStep is the spacing of the tick marks; min and max must both be whole multiples of it.
    const double yStep = (axisY->max() - axisY->min()) / (axisY->tickCount() - 1);
    EXPECT_EQ(std::fmod(axisY->min(), yStep), 0) << axisY->min() << " " << yStep;
    EXPECT_EQ(std::fmod(axisY->max(), yStep), 0) << axisY->max() << " " << yStep;
    // No land-cover tiles ship: the user is told which.
    const QString note = "Нет тайлов подстилающей поверхности в GeoData/LCV: N55W004, N55W003. В них принято «Нет данных».";
    EXPECT_EQ(recorder.messages, QStringList{note});

    const QString margin = Text(form->Label8);
    // A second click on the same path must load no tiles, give the same margin and show no new
    // box.
    const std::uint64_t loads = TileLoadCount();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(TileLoadCount(), loads);
    EXPECT_EQ(Text(form->Label8), margin);
    EXPECT_EQ(recorder.messages.size(), 1);  // told once; the note stays on the page
    EXPECT_EQ(form->LinkTilesNote->text(), note);
}

// Three clicks with the same missing tiles show one box, and the note stays visible each time. A
// different set of tiles brings its own box, and returning to the first set brings none.
TEST_F(LinkCalculation, TheMissingTilesNoteStaysOnThePageAndItsBoxComesOncePerSetOfTiles) {
    EnterSouthernUplandsLink();
    const QString lcv = "Нет тайлов подстилающей поверхности в GeoData/LCV: N55W004, N55W003. В них принято «Нет данных».";
    for (int request = 0; request < 3; ++request) {
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        EXPECT_EQ(form->LinkTilesNote->text(), lcv);
        EXPECT_TRUE(form->LinkTilesNote->isVisible());
    }
    EXPECT_EQ(recorder.messages, QStringList{lcv});

    EnterAndTab(form->Edit8, "56.2");  // station 2 in N56W003: other tiles are missing
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_EQ(recorder.messages.size(), 2);
    EXPECT_EQ(form->LinkTilesNote->text(), recorder.messages[1]);
    EXPECT_TRUE(recorder.messages[1].startsWith("Нет тайлов высот в GeoData/SRTM3: N56W004, N56W003."));

    EnterAndTab(form->Edit8, "55.5");  // the first set again: the box came with it before
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(recorder.messages.size(), 2);
    EXPECT_EQ(form->LinkTilesNote->text(), lcv);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
}

// Ends the test program when the object is not gone within `limit`: a hang
// shows as a failure with its reason rather than as a test that never ends.
class HangLimit {
public:
    // watch_ is declared after the mutex, the condition variable and the flag, so they are built
    // before the thread starts using them. wait_for with a predicate copes with spurious wakeups
    // and with a notify that comes before the wait. On timeout, std::_Exit ends the process at
    // once, without destructors or test teardown, so the hung calculation cannot block the exit.
    HangLimit(std::chrono::seconds limit, const char* what)
        : watch_([this, limit, what] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "hang: %s did not finish within %lld s\n", what,
                               static_cast<long long>(limit.count()));
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    // The flag is set under the lock and the thread is joined before the members it uses are
    // destroyed.
    ~HangLimit() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        watch_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    // Guarded by mutex_; the watcher reads it only through the wait predicate.
    bool finished_ = false;
    std::thread watch_;
};

TEST_F(LinkCalculation, AOneMetreLinkThenAFiftyKilometreLinkBothFinishAndDraw) {
    // One limit covers both calculations, since either could hang.
    const HangLimit limit(std::chrono::seconds(120), "the 1 m link and the 53 km link after it");
    EnterSouthernUplandsLink();
    EnterAndTab(form->Edit8, "55.950009");  // 1.0 m north of station 1
    EnterAndTab(form->Edit16, "-3.2");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    EXPECT_EQ(Text(form->Label30), "0.00");
    EXPECT_EQ(form->hgtSeries->count(), 2);  // one step
    auto* axisX = qobject_cast<QValueAxis*>(form->Chart1->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axisX, nullptr);
    EXPECT_EQ(axisX->max(), form->hgtSeries->at(1).x());
    // At most 10 tick intervals across a 1 m span; the small excess over 10 allows for rounding.
    EXPECT_LE((axisX->max() - axisX->min()) / axisX->tickInterval(), 10.000001);
    // grab renders the chart, so a hang or crash while drawing the ticks would surface here.
    form->Chart1->grab();  // drawn, ticks and labels included

    EnterAndTab(form->Edit8, "55.5");
    EnterAndTab(form->Edit16, "-2.9");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    EXPECT_EQ(Text(form->Label30), "53.45");
    EXPECT_EQ(form->hgtSeries->count(), 1071);
    // axisX was fetched for the first link, so this relies on the chart keeping the same axis
    // object across calculations.
    EXPECT_EQ(axisX->tickInterval(), 10);
    form->Chart1->grab();
}

TEST_F(LinkCalculation, BuildingsAreDrawnOnlyWhereThereAreSomeSoTheTerrainShows) {
    EnterSouthernUplandsLink();
    ObstacleTable& obstacles = form->state().Obstacles;
    // Two buildings, obstacle type 2: from 10 to 12 km with height 25, and from 30 to 31 km with
    // height 40.
    obstacles.ObsStart = {10, 30};
    obstacles.ObsHeight = {25, 40};
    obstacles.ObsEnd = {12, 31};
    obstacles.ObsType = {2, 2};
    QChart* chart = form->Chart1->chart();
    const qsizetype seriesCount = chart->series().size();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();

    // The first stretch is the series itself, from the ground before it to the ground after it.
    const QList<QPointF> first = form->hblSeries->points();
    ASSERT_GE(first.size(), 40);
    EXPECT_GT(first.front().x(), 9.9);
    EXPECT_LT(first.back().x(), 12.1);
    // 0.04995 km is the profile step, 53.448 / 1070, so the building series starts exactly on the
    // terrain point below it.
    EXPECT_EQ(first.front(), form->hgtSeries->at(static_cast<int>(std::lround(first.front().x() / 0.04995))));
    // The second stretch is drawn beside it in the same maroon, without a series of its own.
    EXPECT_EQ(chart->series().size(), seriesCount);
    EXPECT_EQ(form->hlcSeries->count(), 0);  // no vegetation: the grey terrain line is the one seen
    // Columns of the plot area between two distances with a pixel of the buildings' maroon.
    const auto maroonColumns = [&](double fromKm, double toKm) {
        const QImage shown = form->Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = shown.devicePixelRatio();
        const auto pixel = [&](double km, double m) {
            return form->Chart1->mapFromScene(chart->mapToScene(chart->mapToPosition({km, m}))) * ratio;
        };
        const QPointF from = pixel(fromKm, 0), to = pixel(toKm, 0);
        const QRectF plot = chart->plotArea();
        const int top = static_cast<int>(form->Chart1->mapFromScene(chart->mapToScene(plot.topLeft())).y() * ratio);
        const int bottom = static_cast<int>(form->Chart1->mapFromScene(chart->mapToScene(plot.bottomLeft())).y() * ratio);
        int columns = 0;
        for (int x = static_cast<int>(from.x()); x < static_cast<int>(to.x()); ++x) {
            bool maroon = false;
            for (int y = top; y < bottom; ++y) maroon |= shown.pixel(x, y) == qRgb(0x80, 0, 0);
            columns += maroon;
        }
        return columns;
    };
    // The second building is drawn, and nothing maroon bridges the 14 to 28 km gap between the
    // two.
    EXPECT_GT(maroonColumns(29.9, 31.1), 5);
    EXPECT_EQ(maroonColumns(14, 28), 0);

    form->TraceClear();  // the further line goes with the series
    EXPECT_EQ(chart->series().size(), seriesCount);
    EXPECT_EQ(form->hblSeries->count(), 0);
    EXPECT_EQ(maroonColumns(29.9, 31.1), 0);
}

TEST_F(LinkCalculation, APathOverAMissingHeightTileNamesIt) {
    EnterSouthernUplandsLink();
    // Station 2 moves into tile N56W003, which is missing, so the path crosses tiles with no
    // height data.
    EnterAndTab(form->Edit8, "56.2");  // station 2 in N56W003, which is missing
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    ASSERT_EQ(recorder.messages.size(), 1);
    // The missing tiles are named and their height is taken as 0 m, yet no error is raised.
    EXPECT_TRUE(recorder.messages[0].startsWith("Нет тайлов высот в GeoData/SRTM3: N56W004, N56W003. Высота в них принята равной 0 м.\n"))
        << recorder.messages[0].toStdString();
    EXPECT_FALSE(Text(form->Label8).isEmpty());  // the results are shown all the same
}

TEST_F(LinkCalculation, APathOverARefusedHeightTileNamesItAndWhy) {
    // An SRTM1 tile (3601 x 3601 samples) put under the SRTM3 name of N56W004.
    std::string srtm1(2 * 3601 * 3601, '\0');
    // Samples are two bytes each; setting every second byte gives each big-endian sample the value
    // 100, so a tile that was wrongly accepted would show 100 rather than 0.
    for (std::size_t i = 1; i < srtm1.size(); i += 2) srtm1[i] = 100;
    WriteZip("GeoData/SRTM3/N56W004.hgt.zip", {{"N56W004.hgt", srtm1}}, true);
    EnterSouthernUplandsLink();
    EnterAndTab(form->Edit8, "56.2");
    // Station 2 at 56.2, -3.5 lies inside N56W004, so the path's last sample comes from the
    // refused tile.
    EnterAndTab(form->Edit16, "-3.5");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].startsWith(
        "Нет тайлов высот в GeoData/SRTM3: N56W004 (3601 × 3601 точек, нужен тайл SRTM3 1201 × 1201). "
        "Высота в них принята равной 0 м.\n"))
        << recorder.messages[0].toStdString();
    // The refused tile counts as missing, so the last terrain sample is 0.
    EXPECT_EQ(form->state().LinkPath.Terrain.back(), 0);
}

TEST_F(LinkCalculation, SwapClearsTheResultsAndShowsTheExchangedStations) {
    EnterSouthernUplandsLink();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    // Button18 swaps the stations: station B's latitude moves to Edit7, station A's longitude to
    // Edit16, and the names and the Edit39 value are exchanged. The results and the chart are then
    // cleared.
    QTest::mouseClick(form->Button18, Qt::LeftButton);
    EXPECT_EQ(form->Edit7->text(), "55.500000");
    EXPECT_EQ(form->Edit16->text(), "-3.200000");
    EXPECT_EQ(form->Edit39->text(), "11");
    EXPECT_EQ(form->Edit18->text(), "B");
    EXPECT_TRUE(Text(form->Label30).isEmpty());
    EXPECT_EQ(form->hgtSeries->count(), 0);
    EXPECT_EQ(form->Chart1->chart()->title(), " - ");
    EXPECT_TRUE(form->state().StationsSwapped);

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(Text(form->Label30), "53.45");
    // The reverse azimuth is the first one turned by about 180 degrees.
    EXPECT_EQ(Text(form->Label31), "340");  // 339.55 degrees
    EXPECT_EQ(form->Chart1->chart()->title(), "B - A");
}

TEST_F(LinkCalculation, MissingMapsShowTheErrorAndNoResults) {
    // Removes every .txt file in the working folder, which takes away the maps the calculation
    // needs; the calculation then gives exactly one error and no distance.
    for (const auto& map : fs::directory_iterator(".")) if (map.path().extension() == ".txt") fs::remove(map.path());
    EnterSouthernUplandsLink();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(Text(form->Label30).isEmpty());
}

}  // namespace
