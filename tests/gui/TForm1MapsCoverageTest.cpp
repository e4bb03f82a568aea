#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>
#include <map>
#include <vector>

#include "MapsPageFixture.h"
#include "models/DeltaBullington.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"
#include "pages/Availability.h"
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

}  // namespace
