#include "pages/tropo/TraceTropo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "AppState.h"
#include "TestData.h"
#include "geodata/GreatCircle.h"
#include "models/ClimateZoneMap.h"
#include "models/GasAttenuation.h"
#include "models/RadioBasics.h"
#include "models/RainAttenuation.h"
#include "models/TropoLoss.h"
#include "pages/Availability.h"
#include "pages/tropo/DishAntenna.h"
#include "pages/tropo/TropoLabels.h"
#include "text/NumberText.h"

namespace {

constexpr double kAe = 8500;

// A path of four steps with a hill near each end, east of the Southern
// Uplands, below 1 GHz so that only the climate map is read.
AppState FourStepPath(double lon2, std::vector<double> terrain) {
    AppState s;
    TropoInput& in = s.TropoIn;
    in.Name1 = "A";
    in.Name2 = "B";
    in.Lat1 = in.Lat2 = 55;
    in.Lon1 = -3;
    in.Lon2 = lon2;
    in.St1 = {.Freq = 0.395, .Power = 40, .AntHeight = 20, .TxLoss = 1, .RxLoss = 1, .Sens = -85};
    in.St2 = in.St1;
    in.St2.Freq = 0.635;
    in.TxDiam1 = in.TxDiam2 = in.RxDiam1 = in.RxDiam2 = 5;
    in.Availability = 99.5;
    UpdateTimes(in);
    s.Refr.Ae = kAe;
    s.TropoPath.N = static_cast<std::int32_t>(terrain.size()) - 1;
    s.TropoPath.Terrain = std::move(terrain);
    s.TropoPath.Clutter.assign(s.TropoPath.Terrain.size(), 0);
    s.TropoPath.Clutter[1] = 15;
    return s;
}

// Elevation (mrad) of a point of height y (m) at distance d (km) from an antenna at h (m) on the curved Earth.
double Elevation(double y, double h, double d) { return (y - h) / d - 500 * d / kAe; }

TEST(TraceTropo, HorizonGeometryLossesAndChart) {
    AppState s = FourStepPath(-1, {100, 250, 0, 300, 80});
    const TropoOutcome out = TraceTropo(s, ItuDir());
    ASSERT_FALSE(out.NoScatter);
    const TropoResult& r = s.TropoRes;
    const TropoInput& in = s.TropoIn;

    const double L = GreatCircleDistance(55, -3, 55, -1);
    EXPECT_EQ(s.TropoPath.Length, L);
    const double step = L / 4;
    const auto bulge = [&](int i) { return i * step * (L - i * step) * 1000 / (2 * kAe); };
    ASSERT_EQ(s.TropoPath.EffProfile.size(), 5u);
    EXPECT_DOUBLE_EQ(s.TropoPath.EffProfile[1], 265 + bulge(1));
    EXPECT_DOUBLE_EQ(s.TropoPath.EffProfile[4], 80);

    // Station 1 (at 120 m) sees its horizon on the near hill (point 1), station 2 (at 100 m) on point 3.
    const double thetaT = Elevation(265, 120, step);
    const double thetaR = Elevation(300, 100, step);
    EXPECT_DOUBLE_EQ(r.ThetaT, thetaT);
    EXPECT_DOUBLE_EQ(r.Elev1, thetaT);
    EXPECT_DOUBLE_EQ(r.Elev2, thetaR);
    EXPECT_EQ(r.MidLat, 55);
    EXPECT_EQ(r.MidLon, 358);  // -2 brought into 0..360

    // The dishes were derived again; the losses use them, the zone of the midpoint and the scatter angle.
    EXPECT_NEAR(in.St1.TxGain, 23.31, 0.005);
    const double theta = 1000 * L / kAe + thetaT + thetaR;
    EXPECT_EQ(r.Tropo12, TropoLoss(6, theta, 0.395, in.St1.TxGain, in.St2.RxGain, L, kAe, in.PTime, in.QTime));
    EXPECT_EQ(r.Tropo21, TropoLoss(6, theta, 0.635, in.St2.TxGain, in.St1.RxGain, L, kAe, in.PTime, in.QTime));
    EXPECT_GT(r.Tropo12, FreeSpaceLoss(0.395, L));
    EXPECT_EQ(r.Gas12, 0);  // 1 GHz and below: neither gas nor rain
    EXPECT_EQ(r.Rain21, 0);
    EXPECT_EQ(r.Pot12, 40 - 1 + in.St1.TxGain + in.St2.RxGain - 1 + 85);
    EXPECT_EQ(r.Total12, r.Tropo12);
    EXPECT_EQ(r.Margin21, r.Pot21 - r.Total21);

    // Both horizon rays meet in P0; the common volume is closed; the antennas stand on the end terrain.
    const auto& series = out.Chart.Series;
    ASSERT_EQ(series[Chart2LineSeries1_].size(), 2u);
    const ChartPoint p0 = series[Chart2LineSeries1_][1];
    EXPECT_EQ(series[Chart2LineSeries3_][1].X, p0.X);
    EXPECT_NEAR(p0.Y, 120 + std::tan(std::atan((s.TropoPath.EffProfile[1] - 120) / (1000 * step))) * p0.X * 1000, 1e-6);
    EXPECT_NEAR(p0.Y, 100 + std::tan(std::atan((s.TropoPath.EffProfile[3] - 100) / (1000 * step))) * (L - p0.X) * 1000,
                1e-6);
    ASSERT_EQ(series[Chart2LineSeries5_].size(), 5u);
    EXPECT_EQ(series[Chart2LineSeries5_].front().X, series[Chart2LineSeries5_].back().X);
    EXPECT_EQ(series[Chart2LineSeries5_][3].X, p0.X);
    EXPECT_GT(series[Chart2LineSeries2_][1].Y / series[Chart2LineSeries2_][1].X, p0.Y / p0.X);  // beam edge above the ray
    EXPECT_EQ(series[hgtSeries_].size(), 5u);
    EXPECT_EQ(series[h2antSeries_][0].X, L);
    EXPECT_EQ(series[h2antSeries_][0].Y, 80);
    EXPECT_EQ(series[h2antSeries_][1].Y, 100);
    EXPECT_EQ(out.Chart.Title, "A - B");

    ASSERT_EQ(out.Labels.size(), 27u);
    EXPECT_EQ(out.Labels[0].Label, "Label118");
    EXPECT_EQ(out.Labels[0].Text, FormatFixed(L, 2));
    EXPECT_EQ(out.Labels[5].Text, "23");  // Label161: whole dBi
    EXPECT_EQ(out.Labels[9].Text, "10.6");  // Label163: tenths
}

TEST(TraceTropo, FlatHorizonsAreDrawnAtTheFlattestAngleAndNegativeOnesShowAsZero) {
    // Over flat ground both horizons lie below the antennas, at the first point beside each.
    AppState s = FourStepPath(-1, {0, 0, 0, 0, 0});
    s.TropoPath.Clutter.assign(5, 0);
    const TropoOutcome out = TraceTropo(s, ItuDir());
    ASSERT_FALSE(out.NoScatter);
    EXPECT_LT(s.TropoRes.ThetaT, 0);
    EXPECT_EQ(s.TropoRes.Elev1, 0);
    EXPECT_EQ(s.TropoRes.Elev2, 0);
    const double L = s.TropoPath.Length;
    const ChartPoint p0 = out.Chart.Series[Chart2LineSeries1_][1];
    EXPECT_NEAR((p0.Y - 20) / (p0.X * 1000), std::tan(L / (2 * kAe)), 1e-12);
    EXPECT_NEAR(p0.X, L / 2, 1e-9);  // symmetric rays meet halfway
}

TEST(TraceTropo, NoScatterGeometryKeepsTheResults) {
    // A 6 km flat path: station 2 is in sight.
    for (const std::vector<double>& terrain : {std::vector<double>{0, 0, 0, 0, 0}, std::vector<double>{0, 0}}) {
        AppState s = FourStepPath(-2.9, terrain);
        s.TropoRes.Pot12 = 77;
        const TropoOutcome out = TraceTropo(s, ItuDir());
        EXPECT_TRUE(out.NoScatter);
        EXPECT_TRUE(out.Labels.empty());
        EXPECT_TRUE(out.Chart.Series[hgtSeries_].empty());
        EXPECT_EQ(s.TropoRes.Pot12, 77);
        EXPECT_EQ(s.TropoPath.Length, GreatCircleDistance(55, -3, 55, -2.9));
        EXPECT_EQ(s.TropoPath.EffProfile.size(), terrain.size());
        EXPECT_NEAR(s.TropoIn.St1.TxGain, 23.31, 0.005);
        if (terrain.size() == 2) {
            EXPECT_EQ(s.TropoRes.ThetaT, -10000);  // no interior point
        }
    }
}

TEST(TraceTropo, AboveOneGigahertzCountsGasAndRainOverTheWholePath) {
    AppState s = FourStepPath(-1, {100, 250, 0, 300, 80});
    TropoInput& in = s.TropoIn;
    in.St1.Freq = 1;
    in.St2.Freq = 12;
    in.Polarization = "H";
    TraceTropo(s, ItuDir());
    const TropoResult& r = s.TropoRes;
    EXPECT_EQ(r.Gas12, 0);
    EXPECT_EQ(r.Rain12, 0);
    // The page's own: summer gas at the midpoint, rain at station 1 for its time percentage and
    // polarisation, on station 2's horizon elevation.
    const double L = s.TropoPath.Length;
    const double h = (20 + 100 + 20 + 80) / 1000.0;
    EXPECT_DOUBLE_EQ(r.Gas21, GasSpecAtten(12, 55, h, 0) * L);
    EXPECT_DOUBLE_EQ(r.Rain21, RainSpecAtten(12, 55, -3, in.PTime, "H", r.Elev2 / 1000, ItuDir()) * L);
    EXPECT_GT(r.Rain21, 0);
    EXPECT_EQ(r.Total21, r.Tropo21 + r.Gas21 + r.Rain21);
}

// A flat sea path of n steps with 20 m masts, `km` long along 55 N.
AppState SeaPath(double km, int n = 600) {
    AppState s = FourStepPath(-3 + km / (6371 * std::cos(55 * std::numbers::pi / 180)) * 180 / std::numbers::pi,
                              std::vector<double>(n + 1, 0.0));
    s.TropoPath.Clutter.assign(n + 1, 0);
    return s;
}

TEST(TraceTropo, InSightUpToTheSumOfTheRadioHorizons) {
    // 20 m masts see about 18.4 km each over the sea with a_e = 8500 km: 30 km is a line-of-sight
    // path, 40 km one beyond both horizons. Counting the curvature twice would lift every
    // horizon and take the 30 km path for a scatter one.
    AppState near = SeaPath(30);
    EXPECT_TRUE(TraceTropo(near, ItuDir()).NoScatter);
    AppState far = SeaPath(40);
    const TropoOutcome out = TraceTropo(far, ItuDir());
    ASSERT_FALSE(out.NoScatter);
    EXPECT_NEAR(far.TropoPath.Length, 40, 0.05);
    EXPECT_EQ(out.Labels.size(), 27u);
}

TEST(TraceTropo, NegativeHorizonAnglesEnterTheScatterAngleWithTheirSign) {
    AppState s = SeaPath(300);
    ASSERT_FALSE(TraceTropo(s, ItuDir()).NoScatter);
    const TropoResult& r = s.TropoRes;
    const TropoInput& in = s.TropoIn;
    const double L = s.TropoPath.Length;
    // Both masts see their horizon below them, some 18 km away.
    double first = -10000;
    for (int i = 1; i < 600; ++i) first = std::max(first, Elevation(0, 20, i * L / 600));
    ASSERT_LT(first, -2);
    EXPECT_DOUBLE_EQ(r.ThetaT, first);
    EXPECT_EQ(r.Elev1, 0);
    EXPECT_EQ(r.Elev2, 0);
    const unsigned char zone = ClimateZone(ItuDir() / "TropoClim.txt", r.MidLat, r.MidLon);
    const auto loss = [&](double theta) {
        return TropoLoss(zone, theta, 0.395, in.St1.TxGain, in.St2.RxGain, L, kAe, in.PTime, in.QTime);
    };
    const double signedAngle = 1000 * L / kAe + 2 * first;
    EXPECT_DOUBLE_EQ(r.Tropo12, loss(signedAngle));
    EXPECT_GT(loss(1000 * L / kAe) - r.Tropo12, 1);  // what clamping the angles to 0 would add
}

TEST(TraceTropo, ErrorsOfTheInputs) {
    AppState s = FourStepPath(-1, {100, 250, 0, 300, 80});
    s.TropoPath.Clutter.resize(3);
    EXPECT_THROW(TraceTropo(s, ItuDir()), std::logic_error);

    ScratchDir empty;
    AppState t = FourStepPath(-1, {100, 250, 0, 300, 80});
    try {
        TraceTropo(t, empty.path());
        ADD_FAILURE() << "no climate map";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("TropoClim.txt"), std::string::npos);
    }
}

TEST(TropoLabels, Tenths) {
    struct Case { double v; const char* text; };
    for (const Case& c : {Case{12.0, "12"}, Case{-0.5, "-0.5"}, Case{2.25, "2.2"}, Case{2.75, "2.8"},
                          Case{-0.04, "0"}, Case{123.456, "123.5"}})
        EXPECT_EQ(TenthsText(c.v), c.text) << c.v;
}

}  // namespace
