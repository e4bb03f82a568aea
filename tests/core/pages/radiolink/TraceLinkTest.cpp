#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppState.h"
#include "TestData.h"
#include "models/DeltaBullington.h"
#include "models/GasAttenuation.h"
#include "models/RainAttenuation.h"
#include "pages/radiolink/LinkRequest.h"
#include "pages/radiolink/TraceHight.h"
#include "pages/radiolink/TraceLow.h"

namespace {

// A 2 km path in 8 steps of 0.25 km, with vegetation from the land cover at
// point 5, water at points 1 and 8 and four obstacle rows: vegetation at
// exactly 0.5 km, buildings from 1.5 to 1.75 km, a type 4 that adds nothing
// and terrain over station 1.
AppState SyntheticLink(double f1, double f2) {
    AppState s;
    RadioLinkInput& in = s.LinkIn;
    in.Name1 = "Вершина";
    in.Name2 = "B";
    in.Lat1 = 55.9;
    in.Lon1 = -3.2;
    in.Lat2 = 55.5;
    in.Lon2 = -2.9;
    in.St1 = {.Freq = f1, .Power = 30, .AntHeight = 10, .TxLoss = 1, .RxLoss = 1.5, .TxGain = 38, .RxGain = 38, .Sens = -80};
    in.St2 = {.Freq = f2, .Power = 27, .AntHeight = 20, .TxLoss = 0.5, .RxLoss = 2, .TxGain = 40, .RxGain = 40, .Sens = -85};
    in.Polarization = "V";
    in.PTime = 99.99;
    in.QTime = 100 - in.PTime;
    s.Refr = {.MidLat = 10, .MidLon = 20, .Ae = 8500, .Cp = 1 / 8000.0, .Ap = 8000};
    s.HorizonAngle = 5;

    PathProfile& p = s.LinkPath;
    p.N = 8;
    p.Length = 2;
    p.Az12 = -0.004;
    p.Az21 = std::numbers::pi;
    p.PtLat.assign(9, 0);
    p.PtLon.assign(9, 0);
    p.Terrain = {100, 108, 105, 112, 114.5, 110, 117, 112, 100};
    p.LandCover.assign(9, lcBareGround);
    p.Vegetation = {0, 0, 0, 0, 0, 0.05, 0, 0, 0};
    p.Buildings.assign(9, 0);
    p.WaterMark = {0, 0.01, 0, 0, 0, 0, 0, 0, 0.01};

    ObstacleTable& o = s.Obstacles;
    o.ObsStart = {0.5, 1.5, 0, 0};
    o.ObsHeight = {3, 1, 50, 5};
    o.ObsEnd = {0.5, 1.75, 2, 0};
    o.ObsType = {1, 2, 4, 3};
    return s;
}

std::map<std::string, std::string> ByLabel(const LinkOutcome& outcome) {
    std::map<std::string, std::string> m;
    for (const auto& l : outcome.Labels) m[l.Label] = l.Text;
    return m;
}

std::vector<double> Ys(const std::vector<ChartPoint>& points) {
    std::vector<double> ys;
    for (const auto& p : points) ys.push_back(p.Y);
    return ys;
}

void ExpectSeries(const std::vector<ChartPoint>& series, const std::vector<double>& expected) {
    ASSERT_EQ(series.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(series[i].X, 0.25 * static_cast<double>(i));
        EXPECT_NEAR(series[i].Y, expected[i], 5e-7) << i;
    }
}

// A clutter series read back as its lines: per line, each point's index on the
// path (x / 0.25 km) with its height above the ground line.
using ClutterLine = std::vector<std::pair<int, double>>;
std::vector<ClutterLine> LinesAboveGround(const std::vector<ChartPoint>& series, const std::vector<ChartPoint>& ground) {
    std::vector<ClutterLine> lines(1);
    for (const ChartPoint& p : series) {
        if (std::isnan(p.Y)) {
            lines.emplace_back();
            continue;
        }
        const int i = static_cast<int>(std::lround(p.X / 0.25));
        EXPECT_DOUBLE_EQ(p.X, ground.at(i).X);
        lines.back().emplace_back(i, p.Y - ground.at(i).Y);
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void ExpectLines(const std::vector<ChartPoint>& series, const std::vector<ChartPoint>& ground,
                 const std::vector<ClutterLine>& expected) {
    const std::vector<ClutterLine> lines = LinesAboveGround(series, ground);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ASSERT_EQ(lines[k].size(), expected[k].size()) << "line " << k;
        for (std::size_t j = 0; j < lines[k].size(); ++j) {
            EXPECT_EQ(lines[k][j].first, expected[k][j].first) << "line " << k;
            EXPECT_NEAR(lines[k][j].second, expected[k][j].second, 1e-9) << "line " << k << " point " << j;
        }
    }
}

double ExpectedRain(AppState& s, double f, double lat, double lon) {
    const double rate = RainRate(ItuDir(), lat, lon, s.LinkIn.PTime);
    const RadioLinkInput& in = s.LinkIn;
    const double specific = RainSpecAtten(f, in.Lat1, in.Lon1, in.PTime, in.Polarization, s.HorizonAngle / 1000, ItuDir());
    return specific * 2 / (1 + 2 / (35 * std::exp(-0.015 * rate)));
}

// Values worked out by hand for SyntheticLink (obstacles applied, bulge with
// a_e = 8500 km, line of sight 110 m + 5 m/km).
const std::vector<double> kGround = {105, 108.025735, 105.044118, 112.055147, 114.558824,
                                     110.055147, 117.044118, 112.025735, 100};

}  // namespace

TEST(TraceHight, SyntheticLinkAgainstHandValues) {
    AppState s = SyntheticLink(60, 80);
    const LinkOutcome out = TraceHight(s, ItuDir());
    const RadioLinkResult& r = s.LinkRes;

    EXPECT_DOUBLE_EQ(r.Pot12, 190);
    EXPECT_DOUBLE_EQ(r.Pot21, 183);
    EXPECT_NEAR(r.Fsl12, 134.0236249209525, 1e-9);
    EXPECT_NEAR(r.Fsl21, 136.5223996531185, 1e-9);
    // The worst point is 1.5 km, under the buildings obstacle.
    EXPECT_NEAR(r.Fresnel1, 0.6987524338442664, 1e-9);
    EXPECT_NEAR(r.Fresnel2, 0.7294995423641643, 1e-9);
    EXPECT_EQ(r.FresnelIdx1, 6);
    EXPECT_EQ(r.FresnelIdx2, 6);
    EXPECT_NEAR(r.Diff12, 24.412748190164297, 1e-7);
    EXPECT_NEAR(r.Diff21, 26.608479115476257, 1e-7);
    EXPECT_NEAR(r.Elevation, 0.2864765102770745, 1e-12);

    // Gas and rain at the mean of the coordinates, not at Refr's point; gas altitude 0.23 km.
    EXPECT_DOUBLE_EQ(r.Gas12, GasSpecAtten(60, 55.7, 0.23, s.LinkIn.Season) * 2);
    EXPECT_DOUBLE_EQ(r.Gas21, GasSpecAtten(80, 55.7, 0.23, s.LinkIn.Season) * 2);
    EXPECT_NEAR(r.Rain12, ExpectedRain(s, 60, 55.7, -3.05), 1e-12);
    EXPECT_NEAR(r.Rain21, ExpectedRain(s, 80, 55.7, -3.05), 1e-12);
    EXPECT_GT(r.Rain12, 0);
    EXPECT_DOUBLE_EQ(r.Total12, r.Fsl12 + r.Gas12 + r.Rain12 + r.Diff12);
    EXPECT_DOUBLE_EQ(r.Margin21, r.Pot21 - r.Total21);
    EXPECT_EQ(s.HorizonAngle, 5);  // not touched above 50 GHz

    auto labels = ByLabel(out);
    EXPECT_EQ(out.Labels.size(), 24u);
    EXPECT_EQ(labels["Label30"], "2.00");
    EXPECT_EQ(labels["Label31"], "360");
    EXPECT_EQ(labels["Label32"], "180");
    EXPECT_EQ(labels["Label170"], "0.29");
    EXPECT_EQ(labels["Label171"], "-0.29");
    EXPECT_EQ(labels["Label33"], "190.0");
    EXPECT_EQ(labels["Label36"], "134.0");
    EXPECT_EQ(labels["Label37"], "136.5");
    EXPECT_EQ(labels["Label39"], "24.4");
    EXPECT_EQ(labels["Label40"], "26.6");
    EXPECT_EQ(labels["Label202"], "70");
    EXPECT_EQ(labels["Label207"], "73");
    EXPECT_EQ(labels["Label209"], "1.5");
    // Totals are written before the received levels in this variant.
    EXPECT_EQ(out.Labels[17].Label, "Label48");
    EXPECT_EQ(out.Labels[19].Label, "Label10");

    const auto& c = out.Chart.Series;
    EXPECT_EQ(out.Chart.Title, "Вершина - B");
    ExpectSeries(c[hgtSeries], kGround);
    ExpectSeries(c[fh1Series], {110, 110.204537, 111.131167, 112.219599, 113.419408, 114.719599, 116.131167,
                                117.704537, 120});
    ExpectSeries(c[fl2Series], {110, 112.155398, 113.685444, 115.075367, 116.368833, 117.575367, 118.685444,
                                119.655398, 120});
    // Vegetation and buildings are drawn only where there are some, each stretch
    // from the ground before it to the ground after it.
    ExpectLines(c[hlcSeries], c[hgtSeries], {{{1, 0}, {2, 3}, {3, 0}}, {{4, 0}, {5, 0.05}, {6, 0}}});
    ExpectLines(c[hblSeries], c[hgtSeries], {{{5, 0}, {6, 1}, {7, 1}, {8, 0}}});
    // Water 0.01 m above the ground line.
    ASSERT_EQ(c[hseSeries].size(), 2u);
    EXPECT_NEAR(c[hseSeries][0].Y, 108.035735, 5e-7);
    EXPECT_NEAR(c[hseSeries][1].Y, 100.01, 1e-9);
    // The terrain obstacle over station 1 lifts the mast but not the line of sight.
    EXPECT_EQ(Ys(c[h1antSeries]), (std::vector<double>{105, 115}));
    EXPECT_EQ(Ys(c[h2antSeries]), (std::vector<double>{100, 120}));
    EXPECT_EQ(c[h2antSeries][0].X, 2);
    EXPECT_EQ(Ys(c[hLOSSeries]), (std::vector<double>{115, 120}));
}

TEST(TraceLow, SyntheticLinkAtOrBelowOneGigahertz) {
    AppState s = SyntheticLink(0.9, 1.0);
    const LinkOutcome out = TraceLow(s, ItuDir());
    const RadioLinkResult& r = s.LinkRes;

    EXPECT_NEAR(r.Fsl12, 97.54545010206613, 1e-9);
    EXPECT_NEAR(r.Fsl21, 98.46059991327962, 1e-9);
    EXPECT_NEAR(r.Fresnel1, 0.5243421024027362, 1e-9);
    EXPECT_NEAR(r.Fresnel2, 0.5256588288765682, 1e-9);
    EXPECT_EQ(r.FresnelIdx1, 6);

    // The diffraction profile: obstacles and clutter, plain terrain at both ends; reversed for 2 -> 1.
    const std::vector<double> heights = {100, 108, 108, 112, 114.5, 110.05, 118, 113, 100};
    const std::vector<double> water = {0, 0.01, 0, 0, 0, 0, 0, 0, 0.01};
    const std::vector<double> backHeights(heights.rbegin(), heights.rend());
    const std::vector<double> backWater(water.rbegin(), water.rend());
    const AppState check = SyntheticLink(0.9, 1.0);
    const EarthRadii radii{check.Refr.Ae, check.Refr.Cp, check.Refr.Ap};
    const std::string& pol = check.LinkIn.Polarization;
    const double d = check.LinkPath.Length;
    EXPECT_DOUBLE_EQ(r.Diff12, DeltaBullington(radii, pol, d, 0.9, 10, 20, 8, heights, water).Loss);
    const DeltaBullingtonResult back = DeltaBullington(radii, pol, d, 1.0, 20, 10, 8, backHeights, backWater);
    EXPECT_DOUBLE_EQ(r.Diff21, back.Loss);
    EXPECT_EQ(s.HorizonAngle, back.HorizonAngle);  // left by the 2 -> 1 direction

    for (double v : {r.Gas12, r.Gas21, r.Rain12, r.Rain21}) EXPECT_EQ(v, 0);
    EXPECT_DOUBLE_EQ(r.Total12, r.Fsl12 + r.Diff12);
    auto labels = ByLabel(out);
    for (const char* name : {"Label3", "Label11", "Label41", "Label42"}) EXPECT_EQ(labels[name], "0.0") << name;
    EXPECT_EQ(labels["Label202"], "52");
    EXPECT_EQ(labels["Label207"], "53");
    EXPECT_EQ(out.Labels[17].Label, "Label10");
    EXPECT_EQ(out.Labels[19].Label, "Label48");

    const auto& c = out.Chart.Series;
    // The zones start on the line of sight (radius from the floor 1e-9 at the ends).
    EXPECT_NEAR(c[fh1Series][0].Y, 110, 1e-3);
    EXPECT_NEAR(c[fh1Series][4].Y, 102.094522, 5e-7);
    // Water on the bulge curve.
    ASSERT_EQ(c[hseSeries].size(), 2u);
    EXPECT_NEAR(c[hseSeries][0].Y, 0.035735, 5e-7);
    EXPECT_NEAR(c[hseSeries][1].Y, 0.01, 1e-12);
}

TEST(TraceLink, FrequencyThresholds) {
    struct Case {
        double f1, f2;
        bool fresnelVariant, gas12, gas21;
    };
    for (const Case& k : {Case{1, 2, false, false, true}, Case{1.0000001, 0.5, false, true, false},
                          Case{50, 50, false, true, true}, Case{50.0000001, 0.5, true, true, true},
                          Case{0.5, 60, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << k.f1 << " / " << k.f2);
        AppState s = SyntheticLink(k.f1, k.f2);
        TraceLink(s, ItuDir());
        const RadioLinkResult& r = s.LinkRes;
        EXPECT_EQ(r.Gas12 != 0, k.gas12);
        EXPECT_EQ(r.Rain12 != 0, k.gas12);
        EXPECT_EQ(r.Gas21 != 0, k.gas21);
        EXPECT_EQ(r.Rain21 != 0, k.gas21);
        // Only the diffraction variant runs the delta-Bullington method, which moves the horizon angle.
        EXPECT_EQ(s.HorizonAngle == 5, k.fresnelVariant);
        if (k.fresnelVariant) {
            EXPECT_DOUBLE_EQ(r.Diff12, 50 * r.Fresnel1 * r.Fresnel1);
        }
    }
}

TEST(TraceLow, FirstLargestIntrusionCountsFromStationOne) {
    // Flat ground 100 m under a level line of sight at 120 m; the zone at 1 GHz
    // over 2 km is about 19 m deep at the middle. Each case raises some points.
    struct Case {
        std::map<int, double> raise;  // point -> extra terrain
        double index;
    };
    for (const Case& k : {Case{{{2, 15}, {6, 15}}, 2},    // equal tops at equal zone radius: the nearer
                          Case{{{2, 15}, {6, 16}}, 6},    // a higher one further on
                          Case{{{1, 25}}, 1},             // at point 1 above 0
                          Case{{}, 0}}) {                 // clear: 0 and 0
        AppState s = SyntheticLink(1, 1);
        s.Obstacles = {};
        PathProfile& p = s.LinkPath;
        p.Terrain.assign(9, 100);
        p.Vegetation.assign(9, 0);
        p.WaterMark.assign(9, 0);
        s.LinkIn.St1.AntHeight = 20;
        s.LinkIn.St2.AntHeight = 20;
        s.Refr.Ae = INFINITY;  // no bulge
        for (auto [i, h] : k.raise) p.Terrain[i] += h;
        const LinkOutcome out = TraceLow(s, ItuDir());
        EXPECT_EQ(s.LinkRes.FresnelIdx1, k.index) << k.index;
        if (k.index == 0) {
            EXPECT_EQ(s.LinkRes.Fresnel1, 0);
            EXPECT_EQ(ByLabel(out)["Label202"], "0");
            EXPECT_EQ(ByLabel(out)["Label209"], "0");
        } else {
            EXPECT_GT(s.LinkRes.Fresnel1, 0);
        }
    }
}

TEST(TraceLow, ObstacleBoundsAndTypes) {
    AppState plain = SyntheticLink(1, 1);
    plain.Obstacles = {};
    const auto base = TraceLow(plain, ItuDir()).Chart.Series;

    AppState s = SyntheticLink(1, 1);
    ObstacleTable& o = s.Obstacles;
    // Two vegetation rows over 0.5..1.0 km add up; a row of zeros, type 4 and
    // type 1.5 add nothing; buildings exactly at 1.75 km; terrain from 1.75 km
    // to the end lifts station 2's mast.
    o = {};
    o.ObsStart = {0.5, 0.75, 0, 0, 0, 1.75, 1.75};
    o.ObsHeight = {2, 3, 0, 9, 9, 4, 1};
    o.ObsEnd = {1.0, 1.0, 0, 2, 2, 1.75, 2};
    o.ObsType = {1, 1, 0, 4, 1.5, 2, 3};
    const auto c = TraceLow(s, ItuDir()).Chart.Series;
    for (int i = 0; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(c[hgtSeries][i].Y - base[hgtSeries][i].Y, i >= 7 ? 1 : 0);
    }
    ExpectLines(c[hlcSeries], c[hgtSeries], {{{1, 0}, {2, 2}, {3, 5}, {4, 5}, {5, 0.05}, {6, 0}}});
    ExpectLines(c[hblSeries], c[hgtSeries], {{{6, 0}, {7, 4}, {8, 0}}});
    EXPECT_TRUE(base[hblSeries].empty());  // no buildings: nothing drawn
    EXPECT_EQ(Ys(c[h2antSeries]), (std::vector<double>{101, 121}));
    EXPECT_EQ(Ys(c[hLOSSeries]), (std::vector<double>{110, 121}));
    // The line of sight and the zones keep the plain end-point terrain.
    EXPECT_EQ(Ys(c[fh1Series]), Ys(base[fh1Series]));
}

TEST(TraceLow, FresnelRadiusAndBulgeAtTheMiddleOfTenKilometres) {
    AppState s = SyntheticLink(1, 1);
    s.Obstacles = {};
    PathProfile& p = s.LinkPath;
    p.N = 2;
    p.Length = 10;
    for (auto* v : {&p.PtLat, &p.PtLon, &p.Terrain, &p.Vegetation, &p.Buildings, &p.WaterMark}) v->assign(3, 0);
    p.LandCover.assign(3, lcBareGround);
    const LinkOutcome out = TraceLow(s, ItuDir());
    const auto& c = out.Chart.Series;
    EXPECT_NEAR((c[fh2Series][1].Y - c[fh1Series][1].Y) / 2, 27.377, 5e-4);
    EXPECT_NEAR(c[hgtSeries][1].Y, 1.4706, 5e-5);
}

TEST(TraceLink, CoincidentStationsGiveNonFiniteValuesWithoutCrashing) {
    for (double f : {10.0, 60.0}) {
        AppState s = SyntheticLink(f, f);
        s.Obstacles = {};
        PathProfile& p = s.LinkPath;
        p.N = 1;
        p.Length = 0;
        p.Az12 = 0;
        p.Az21 = std::numbers::pi;
        for (auto* v : {&p.PtLat, &p.PtLon, &p.Terrain, &p.Vegetation, &p.Buildings, &p.WaterMark}) v->assign(2, 0);
        p.LandCover.assign(2, lcBareGround);
        const LinkOutcome out = TraceLink(s, ItuDir());
        auto labels = ByLabel(out);
        EXPECT_EQ(labels["Label30"], "0.00");
        EXPECT_EQ(labels["Label31"], "0");
        EXPECT_EQ(labels["Label36"], "-Inf");
        EXPECT_EQ(labels["Label8"], "+Inf");
        EXPECT_EQ(labels["Label202"], "0");
        EXPECT_EQ(labels["Label209"], "0");
        EXPECT_TRUE(std::isinf(s.LinkRes.Total12));
    }
}

TEST(TraceLink, RefusesAnIncompletePath) {
    AppState s = SyntheticLink(10, 10);
    s.LinkPath.Terrain.pop_back();
    EXPECT_THROW(TraceLink(s, ItuDir()), std::logic_error);
    AppState none;
    EXPECT_THROW(TraceLink(none, ItuDir()), std::logic_error);
}

TEST(TraceHight, ObstructionLossPieces) {
    for (auto [u, loss] : {std::pair{0.0, 0.0}, {0.5, 12.5}, {1.0, 50.0}, {4.0, 100.0}})
        EXPECT_DOUBLE_EQ(FresnelObstructionLoss(u), loss) << u;
}
