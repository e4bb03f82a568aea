#include <QAbstractButton>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>

#include "Form1Fixture.h"

namespace {

namespace fs = std::filesystem;

// The main window on the "Канал ЗС-ЛА" page.
class AircraftPage : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        form->PageControl1->setCurrentWidget(form->TabSheet4);
    }

    // The stations of the typical ground-to-aircraft link, written into the input set
    // and shown as a file or preset would.
    void LoadTypicalFlight(double groundFreq, double airFreq) {
        GroundAirInput& in = form->state().AirIn;
        in.GroundLat = 56.228457;
        in.GroundLon = 35.792774;
        in.Ground = {.Freq = groundFreq, .Power = 33, .AntHeight = 2, .TxLoss = 2, .RxLoss = 2, .TxGain = 20,
                     .RxGain = 20, .Sens = -85};
        in.Air = {.Freq = airFreq, .Power = 33, .AntHeight = 0, .TxLoss = 0, .RxLoss = 0, .TxGain = 3, .RxGain = 3,
                  .Sens = -85};
        in.Polarization = "V";
        in.Availability = 99.5;
        in.Azimuth = 45;
        in.ClimbAngle = 30;
        in.FlightAlt = 1000;
        in.ReflMod = in.ReflPhase = 0.5;
        form->SetID_4();
    }

    static QList<QPointF> Points(QLineSeries* series) { return series->points(); }
};

TEST_F(AircraftPage, RefreshShowsTheInputSetAndThePotentials) {
    EXPECT_EQ(form->Label180->text(), "---");
    LoadTypicalFlight(2.2, 2.7);
    GroundAirInput& in = form->state().AirIn;
    EXPECT_EQ(form->Edit71->text(), "56.228457");
    EXPECT_EQ(form->Edit74->text(), "2.2");
    EXPECT_EQ(form->Edit86->text(), "-85");
    EXPECT_EQ(form->Edit2->text(), "0.5");
    EXPECT_EQ(form->Edit91->text(), "1000");
    EXPECT_EQ(form->Label217->text(), "2628");
    EXPECT_EQ(form->Label180->text(), "139");
    EXPECT_EQ(form->Label181->text(), "139");
    EXPECT_FALSE(form->Edit92->isEnabled());

    // The azimuth is shown rounded, halves to even.
    in.Azimuth = 45.5;
    in.Availability = 99.9;
    form->SetID_4();
    EXPECT_EQ(form->Edit89->text(), "46");
    EXPECT_EQ(form->Label217->text(), "526");
    in.Azimuth = 44.5;
    form->SetID_4();
    EXPECT_EQ(form->Edit89->text(), "44");
}

TEST_F(AircraftPage, PolarisationBoxShowsTheValueTheInputSetHolds) {
    EXPECT_EQ(form->ComboBox3->currentText(), "V");  // from the start, as the input set holds it
    EXPECT_EQ(form->state().AirIn.Polarization, "V");
    form->ComboBox3->setCurrentIndex(1);
    emit form->ComboBox3->activated(1);
    EXPECT_EQ(form->state().AirIn.Polarization, "H");
    form->state().AirIn.Polarization = "C";  // as a data file may hold it: neither item
    form->SetID_4();
    EXPECT_EQ(form->ComboBox3->currentIndex(), -1);
    form->state().AirIn.Polarization = "V";
    form->SetID_4();
    EXPECT_EQ(form->ComboBox3->currentIndex(), 0);
}

TEST_F(AircraftPage, RejectedEntriesKeepTheFocus) {
    LoadTypicalFlight(2.2, 2.7);
    // A refreshing field shows its previous value again.
    EnterAndTab(form->Edit74, "0.03");
    EXPECT_EQ(form->state().AirIn.Ground.Freq, 2.2);
    EXPECT_EQ(form->Edit74->text(), "2.2");
    EXPECT_EQ(Focused(), form->Edit74);

    // The flight parameters have no refresh and stay blank.
    EnterAndTab(form->Edit90, "95");
    EXPECT_EQ(form->state().AirIn.ClimbAngle, 30);
    EXPECT_EQ(form->Edit90->text(), " ");
    EXPECT_EQ(Focused(), form->Edit90);

    EnterAndTab(form->Edit90, "0.1");
    EXPECT_EQ(form->state().AirIn.ClimbAngle, 0.1);
    EXPECT_EQ(Focused(), form->Edit91);
}

TEST_F(AircraftPage, AcceptedEntryRefreshesThePotentials) {
    LoadTypicalFlight(2.2, 2.7);
    EnterAndTab(form->Edit76, "40");
    EXPECT_EQ(form->Label180->text(), "146");
    EXPECT_EQ(Focused(), form->Edit77);
}

TEST_F(AircraftPage, TabOrderFollowsTheStationsThenTheFlight) {
    LoadTypicalFlight(2.2, 2.7);  // every field valid, so that no exit keeps the focus
    const std::pair<QWidget*, QWidget*> steps[] = {
        {form->Edit72, form->Edit73}, {form->Edit73, form->Edit74}, {form->Edit87, form->ComboBox3},
        {form->ComboBox3, form->Edit88}, {form->Edit88, form->Edit90}, {form->Edit91, form->Button16},
        {form->Edit89, form->Edit1},  {form->Edit1, form->Edit2},
    };
    for (const auto& [from, to] : steps) {
        from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_EQ(Focused(), to) << from->objectName().toStdString();
    }
}

TEST_F(AircraftPage, CalculationChartsEveryKilometreAndOpensTheExportDistance) {
    LoadTypicalFlight(1, 1);
    form->state().AirRes.MaxRange = 5;
    EnterAndTab(form->Edit1, "0");  // no reflection; also refreshes the page
    QTest::mouseClick(form->Button16, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty());

    // 139 dB at 1 GHz: 92.44 + 20 log10 k stays within it up to 212 km.
    const GroundAirResult& res = form->state().AirRes;
    EXPECT_EQ(res.MaxRange, 212);
    const QList<QPointF> m12 = Points(form->mar12Series);
    ASSERT_EQ(m12.size(), 212);
    EXPECT_EQ(m12.front().x(), 1);
    EXPECT_NEAR(m12.front().y(), 139 - 92.44, 1e-9);
    EXPECT_EQ(m12.back().x(), 212);
    EXPECT_EQ(Points(form->mar21Series), m12);
    EXPECT_EQ(Points(form->zeroMarginSeries), (QList<QPointF>{{0, 0}, {212, 0}}));
    EXPECT_TRUE(form->Edit92->isEnabled());
    EXPECT_FALSE(form->Button15->isEnabled());

    EnterAndTab(form->Edit92, "212.001");
    EXPECT_EQ(form->Edit92->text(), " ");
    EXPECT_EQ(Focused(), form->Edit92);
    EXPECT_TRUE(form->Button15->isEnabled());
    EnterAndTab(form->Edit92, "212");
    EXPECT_EQ(form->state().AirIn.ExportDist, 212);

    // The next refresh closes the export distance again.
    EnterAndTab(form->Edit88, "99");
    EXPECT_FALSE(form->Edit92->isEnabled());
    EXPECT_TRUE(form->Button15->isEnabled());
}

TEST_F(AircraftPage, ExportFillsTheRadioLinkPageAndClearsItsResults) {
    LoadTypicalFlight(1, 0.9);  // at or below 1 GHz: no rain map needed
    form->state().AirIn.Polarization = "H";
    form->SetID_4();
    QTest::mouseClick(form->Button16, Qt::LeftButton);
    EnterAndTab(form->Edit92, "10");
    ASSERT_TRUE(recorder.errors.isEmpty());

    // Shown on the radio-link page before: a result, the chart title, the winter season.
    RadioLinkInput& link = form->state().LinkIn;
    form->RadioGroup1Items->button(1)->click();
    const RadioLinkInput before = link;
    form->Label30->setText("12.3");
    form->Chart1->chart()->setTitle("A - B");
    form->state().MapGrid.HgtValid = true;

    QTest::mouseClick(form->Button15, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty());
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_EQ(form->Edit18->text(), "ЗС");
    EXPECT_EQ(form->Edit19->text(), "ЛА");
    EXPECT_EQ(form->Edit7->text(), "56.228457");
    EXPECT_EQ(form->Edit15->text(), "35.792774");
    // 10 km on the course 45: about 0.0635 degrees north and 0.1143 east.
    EXPECT_NEAR(link.Lat2, 56.228457 + 0.06354, 1e-5);
    EXPECT_EQ(form->Edit8->text(), QString::fromStdString(FormatFixed(link.Lat2, 6)));
    EXPECT_EQ(form->Edit16->text(), QString::fromStdString(FormatFixed(link.Lon2, 6)));
    EXPECT_TRUE(form->Edit16->text().startsWith("35.90")) << form->Edit16->text().toStdString();
    EXPECT_EQ(form->Edit39->text(), "1");
    EXPECT_EQ(form->Edit46->text(), "0.9");
    EXPECT_EQ(form->Edit41->text(), "2");
    EXPECT_EQ(form->Edit49->text(), "1000");  // the climb of 30 degrees is at the flight altitude by 10 km
    EXPECT_EQ(form->Edit43->text(), "20");
    EXPECT_EQ(form->Edit51->text(), "3");
    EXPECT_EQ(form->Edit50->text(), "0");
    EXPECT_EQ(form->Edit52->text(), "-85");
    EXPECT_EQ(form->Edit17->text(), "99.5");
    EXPECT_EQ(form->Label46->text(), "2628");
    EXPECT_EQ(form->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(link.Polarization, "H");

    // Results and chart cleared; season, PTime, change detectors and maps untouched.
    EXPECT_EQ(form->Label30->text(), "");
    EXPECT_EQ(form->Chart1->chart()->title(), " - ");
    EXPECT_EQ(form->RadioGroup1Items->checkedId(), 1);
    EXPECT_EQ(link.Season, 1);
    EXPECT_EQ(link.PTime, before.PTime);
    EXPECT_EQ(link.PrevLat1, before.PrevLat1);
    EXPECT_EQ(link.PrevLon2, before.PrevLon2);
    EXPECT_TRUE(form->state().MapGrid.HgtValid);

    // No radio-link field holds the focus, so none stores its rounded text over the position.
    EXPECT_EQ(qobject_cast<QLineEdit*>(Focused()), nullptr);
    const double lat2 = link.Lat2;
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(link.Lat2, lat2);
}

TEST_F(AircraftPage, NoRangeLeavesOnlyTheStartOfTheZeroLine) {
    LoadTypicalFlight(1, 1);
    GroundAirInput& in = form->state().AirIn;
    in.Ground.Power = in.Air.Power = 0;
    in.Ground.Sens = in.Air.Sens = -50;  // 71 dB: short of the 92.44 dB at 1 km
    form->SetID_4();
    form->Button16Click();
    EXPECT_EQ(form->state().AirRes.MaxRange, 0);
    EXPECT_TRUE(Points(form->mar12Series).isEmpty());
    EXPECT_EQ(Points(form->zeroMarginSeries), (QList<QPointF>{{0, 0}, {0, 0}}));
}

TEST_F(AircraftPage, MissingRainMapEndsTheCalculationWithAnError) {
    LoadTypicalFlight(2.2, 2.7);
    QTest::mouseClick(form->Button16, Qt::LeftButton);
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(recorder.errors.front().contains("ESARAIN")) << recorder.errors.front().toStdString();
    EXPECT_TRUE(Points(form->mar12Series).isEmpty());
    EXPECT_FALSE(form->Edit92->isEnabled());
}

// The typical link above 1 GHz with the real ITU-R maps in the working folder.
class AircraftWithMaps : public AircraftPage {
protected:
    void BeforeStart() override {
        for (const auto& map : fs::directory_iterator(ItuDir())) fs::create_symlink(map.path(), map.path().filename());
    }
};

// The typical link, worked out by hand from the page's own inputs while the
// radio-link page holds another availability (99.99 %), which must not enter:
// - 99.5 % gives PTime = 99.4999901 %, rain exceeded for q = 0.5000099 % of the
//   time; the rain maps at the ground station (bilinear) give Mt = 499.4959728 mm,
//   beta = 0.2634122358, Pr6 = 34.43869755 %, P0 = 2.787311339 %, so R =
//   2.31203812 mm/h and d0 = 35 exp(-0.015 R) = 33.8069867 km;
// - "V", horizontal path: at 2.2 GHz k = 1.182135007e-4, alpha = 0.9724590243,
//   gamma_R = k R^alpha = 2.67077494e-4 dB/km; at 2.7 GHz k = 1.655374283e-4,
//   alpha = 1.032491284, gamma_R = 3.93294488e-4 dB/km; rain = gamma_R d / (d / d0 + 1);
// - the aircraft climbs at 30 degrees: 577.35027 m at 1 km, 1000 m from 2 km on;
//   gas in the high-latitude summer atmosphere at (2 + h_a) / 2000 km:
//   0.00675112120 dB/km at 1 km, 0.00649625554 dB/km (2.2 GHz) and
//   0.00677559156 dB/km (2.7 GHz) at 0.501 km;
// - two-ray term 20 log10(1 / sqrt(2 x 0.5 cos(4 pi 2 h_a / (lambda 1000 d) + pi) + 1.25))
//   with lambda = 0.136269299 m at 2.2 GHz: phase 109.6248212 rad at 1 km (cosine
//   -0.9457433, near the null: +5.1675980 dB), 95.3587736 rad at 2 km (cosine
//   0.4437710, -2.2885468 dB), 6.8302799 rad at 50 km, 5.0627839 rad at 96 km;
//   lambda = 0.111034244 m at 2.7 GHz: 5.4994183 rad at 96 km (cosine 0.7082592);
// - margin = 139 - (92.44 + 20 log10 f + 20 log10 d) - two-ray - gas - rain.
TEST_F(AircraftWithMaps, TypicalFlightChartsTheMarginsWithGasAndRain) {
    form->PageControl1->setCurrentWidget(form->TabSheet1);
    EnterAndTab(form->Edit17, "99.99");
    ASSERT_EQ(form->state().LinkIn.Availability, 99.99);
    form->PageControl1->setCurrentWidget(form->TabSheet4);
    LoadTypicalFlight(2.2, 2.7);
    QTest::mouseClick(form->Button16, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();

    EXPECT_EQ(form->state().AirRes.MaxRange, 96);
    const QList<QPointF> m12 = Points(form->mar12Series), m21 = Points(form->mar21Series);
    ASSERT_EQ(m12.size(), 96);
    ASSERT_EQ(m21.size(), 96);
    for (const auto& [k, margin] : {std::pair{1, 34.5369378336806}, {2, 35.9659964704173}, {50, 8.63248566672862},
                                    {96, 1.45869410590593}}) {
        EXPECT_EQ(m12[k - 1].x(), k);
        EXPECT_NEAR(m12[k - 1].y(), margin, 1e-9) << k;
    }
    EXPECT_NEAR(m21.back().y(), 0.545711860477079, 1e-9);
}

}  // namespace

namespace {

// An export over the pole lands on the opposite meridian, which the radio-link page calculates.
TEST_F(AircraftWithMaps, ExportOverThePoleIsCalculatedOnTheRadioLinkPage) {
    LoadTypicalFlight(1, 0.9);
    GroundAirInput& in = form->state().AirIn;
    in.GroundLat = 80;
    in.GroundLon = 30;
    in.Azimuth = 0;
    in.ExportDist = 2224;
    form->SetID_4();
    form->Button15Click();  // the distance set as if entered after a calculation
    EXPECT_EQ(form->Edit16->text(), "-150.000000");

    QTest::mouseClick(form->Button2, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    for (const QString& message : recorder.messages)
        EXPECT_FALSE(message.startsWith("Расчет не выполнен")) << message.toStdString();
    EXPECT_EQ(form->Label30->text(), "2224.00");
}

}  // namespace
