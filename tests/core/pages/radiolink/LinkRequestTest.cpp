#include "pages/radiolink/LinkRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppState.h"
#include "TestData.h"
#include "../../geodata/TileArchives.h"
#include "geodata/GreatCircle.h"
#include "geodata/Tiles.h"
#include "models/DeltaBullington.h"
#include "pages/Availability.h"
#include "pages/radiolink/GeoParam.h"

namespace {

namespace fs = std::filesystem;

// An 8 km link in the Southern Uplands, as after start-up: the detectors hold
// the coordinates, nothing has been built yet.
AppState StartedLink() {
    AppState s;
    RadioLinkInput& in = s.LinkIn;
    in.Name1 = "A";
    in.Name2 = "B";
    in.Lat1 = 55.45;
    in.Lon1 = -3.30;
    in.Lat2 = 55.40;
    in.Lon2 = -3.20;
    in.PrevLat1 = in.Lat1;
    in.PrevLon1 = in.Lon1;
    in.PrevLat2 = in.Lat2;
    in.PrevLon2 = in.Lon2;
    in.St1 = {.Freq = 10, .Power = 30, .AntHeight = 20, .TxLoss = 1, .RxLoss = 1, .TxGain = 30, .RxGain = 30, .Sens = -85};
    in.St2 = in.St1;
    in.Polarization = "V";
    in.PTime = 99.99;
    in.QTime = 100 - in.PTime;
    return s;
}

class LinkRequest : public testing::Test {
protected:
    LinkRequest() {
        for (const char* name : {"N55W004.hgt.zip", "N55W003.hgt.zip"})
            fs::copy_file(SrtmDir() / name, folder_.path() / "GeoData" / "SRTM3" / name);
        // Seasonal broadleaf forest over the whole tile of the link.
        folder_.PutLcv("N55W004", 121, [](int, int) { return 4; });
    }

    // Tile loads of one request.
    std::uint64_t LoadsOf(AppState& s) {
        const std::uint64_t before = TileLoadCount();
        last_ = RequestLink(s, ItuDir());
        return TileLoadCount() - before;
    }

    static void ExpectPathOf(const AppState& s) {
        const RadioLinkInput& in = s.LinkIn;
        const GreatCircle circle = GreatCirclePath(in.Lat1, in.Lon1, in.Lat2, in.Lon2);
        EXPECT_EQ(s.LinkPath.N, circle.N);
        EXPECT_EQ(s.LinkPath.Length, circle.Length);
        EXPECT_EQ(s.LinkPath.Terrain.size(), static_cast<std::size_t>(circle.N) + 1);
        EXPECT_EQ(s.Refr.MidLat, (in.Lat1 + in.Lat2) * 0.5);
        EXPECT_EQ(s.Refr.MidLon, (in.Lon1 + in.Lon2) * 0.5);
    }

    TileFolder folder_;
    LinkOutcome last_;
};

std::vector<std::string> Texts(const LinkOutcome& o) {
    std::vector<std::string> t;
    for (const auto& l : o.Labels) t.push_back(l.Text);
    return t;
}

}  // namespace

TEST_F(LinkRequest, BuildsThePathOnceThenReusesIt) {
    AppState s = StartedLink();
    EXPECT_EQ(LoadsOf(s), 2u);  // the height and land-cover tile of the path, though the detectors match
    ExpectPathOf(s);
    EXPECT_EQ(s.LinkPath.Vegetation[10], 9);
    EXPECT_EQ(s.LinkIn.PrevLat2, s.LinkIn.Lat2);
    const auto first = Texts(last_);
    EXPECT_EQ(first[0], "8.41");

    const RefrParams refr = s.Refr;
    EXPECT_EQ(LoadsOf(s), 0u);
    EXPECT_EQ(Texts(last_), first);
    EXPECT_EQ(s.Refr.Ae, refr.Ae);
}

TEST_F(LinkRequest, AFieldLeftTwiceStillGetsThePathOfTheNewStation) {
    AppState s = StartedLink();
    LoadsOf(s);
    // Leaving the latitude field once with a new value and once more without
    // a change leaves the detector equal to the new value.
    s.LinkIn.Lat2 = 55.35;
    s.LinkIn.PrevLat2 = 55.35;
    EXPECT_EQ(LoadsOf(s), 2u);
    ExpectPathOf(s);
    EXPECT_EQ(LoadsOf(s), 0u);
}

TEST_F(LinkRequest, ASeasonChangeReclassifiesWithoutReadingTiles) {
    AppState s = StartedLink();
    LoadsOf(s);
    const std::vector<double> terrain = s.LinkPath.Terrain;
    s.LinkIn.Season = 1;
    EXPECT_EQ(LoadsOf(s), 0u);
    EXPECT_DOUBLE_EQ(s.LinkPath.Vegetation[10], 7.2);
    EXPECT_EQ(s.LinkPath.Terrain, terrain);
}

TEST_F(LinkRequest, RefrIsComputedAgainWhenItNoLongerFitsTheLink) {
    AppState s = StartedLink();
    LoadsOf(s);
    const RefrParams fitting = s.Refr;

    // Another page evaluated Refr at station 1.
    s.Refr.MidLat = s.LinkIn.Lat1;
    s.Refr.MidLon = s.LinkIn.Lon1;
    GeoParam(s.Refr, s.LinkIn.PTime, s.LinkIn.QTime, ItuDir());
    EXPECT_EQ(LoadsOf(s), 0u);
    EXPECT_EQ(s.Refr.MidLat, fitting.MidLat);
    EXPECT_EQ(s.Refr.Ae, fitting.Ae);

    // Another page wrote the same point with other radii.
    s.Refr.Cp = 0;
    LoadsOf(s);
    EXPECT_EQ(s.Refr.Cp, fitting.Cp);

    // A new availability.
    s.LinkIn.PTime = 99.9;
    s.LinkIn.QTime = 100 - 99.9;
    EXPECT_EQ(LoadsOf(s), 0u);
    AppState expected = s;
    GeoParam(expected.Refr, expected.LinkIn.PTime, expected.LinkIn.QTime, ItuDir());
    EXPECT_EQ(s.Refr.Cp, expected.Refr.Cp);
    EXPECT_NE(s.Refr.Cp, fitting.Cp);
}

TEST_F(LinkRequest, AnOverwrittenPathIsBuiltAgain) {
    AppState s = StartedLink();
    LoadsOf(s);
    // A route point's path of another size in LinkPath's point and clutter arrays.
    s.LinkPath.PtLat.resize(40);
    s.LinkPath.WaterMark.resize(40);
    s.LinkPath.Length = 1.9;
    EXPECT_EQ(LoadsOf(s), 2u);
    ExpectPathOf(s);
    EXPECT_EQ(s.LinkPath.WaterMark.size(), s.LinkPath.Terrain.size());
}

TEST_F(LinkRequest, AFrequencyAcrossFiftyGigahertzSwitchesVariantWithoutRebuilding) {
    AppState s = StartedLink();
    s.LinkIn.St1.Freq = 50;
    LoadsOf(s);
    EXPECT_EQ(last_.Labels[17].Label, "Label10");  // diffraction variant
    s.LinkIn.St1.Freq = 50.5;
    EXPECT_EQ(LoadsOf(s), 0u);
    EXPECT_EQ(last_.Labels[17].Label, "Label48");  // Fresnel-intrusion variant
}

TEST_F(LinkRequest, AnErrorLeavesTheDetectorsForTheNextRequest) {
    AppState s = StartedLink();
    LoadsOf(s);
    EXPECT_EQ(CurrentLinkResults(s)->Margin12, s.LinkRes.Margin12);  // a report may show them
    s.LinkIn.Lat1 = 55.5;
    EXPECT_THROW(RequestLink(s, folder_.path() / "no-maps"), std::exception);
    EXPECT_FALSE(s.Calculated.LinkCalc);  // nor what the request left half-done
    EXPECT_EQ(s.LinkIn.PrevLat1, 55.45);
    EXPECT_EQ(LoadsOf(s), 2u);
    ExpectPathOf(s);
    AppState expected = s;
    GeoParam(expected.Refr, expected.LinkIn.PTime, expected.LinkIn.QTime, ItuDir());
    EXPECT_EQ(s.Refr.Ae, expected.Refr.Ae);
}

TEST_F(LinkRequest, StationsAcrossOneEightyAreEvaluatedAtOneEighty) {
    AppState s = StartedLink();
    s.LinkIn.Lat1 = 55.5;
    s.LinkIn.Lon1 = 179;
    s.LinkIn.Lat2 = 55.5;
    s.LinkIn.Lon2 = -179;
    LoadsOf(s);
    EXPECT_EQ(s.Refr.MidLat, 55.5);
    EXPECT_EQ(std::fabs(s.Refr.MidLon), 180);
    AppState expected = s;
    expected.Refr.MidLon = 180;
    GeoParam(expected.Refr, expected.LinkIn.PTime, expected.LinkIn.QTime, ItuDir());
    EXPECT_EQ(s.Refr.Ae, expected.Refr.Ae);
    EXPECT_EQ(s.Refr.Ap, expected.Refr.Ap);
    EXPECT_EQ(s.LinkPath.MissingHgtTiles, (std::vector<std::string>{"N55E179", "N55W180", "N55W179"}));
}

TEST_F(LinkRequest, RainAfterAPathWithoutInteriorPointsCountsAHorizontalPath) {
    // A 10 m link leaves no horizon; the 60 GHz link after it has none of its own.
    AppState s = StartedLink();
    s.LinkIn.Lat2 = s.LinkIn.Lat1 + 1e-4;
    s.LinkIn.Lon2 = s.LinkIn.Lon1;
    LoadsOf(s);
    ASSERT_EQ(s.LinkPath.N, 1);
    ASSERT_EQ(s.HorizonAngle, kNoHorizon);
    s.LinkIn.Lat2 = 55.40;
    s.LinkIn.Lon2 = -3.20;
    s.LinkIn.St1.Freq = s.LinkIn.St2.Freq = 60;
    LoadsOf(s);

    AppState horizontal = StartedLink();
    horizontal.LinkIn.St1.Freq = horizontal.LinkIn.St2.Freq = 60;
    horizontal.HorizonAngle = 0;
    LoadsOf(horizontal);
    ASSERT_GT(s.LinkRes.Rain12, 0);
    EXPECT_EQ(s.LinkRes.Rain12, horizontal.LinkRes.Rain12);
    EXPECT_EQ(s.LinkRes.Rain21, horizontal.LinkRes.Rain21);
}

TEST_F(LinkRequest, SwapRebuildsUnlessBothStationsStandTogether) {
    AppState s = StartedLink();
    LoadsOf(s);
    const auto forward = last_;
    SwapStations(s);
    EXPECT_EQ(LoadsOf(s), 2u);
    ExpectPathOf(s);
    // The path now runs the other way: station 1's end heights are swapped.
    EXPECT_EQ(last_.Labels[0].Text, forward.Labels[0].Text);
    EXPECT_EQ(last_.Labels[1].Text, forward.Labels[2].Text);

    AppState together = StartedLink();
    together.LinkIn.Lat2 = together.LinkIn.PrevLat2 = together.LinkIn.Lat1;
    together.LinkIn.Lon2 = together.LinkIn.PrevLon2 = together.LinkIn.Lon1;
    LoadsOf(together);
    SwapStations(together);
    EXPECT_EQ(LoadsOf(together), 0u);
    EXPECT_EQ(last_.Labels[0].Text, "0.00");
}

TEST(SwapStations, ExchangesStationsKeepsTheRestAndTwiceRestores) {
    AppState s = StartedLink();
    RadioLinkInput& in = s.LinkIn;
    in.Lat2 = 56.1;
    in.St2 = {.Freq = 11, .Power = 20, .AntHeight = 35, .TxLoss = 2, .RxLoss = 3, .TxGain = 25, .RxGain = 26, .Sens = -90};
    in.Season = 1;
    in.Availability = 99.9;
    s.Obstacles.ObsHeight[0] = 5;
    const AppState before = s;

    SwapStations(s);
    EXPECT_TRUE(s.StationsSwapped);
    EXPECT_EQ(in.Name1, "B");
    EXPECT_EQ(in.Lat1, 56.1);
    EXPECT_EQ(in.Lat2, 55.45);
    EXPECT_EQ(in.Lon1, -3.20);
    EXPECT_EQ(in.St1.AntHeight, 35);
    EXPECT_EQ(in.St1.Sens, -90);
    EXPECT_EQ(in.St2.RxGain, 30);
    // The detectors hold the coordinates from before the swap.
    EXPECT_EQ(in.PrevLat1, 55.45);
    EXPECT_EQ(in.PrevLat2, 56.1);
    EXPECT_EQ(in.Polarization, "V");
    EXPECT_EQ(in.Season, 1);
    EXPECT_EQ(in.Availability, 99.9);
    EXPECT_EQ(s.Obstacles.ObsHeight[0], 5);

    SwapStations(s);
    EXPECT_EQ(in.Name1, before.LinkIn.Name1);
    EXPECT_EQ(in.Lat1, before.LinkIn.Lat1);
    EXPECT_EQ(in.Lon2, before.LinkIn.Lon2);
    for (auto member : {&StationParams::Freq, &StationParams::Power, &StationParams::AntHeight, &StationParams::TxLoss,
                        &StationParams::RxLoss, &StationParams::TxGain, &StationParams::RxGain, &StationParams::Sens}) {
        EXPECT_EQ(in.St1.*member, before.LinkIn.St1.*member);
        EXPECT_EQ(in.St2.*member, before.LinkIn.St2.*member);
    }
    EXPECT_EQ(in.PrevLat1, 56.1);  // the swapped coordinates
}

namespace {

// Requests over the real terrain tiles of the Southern Uplands with the real
// ITU-R maps and no land-cover tiles, worked out apart from the program: the
// gas at the mean of the coordinates and the sum of the two antenna altitudes,
// the specific rain attenuation at station 1 with the horizon angle seen from
// station 2, reduced with the rain rate at the mean of the coordinates.
class RealPathRequest : public testing::Test {
protected:
    RealPathRequest() {
        for (const char* name : {"N55W004.hgt.zip", "N55W003.hgt.zip"})
            fs::copy_file(SrtmDir() / name, folder_.path() / "GeoData" / "SRTM3" / name);
    }
    TileFolder folder_;
};

}  // namespace

TEST_F(RealPathRequest, GasAndRainOfBothDirections) {
    struct Station {
        double lat, lon, antHeight;
    };
    struct Case {
        Station one, two;
        const char* polarization;
        unsigned char season;
        double f1, f2;
        double gas12, gas21, rain12, rain21;
    };
    const Station a{55.4977, -3.3516, 30}, b{55.4781, -2.1456, 30};
    const Case cases[] = {
        {a, b, "V", 0, 7.0, 7.2, 0.538504455, 0.547388754, 4.818727292, 5.472283065},
        {a, b, "V", 0, 23.0, 23.6, 10.689519322, 9.787553206, 67.612963579, 70.315800770},
        {{55.3783, -3.7536, 40}, {55.5906, -3.6611, 20}, "H", 1, 23.0, 23.6, 1.044107796, 0.993571854, 58.449405423,
         60.661338454},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.one.lat << " " << c.f1 << " GHz");
        AppState s;
        RadioLinkInput& in = s.LinkIn;
        in.Lat1 = c.one.lat;
        in.Lon1 = c.one.lon;
        in.Lat2 = c.two.lat;
        in.Lon2 = c.two.lon;
        in.St1 = {.Freq = c.f1, .Power = 30, .AntHeight = c.one.antHeight, .TxLoss = 1, .RxLoss = 1, .TxGain = 30,
                  .RxGain = 30, .Sens = -85};
        in.St2 = in.St1;
        in.St2.Freq = c.f2;
        in.St2.AntHeight = c.two.antHeight;
        in.Polarization = c.polarization;
        in.Season = c.season;
        in.Availability = 99.99;
        UpdateTimes(in);
        RequestLink(s, ItuDir());
        const RadioLinkResult& r = s.LinkRes;
        EXPECT_NEAR(r.Gas12, c.gas12, 1e-6);
        EXPECT_NEAR(r.Gas21, c.gas21, 1e-6);
        EXPECT_NEAR(r.Rain12, c.rain12, 1e-6);
        EXPECT_NEAR(r.Rain21, c.rain21, 1e-6);
        if (c.one.lat == a.lat) {
            EXPECT_NEAR(s.LinkPath.Length, 76.0093233, 1e-7);
            EXPECT_NEAR(s.Refr.Ae, 8531.2308747, 1e-7);
            EXPECT_NEAR(s.Refr.Ap, 7257.0356384, 1e-7);
        }
    }
}
