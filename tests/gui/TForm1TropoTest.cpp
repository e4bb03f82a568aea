/*
 * Tests the troposcatter page of the main window. TropoPage brings that tab to the front and calls
 * SetID_, which writes the form's state into the page's fields. Its tests cover start-up values,
 * refused input, derived dish gains, clearing results when a coordinate is left, polarisation and
 * tab order. TropoCalculation first puts sample height tiles and the maps in the working folder.
 * It then enters station names and coordinates and presses Button31, checking the result labels,
 * the messages recorded by the fixture and the profile chart.
 */
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "Form1Fixture.h"

namespace {

namespace fs = std::filesystem;

// The fixture ships height tiles only.
const QString kNoLandCover = "Нет тайлов подстилающей поверхности в GeoData/LCV: N55W004, N55W003. В них принято «Нет данных».";

// The main window with its troposcatter page in front.
class TropoPage : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        form->PageControl1->setCurrentWidget(form->TabSheet2);
        form->SetID_();
    }
};

TEST_F(TropoPage, RefreshShowsTheStartUpValues) {
    EXPECT_EQ(form->Edit31->text(), "1.000000");
    EXPECT_EQ(form->Edit45->text(), "0.395");
    EXPECT_EQ(form->Edit63->text(), "5");
    EXPECT_EQ(form->Edit69->text(), "-85");
    EXPECT_EQ(form->Edit38->text(), "99.5");
    EXPECT_EQ(form->Label115->text(), "2628");
    EXPECT_EQ(form->ComboBox2->currentText(), "круговая");  // no polarisation set yet
    EXPECT_EQ(form->Edit63->toolTip(), "от 0.5  до 100 м");
    EXPECT_EQ(form->Edit69->toolTip(), "от - 150 до -50 дБм");
    EXPECT_EQ(form->Edit45->toolTip(), "от 0.03 до 50 ГГц");
}

TEST_F(TropoPage, RejectedValueShowsThePreviousOneAndKeepsTheFocus) {
    // Text that is not a number is refused: the state keeps its value, the field shows it again
    // and focus stays in the field instead of moving on with Tab.
    EnterAndTab(form->Edit57, "abc");
    EXPECT_EQ(form->state().TropoIn.St1.Power, 40);
    EXPECT_EQ(form->Edit57->text(), "40");
    EXPECT_EQ(Focused(), form->Edit57);
    EnterAndTab(form->Edit61, "abc");  // no number, though 0 would be a valid loss
    EXPECT_EQ(form->state().TropoIn.St1.TxLoss, 1);
    EXPECT_EQ(form->Edit61->text(), "1");
    EXPECT_EQ(Focused(), form->Edit61);
}

TEST_F(TropoPage, FrequencyAndDiameterDeriveTheirDishes) {
    const TropoInput& in = form->state().TropoIn;
    // Entering a frequency derives station 1's transmitting gain and station 2's receiving gain,
    // both expected near 27.43 dB.
    EnterAndTab(form->Edit45, "0.635");
    EXPECT_NEAR(in.St1.TxGain, 27.43, 0.005);
    EXPECT_NEAR(in.St2.RxGain, 27.43, 0.005);
    EXPECT_EQ(in.St2.TxGain, 0);  // not derived yet
    EnterAndTab(form->Edit65, "10");  // station 1's receiving dish works at f2 = 0.635 GHz
    // The 10 entered is twice the 5 the page starts with in Edit63, and the expected gain rises by
    // 20·log10(2) ≈ 6.02 dB, from 27.43 to about 33.45 dB.
    EXPECT_NEAR(in.St1.RxGain, 27.43 + 20 * std::log10(2.0), 0.005);
    // The expected beam value is half of 6.61, about 3.305, to match the doubling above.
    EXPECT_NEAR(in.RxBeam1, 6.61 / 2, 0.005);
}

TEST_F(TropoPage, LeavingACoordinateClearsTheResults) {
    // Fake results are put in first so that their clearing can be seen.
    form->Label118->setText("9.99");
    form->hgtSeries_->append(0, 0);
    EnterAndTab(form->Edit31, "1");
    EXPECT_EQ(form->Label118->text(), "");
    EXPECT_EQ(form->hgtSeries_->count(), 0);
    EXPECT_EQ(form->state().TropoIn.PrevLat1, 1);
    // The station names are still empty, so only the separator is left in the chart title.
    EXPECT_EQ(form->Chart2->chart()->title(), " - ");
}

TEST_F(TropoPage, NamesPolarisationAndTabOrder) {
    Type(form->Edit36, "");
    // The field is emptied first and the name is then inserted directly; Tab commits it to the
    // state.
    form->Edit36->insert("Пункт А");
    QTest::keyClick(form->Edit36, Qt::Key_Tab);
    EXPECT_EQ(form->state().TropoIn.Name1, "Пункт А");
    form->ComboBox2->setFocus(Qt::TabFocusReason);
    // From circular, one step up selects the entry stored as "H".
    QTest::keyClick(form->ComboBox2, Qt::Key_Up);
    EXPECT_EQ(form->state().TropoIn.Polarization, "H");
    form->state().TropoIn.Polarization = "V";
    form->SetID_();
    // A stored "V" selects the first entry of the combo box.
    EXPECT_EQ(form->ComboBox2->currentIndex(), 0);

    QTest::mouseClick(form->Edit36, Qt::LeftButton);
    QStringList order{Focused()->objectName()};
    // Twenty-four Tab presses visit 25 widgets, counting the one clicked first.
    for (int i = 0; i < 24; ++i) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        order << Focused()->objectName();
    }
    const QStringList expected{"Edit36", "Edit37", "Edit31", "Edit30", "Edit32", "Edit33", "Edit45",
                               "Edit53", "Edit57", "Edit58", "Edit59", "Edit60", "Edit61", "Edit62",
                               "Edit63", "Edit64", "Edit65", "Edit66", "Edit67", "Edit68", "Edit69",
                               "Edit70", "ComboBox2", "Edit38", "Button31"};
    EXPECT_EQ(order, expected);
}

// The page in a working folder with the sample terrain tiles and the ITU-R maps.
class TropoCalculation : public TropoPage {
protected:
    // Puts the sample tiles and the maps in place through the fixture's BeforeStart hook.
    void BeforeStart() override { PutSampleTilesAndMaps(); }
    void EnterStations(const char* lat1, const char* lon1, const char* lat2, const char* lon2) {
        EnterAndTab(form->Edit36, "A");
        EnterAndTab(form->Edit37, "B");
        EnterAndTab(form->Edit31, lat1);
        EnterAndTab(form->Edit32, lon1);
        EnterAndTab(form->Edit30, lat2);
        EnterAndTab(form->Edit33, lon2);
    }
};

TEST_F(TropoCalculation, CalculateFillsResultsAndChart) {
    EnterStations("55.95", "-3.2", "55.05", "-2.05");
    EXPECT_FALSE(form->Label133->isVisible());
    QTest::mouseClick(form->Button31, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    // No land-cover tiles: the user is told, and the results are shown all the same.
    EXPECT_EQ(recorder.messages, QStringList{kNoLandCover});
    EXPECT_EQ(form->TropoTilesNote->text(), kNoLandCover);

    EXPECT_EQ(form->Label118->text(), "123.53");
    EXPECT_EQ(form->Label120->text(), "144");
    EXPECT_EQ(form->Label161->text(), "23");
    EXPECT_EQ(form->Label163->text(), "10.6");
    EXPECT_EQ(form->Label135->text(), "0");  // 0.395 GHz: no gas
    for (QLabel* label : {form->Label125, form->Label127, form->Label141, form->Label132, form->Label174, form->Label215})
        EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
    EXPECT_TRUE(form->Label133->isVisible());
    EXPECT_TRUE(form->Label121->isVisible());

    // The path has N steps, so it has N + 1 points.
    const std::size_t points = static_cast<std::size_t>(form->state().TropoPath.N) + 1;
    // The profile is drawn at the plot's resolution: from end to end, at most
    // four points a pixel column.
    const QList<QPointF> profile = form->hgtSeries_->points();
    // Columns are counted in device pixels, so a scaled screen allows more points.
    const double columns = std::ceil(form->Chart2->chart()->plotArea().width() * qApp->devicePixelRatio());
    ASSERT_GT(columns, 100);
    EXPECT_LE(static_cast<double>(profile.size()), std::min(static_cast<double>(points), 4 * columns + 4));
    EXPECT_GT(static_cast<double>(profile.size()), columns);
    EXPECT_EQ(profile.front().x(), 0);
    // The profile ends at the x of station 2's antenna line.
    EXPECT_DOUBLE_EQ(profile.back().x(), form->h2antSeries_->at(0).x());
    EXPECT_EQ(form->Chart2LineSeries5_->count(), 5);
    EXPECT_EQ(form->h2antSeries_->count(), 2);
    QChart* chart = form->Chart2->chart();
    EXPECT_EQ(chart->title(), "A - B");
    auto* axisX = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axisX, nullptr);
    EXPECT_LE(axisX->min(), 0);
    EXPECT_GE(axisX->max(), 123.5);

    // A click into the results group calculates again, to the same figures.
    const QString margin = form->Label132->text();
    form->Label132->clear();
    // This click is 5 px in from the group's right edge and 30 px down, on the group itself rather
    // than on a label inside it.
    QTest::mouseClick(form->GroupBox13, Qt::LeftButton, {}, QPoint(form->GroupBox13->width() - 5, 30));
    EXPECT_EQ(form->Label132->text(), margin);
}

TEST_F(TropoCalculation, AStationInSightIsRefused) {
    // The two stations are close together, so the calculation stops with the second message and
    // shows no results.
    EnterStations("55.99", "-3.1", "55.99", "-3.0");
    QTest::mouseClick(form->Button31, Qt::LeftButton);
    EXPECT_EQ(recorder.messages, (QStringList{kNoLandCover, "Тропосферного канала нет!"}));
    EXPECT_EQ(form->Label118->text(), "");
    EXPECT_EQ(form->hgtSeries_->count(), 0);
    // The entered longitude is still stored even though the calculation was refused.
    EXPECT_EQ(form->state().TropoIn.PrevLon2, -3.0);
}

TEST_F(TropoCalculation, AMissingClimateMapIsAnErrorNamingIt) {
    // The climate map is removed from the working folder before the calculation.
    fs::remove("TropoClim.txt");
    EnterStations("55.95", "-3.2", "55.05", "-2.05");
    QTest::mouseClick(form->Button31, Qt::LeftButton);
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(recorder.errors[0].contains("TropoClim.txt")) << recorder.errors[0].toStdString();
    EXPECT_EQ(form->Label118->text(), "");
    EXPECT_EQ(form->state().TropoIn.PrevLat1, 1);  // the next request builds the path again
}

}  // namespace
