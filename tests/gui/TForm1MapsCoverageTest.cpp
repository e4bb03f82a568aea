#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "MapsPageFixture.h"
#include "models/DeltaBullington.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"
#include "pages/Availability.h"
#include "pages/maps/MapPixel.h"
#include "pages/maps/MarginDots.h"
#include "pages/radiolink/GeoParam.h"

namespace {

// The maps page of MapsPage with the ITU-R maps in the working folder. The
// default equipment (0.395 and 0.635 GHz, no gas or rain) gives a budget of
// 133 dB in both directions; the margins fall below 0 behind the 500 m plateau.
class Coverage : public MapsPage {
protected:
    void BeforeStart() override {
        MapsPage::BeforeStart();
        LinkItuMaps();
    }

    // On every lattice cell (every 4th in x and y) whose pixel was not black
    // before (rings, centre mark): the dot's band colour where `dots` holds the
    // cell, else the pixel as it was.
    static void ExpectDots(const QImage& before, const QImage& after, const std::vector<MarginDot>& dots) {
        std::map<std::pair<int, int>, MapRgb> colour;
        for (const MarginDot& d : dots) colour[{d.X, d.Y}] = d.Colour;
        int checked = 0;
        for (int x = 0; x <= 600; x += 4)
            for (int y = 0; y <= 600; y += 4) {
                if (x == 600 || y == 600) continue;  // the grid's last row and column lie off the 600 x 600 picture
                const QRgb old = before.pixel(x, y) & 0xFFFFFF;
                if (old == 0) continue;
                const auto dot = colour.find({x, y});
                const QRgb expected = dot == colour.end() ? old : dot->second;
                ASSERT_EQ(after.pixel(x, y) & 0xFFFFFF, expected) << x << ", " << y;
                ++checked;
            }
        EXPECT_GT(checked, 20000);
    }

    QRgb SwatchPixel(CanvasImage* swatch, int x, int y) const { return swatch->canvas().pixel(x, y) & 0xFFFFFF; }

    // The margin of cell (x, y) worked out apart from the coverage run, straight
    // from the map grids and the propagation models: the evaluation point at
    // station 1; the profile from the centre's ground height to the cell's, the
    // interior points at the effective heights of the cells nearest the ray
    // (halves to even), d / n km apart; diffraction over the land profile; from
    // 1 GHz on gas at station 1's latitude and the summed antenna altitudes (no
    // radio-link profile yet: both ends at 0 m) and rain at station 1 with the
    // horizon angle the last diffraction left before the run (`horizonBefore`).
    double WorkedOutMargin(bool transmit, int x, int y, double horizonBefore) const {
        const AppState& s = form->state();
        const RadioLinkInput& in = s.LinkIn;
        const MapGrids& grid = s.MapGrid;
        const StationParams& tx = transmit ? in.St1 : in.St2;
        const StationParams& rx = transmit ? in.St2 : in.St1;
        const double f = tx.Freq;
        const double pot = tx.Power - tx.TxLoss + tx.TxGain + rx.RxGain - rx.RxLoss - rx.Sens;

        RefrParams refr;
        refr.MidLat = in.Lat1;
        refr.MidLon = in.Lon1;
        GeoParam(refr, in.PTime, in.QTime, ItuDir());

        const double cells = std::hypot(x - 300.0, y - 300.0);
        const double d = cells / (6 * grid.Zoom);
        const int n = static_cast<int>(std::ceil(cells));
        const double step = cells / n, ux = (x - 300) / cells, uy = (y - 300) / cells;
        std::vector<double> profile(n + 1);
        profile[0] = grid.Heights[300][300];
        profile[n] = grid.Heights[x][y];
        for (int k = 1; k < n; ++k) {
            const int px = static_cast<int>(std::nearbyint(300 + k * step * ux));
            const int py = static_cast<int>(std::nearbyint(300 + k * step * uy));
            profile[k] = grid.EffHeights[px][py];
        }
        const double diff = DeltaBullingtonLand({refr.Ae, refr.Cp, refr.Ap}, in.Polarization, d, f,
                                                in.St1.AntHeight, in.St2.AntHeight, n, profile).Loss;
        double gas = 0, rain = 0;
        if (f >= 1) {
            gas = GasSpecAtten(f, in.Lat1, (in.St1.AntHeight + in.St2.AntHeight) / 1000, in.Season) * d;
            const double rate = RainRate(ItuDir(), in.Lat1, in.Lon1, in.PTime);
            const double specific =
                RainSpecAtten(f, in.Lat1, in.Lon1, in.PTime, in.Polarization, horizonBefore / 1000, ItuDir());
            rain = specific * d / (d / (35 * std::exp(-0.015 * rate)) + 1);
        }
        return (pot - FreeSpaceLoss(f, d)) - (diff + gas + rain);
    }
};

TEST_F(Coverage, TransmitRunFillsTheMarginsDrawsDotsAndLegend) {
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    const QImage heightMap = form->Image1->canvas(), classMap = form->Image3->canvas();
    form->Label95->setText("stale");
    std::vector<int> progress;
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged, [&](int v) { progress.push_back(v); });

    QTest::mouseClick(form->Button12, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    const MapGrids& g = form->state().MapGrid;
    EXPECT_EQ(g.Margin[300][300], 133);
    for (auto [x, y] : {std::pair{520, 40}, {40, 520}, {360, 144}, {301, 300}})
        EXPECT_NEAR(g.Margin[x][y], WorkedOutMargin(true, x, y, 0), 1e-9) << x << ", " << y;

    // Dots from the grid's [x][y] at pixel (x, y) on both maps: west of the
    // centre blue or green, behind the plateau to the east none.
    const std::vector<MarginDot> dots = MarginDots(g, false);
    ExpectDots(heightMap, form->Image1->canvas(), dots);
    ExpectDots(classMap, form->Image3->canvas(), dots);
    EXPECT_EQ(HeightPixel(300, 300), kMarginGreen);
    EXPECT_EQ(ClassPixel(40, 520), kMarginBlue);
    EXPECT_EQ(ClassPixel(520, 40), classMap.pixel(520, 40) & 0xFFFFFF);
    EXPECT_EQ(HeightPixel(360, 144), kMarginRed);  // a fringe of 0 to 6 dB north-west of the plateau

    // Every column reported in turn, up to the bar's end; then the bar goes.
    ASSERT_EQ(progress.size(), 601u);
    for (int x = 0; x <= 600; ++x) EXPECT_EQ(progress[x], x);
    EXPECT_EQ(form->ProgressBar1->value(), form->ProgressBar1->maximum());
    EXPECT_FALSE(form->ProgressBar1->isVisible());

    EXPECT_EQ(SwatchPixel(form->Image30, 10, 8), kMarginRed);
    EXPECT_EQ(SwatchPixel(form->Image31, 10, 8), kMarginBlue);
    EXPECT_EQ(SwatchPixel(form->Image32, 10, 8), kMarginGreen);
    EXPECT_EQ(SwatchPixel(form->Image32, 0, 0), 0u);
    EXPECT_EQ(SwatchPixel(form->Image32, 25, 15), 0u);
    for (QWidget* shown : std::initializer_list<QWidget*>{form->Image30, form->Image31, form->Image32, form->Label66,
                                                         form->Label67, form->Label73, form->Label74, form->Label28,
                                                         form->Label54, form->Label51})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    EXPECT_FALSE(form->Label52->isVisible());
    EXPECT_TRUE(form->Button13->isEnabled());
    EXPECT_TRUE(form->CheckBox2->isEnabled());
    EXPECT_EQ(form->Label95->text(), "");  // station 2 lies off the map: nothing refills it

    // Without water and forest: the same margins, dots only on the cropland.
    const std::vector<double> column520(g.Margin[520].begin(), g.Margin[520].end());
    QTest::mouseClick(form->Button13, Qt::LeftButton);
    ExpectDots(heightMap, form->Image1->canvas(), MarginDots(g, true));
    ExpectDots(classMap, form->Image3->canvas(), MarginDots(g, true));
    EXPECT_EQ(ClassPixel(150, 200), classMap.pixel(150, 200) & 0xFFFFFF);  // water: the dot is gone
    EXPECT_EQ(ClassPixel(40, 520), kMarginBlue);  // the missing tile to the west is no data, not water
    EXPECT_EQ(ClassPixel(280, 520), kMarginGreen);                        // cropland keeps its dot
    EXPECT_EQ(std::vector<double>(g.Margin[520].begin(), g.Margin[520].end()), column520);

    // A new size takes the buttons away until the next Открыть.
    form->ComboBox25->setCurrentIndex(0);
    form->ComboBox25Change();
    for (QPushButton* button : {form->Button12, form->Button14, form->Button13}) EXPECT_FALSE(button->isEnabled());
}

TEST_F(Coverage, ReceiveRunTakesTheSecondStationsTransmitter) {
    RadioLinkInput& in = form->state().LinkIn;
    in.St2.Power = 30;  // budget 123 dB from station 2
    in.St2.Freq = 10;   // with gas and rain
    in.St1.AntHeight = 30;  // the centre's mast differs from the cell's
    in.Polarization = "H";
    in.Availability = 99.99;
    UpdateTimes(in);
    form->state().HorizonAngle = 2.5;  // left by an earlier diffraction calculation
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    QTest::mouseClick(form->Button14, Qt::LeftButton);
    ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    const MapGrids& g = form->state().MapGrid;
    EXPECT_EQ(g.Margin[300][300], 123);
    for (auto [x, y] : {std::pair{0, 0}, {40, 520}, {301, 300}, {600, 600}, {450, 310}})
        EXPECT_NEAR(g.Margin[x][y], WorkedOutMargin(false, x, y, 2.5), 1e-9) << x << ", " << y;
    EXPECT_TRUE(form->Label52->isVisible());
    EXPECT_FALSE(form->Label51->isVisible());
    EXPECT_TRUE(form->Button13->isEnabled());
}

TEST_F(Coverage, MissingMapStopsTheRunBeforeAnyCell) {
    EnterAndTab(form->Edit39, "10");  // f1 10 GHz: the run needs the rain maps
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    std::filesystem::remove("ESARAIN_PR6_v5.txt");
    QTest::mouseClick(form->Button12, Qt::LeftButton);
    ASSERT_EQ(recorder.errors.size(), 1);
    const MapGrids& g = form->state().MapGrid;
    EXPECT_EQ(g.Margin[300][300], 0);
    EXPECT_EQ(g.Margin[0][0], 0);
    EXPECT_FALSE(form->Button13->isEnabled());
    EXPECT_FALSE(form->Label28->isVisible());

    std::filesystem::remove("DN_Median.txt");  // now the evaluation point fails first, before the maps are touched
    form->Label95->setText("stale");
    QTest::mouseClick(form->Button12, Qt::LeftButton);
    EXPECT_EQ(recorder.errors.size(), 2);
    EXPECT_EQ(form->Label95->text(), "stale");
}

// The sample terrain tiles and the ITU-R maps; "ДМВ" with station 1 in
// Scotland, calculated, and the maps page shown.
class Station2Margin : public Form1Test {
protected:
    void BeforeStart() override { PutSampleTilesAndMaps(); }
    void SetUp() override {
        Form1Test::SetUp();
        form->MenuItem13->trigger();  // "ДМВ": station 2 at 2 N 2 E, off every map
        EnterAndTab(form->Edit7, "55.95");
        EnterAndTab(form->Edit15, "-3.2");
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
        form->PageControl1->setCurrentIndex(1);
    }
    // Chooses the map size and opens the maps.
    void Open(int size) {
        form->ComboBox25->setCurrentIndex(size);
        form->ComboBox25Change();
        QTest::mouseClick(form->Button6, Qt::LeftButton);
    }
    void Cover(QPushButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(recorder.errors.isEmpty()) << recorder.errors.join("\n").toStdString();
    }
    // The margin of cell (x, y) of the last coverage, to tenths.
    QString MarginAt(MapPixel cell) const {
        return QString::number(std::nearbyint(10 * form->state().MapGrid.Margin[cell.X][cell.Y]) / 10, 'g', 15);
    }
    // The cell of the grids as built whose centre lies nearest station 2.
    MapPixel Station2Cell() const {
        const MapGrids& g = form->state().MapGrid;
        const RadioLinkInput& in = form->state().LinkIn;
        MapPixel nearest;
        for (int y = 0; y < MapGrids::Size; ++y)
            if (std::abs(g.RowLat[y] - in.Lat2) < std::abs(g.RowLat[nearest.Y] - in.Lat2)) nearest.Y = y;
        for (int x = 0; x < MapGrids::Size; ++x)
            if (std::abs(g.CellLon[nearest.Y][x] - in.Lon2) < std::abs(g.CellLon[nearest.Y][nearest.X] - in.Lon2))
                nearest.X = x;
        return nearest;
    }
    QString Panel() const { return form->Label54->text(); }
};

// The station-2 margin beside station 2's coordinates is that of the coverage
// drawn, at station 2's cell, whatever the pick or the pointer showed before.
TEST_F(Station2Margin, IsTheMarginOfTheCoverageDrawnAtStationTwo) {
    Open(0);  // 200 x 200 km
    ASSERT_NO_FATAL_FAILURE(Cover(form->Button12));
    EXPECT_EQ(Panel(), "---");  // no pick yet: station 2 lies far off the map
    form->CheckBox2->setChecked(true);
    ClickMapAt(form->Image1, 350, 250);
    const QString picked = MarginAt({350, 250});
    EXPECT_EQ(Panel(), picked);

    Open(1);  // 100 x 100 km: built again, station 2 about 100 cells east and north of the centre
    ASSERT_NO_FATAL_FAILURE(Cover(form->Button14));
    const MapPixel station2 = Station2Cell();
    EXPECT_NEAR(station2.X, 400, 2);
    EXPECT_NEAR(station2.Y, 200, 2);
    const QString received = MarginAt(station2);
    ASSERT_NE(received, picked);
    EXPECT_EQ(Panel(), received);
    EXPECT_EQ(form->Label84->text(), QString::number(std::nearbyint(100 * form->state().LinkIn.Lat2) / 100, 'g', 15));

    // The pointer shows another cell's margin; the next coverage drawn shows station 2's again.
    for (const auto& [button, pointed] : {std::pair{form->Button12, MapPixel{200, 420}}, {form->Button13, {180, 430}}}) {
        SCOPED_TRACE(button->text().toStdString());
        form->CheckBox2->setChecked(true);
        QTest::mouseMove(form->Image1, QPoint(pointed.X, pointed.Y));
        ASSERT_EQ(Panel(), MarginAt(pointed));
        form->CheckBox2->setChecked(false);
        ASSERT_NO_FATAL_FAILURE(Cover(button));
        ASSERT_NE(MarginAt(pointed), MarginAt(station2));
        EXPECT_EQ(Panel(), MarginAt(station2));
        EXPECT_NE(MarginAt(station2), received);  // the transmit margin
    }

    // Station 2 moved off the map: no margin of it.
    form->PageControl1->setCurrentIndex(0);
    EnterAndTab(form->Edit8, "57.5");
    form->PageControl1->setCurrentIndex(1);
    ASSERT_NO_FATAL_FAILURE(Cover(form->Button12));
    EXPECT_EQ(Panel(), "---");
}

}  // namespace
