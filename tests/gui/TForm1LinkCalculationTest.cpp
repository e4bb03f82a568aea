#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QValueAxis>

#include <cmath>

#include "Form1Fixture.h"
#include "../core/geodata/TileArchives.h"
#include "geodata/Tiles.h"

namespace {

namespace fs = std::filesystem;

// The main window in a working folder with the sample terrain tiles and the ITU-R maps.
class LinkCalculation : public Form1Test {
protected:
    void BeforeStart() override { PutSampleTilesAndMaps(); }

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

    EXPECT_EQ(form->hgtSeries->count(), 1071);
    EXPECT_EQ(form->hlcSeries->count(), 1071);
    EXPECT_EQ(form->hseSeries->count(), 0);  // no land-cover tiles: no data, no water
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
    EXPECT_EQ(axisX->max(), form->hgtSeries->at(form->hgtSeries->count() - 1).x());
    EXPECT_EQ(axisX->tickInterval(), 10);
    auto* axisY = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    ASSERT_NE(axisY, nullptr);
    const double yStep = (axisY->max() - axisY->min()) / (axisY->tickCount() - 1);
    EXPECT_EQ(std::fmod(axisY->min(), yStep), 0) << axisY->min() << " " << yStep;
    EXPECT_EQ(std::fmod(axisY->max(), yStep), 0) << axisY->max() << " " << yStep;
    // No land-cover tiles ship: the user is told which, once per request.
    EXPECT_EQ(recorder.messages,
              QStringList{"Нет тайлов подстилающей поверхности в GeoData/LCV: N55W004, N55W003. В них принято «Нет данных»."});

    const QString margin = Text(form->Label8);
    const std::uint64_t loads = TileLoadCount();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(TileLoadCount(), loads);
    EXPECT_EQ(Text(form->Label8), margin);
    EXPECT_EQ(recorder.messages.size(), 2);
}

TEST_F(LinkCalculation, APathOverAMissingHeightTileNamesIt) {
    EnterSouthernUplandsLink();
    EnterAndTab(form->Edit8, "56.2");  // station 2 in N56W003, which is missing
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].startsWith("Нет тайлов высот в GeoData/SRTM3: N56W004, N56W003. Высота в них принята равной 0 м.\n"))
        << recorder.messages[0].toStdString();
    EXPECT_FALSE(Text(form->Label8).isEmpty());  // the results are shown all the same
}

TEST_F(LinkCalculation, APathOverARefusedHeightTileNamesItAndWhy) {
    // An SRTM1 tile (3601 x 3601 samples) put under the SRTM3 name of N56W004.
    std::string srtm1(2 * 3601 * 3601, '\0');
    for (std::size_t i = 1; i < srtm1.size(); i += 2) srtm1[i] = 100;
    WriteZip("GeoData/SRTM3/N56W004.hgt.zip", {{"N56W004.hgt", srtm1}}, true);
    EnterSouthernUplandsLink();
    EnterAndTab(form->Edit8, "56.2");
    EnterAndTab(form->Edit16, "-3.5");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].startsWith(
        "Нет тайлов высот в GeoData/SRTM3: N56W004 (3601 × 3601 точек, нужен тайл SRTM3 1201 × 1201). "
        "Высота в них принята равной 0 м.\n"))
        << recorder.messages[0].toStdString();
    EXPECT_EQ(form->state().LinkPath.Terrain.back(), 0);
}

TEST_F(LinkCalculation, SwapClearsTheResultsAndShowsTheExchangedStations) {
    EnterSouthernUplandsLink();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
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
    EXPECT_EQ(Text(form->Label31), "340");  // 339.55 degrees
    EXPECT_EQ(form->Chart1->chart()->title(), "B - A");
}

TEST_F(LinkCalculation, MissingMapsShowTheErrorAndNoResults) {
    for (const auto& map : fs::directory_iterator(".")) if (map.path().extension() == ".txt") fs::remove(map.path());
    EnterSouthernUplandsLink();
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    EXPECT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(Text(form->Label30).isEmpty());
}

}  // namespace
