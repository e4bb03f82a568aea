/*
 * Tests that RouteLink computes a route point just as the radio link would compute the same path
 * without obstacles. TwinLink builds one 2 km link twice, as the radio link and as route point 7,
 * with an identical profile. The reference result comes from TraceHight when either frequency is
 * above 50 GHz, and from TraceLow otherwise. RouteLink writes potentials, losses, margins and the
 * larger Fresnel intrusion into RouteRes, returns the chart, and leaves LinkRes and the horizon
 * angle as they were.
 */
#include "pages/route/RouteLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AppState.h"
#include "TestData.h"
#include "pages/radiolink/RadioLinkResult.h"
#include "pages/radiolink/TraceHight.h"
#include "pages/radiolink/TraceLow.h"

namespace {

// The same 2 km link twice: as the radio link (LinkIn, LinkPath) and as
// route point 7 (RouteIn, RoutePath), no obstacles.
AppState TwinLink(double f1, double f2) {
    AppState s;
    const StationParams fixed{.Freq = f1, .Power = 30, .AntHeight = 10, .TxLoss = 1, .RxLoss = 1.5, .TxGain = 20, .RxGain = 21, .Sens = -80};
    const StationParams mobile{.Freq = f2, .Power = 27, .AntHeight = 3, .TxLoss = 0.5, .RxLoss = 4, .TxGain = 2, .RxGain = 3, .Sens = -95};
    s.LinkIn = {.Name1 = "A", .Name2 = "B", .Lat1 = 55.9, .Lon1 = -3.2, .Lat2 = 55.89, .Lon2 = -3.19,
                .St1 = fixed, .St2 = mobile, .Polarization = "V", .PTime = 99.99, .QTime = 0.01};
    s.RouteIn.FixedName = "База";
    s.RouteIn.MobileName = "Машина";
    s.RouteIn.Fixed = fixed;
    s.RouteIn.Mobile = mobile;
    s.RouteIn.PTime = 99.99;
    s.RouteIn.Polarization = "V";
    s.RouteIn.PtLat[0] = 55.9;
    s.RouteIn.PtLon[0] = -3.2;
    s.RouteIn.PtLat[7] = 55.89;
    s.RouteIn.PtLon[7] = -3.19;
    s.Refr = {.MidLat = 55.9, .MidLon = -3.2, .Ae = 8500, .Cp = 1 / 8000.0, .Ap = 8000};

    PathProfile& p = s.LinkPath;
    p.N = 8;
    p.Length = 2;
    p.PtLat.assign(9, 0);
    p.PtLon.assign(9, 0);
    p.Terrain = {100, 108, 105, 112, 114.5, 110, 117, 112, 100};
    p.LandCover.assign(9, lcBareGround);
    p.Vegetation = {0, 0, 0, 0, 0, 6, 0, 0, 0};
    p.Buildings = {0, 0, 0, 4, 0, 0, 0, 0, 0};
    p.WaterMark = {0, 0.01, 0, 0, 0, 0, 0, 0, 0.01};
    // The route path is a copy of the link path, so both calculations see the same terrain,
    // clutter and water.
    s.RoutePath = p;
    // Selects slot 7 of the per-point arrays that RouteLink fills.
    s.RouteRes.CurPoint = 7;
    return s;
}

TEST(RouteLink, ComputesThePointAsTheRadioLinkWouldWithoutObstacles) {
    for (const auto& [f1, f2] : {std::pair{0.9, 0.8}, {2.4, 5.8}, {40, 60}}) {
        AppState s = TwinLink(f1, f2);
        // The same 50 GHz split that picks the reference tracer. Each listed pair keeps both
        // frequencies on one side of it.
        const LinkOutcome link = f1 > 50 || f2 > 50 ? TraceHight(s, ItuDir()) : TraceLow(s, ItuDir());
        const RadioLinkResult byLink = s.LinkRes;
        const double horizonByLink = s.HorizonAngle;
        const LinkChart chart = RouteLink(s, ItuDir());
        SCOPED_TRACE(f2);
        const RadioLinkResult& losses = s.RouteRes.Losses;
        EXPECT_EQ(s.RouteRes.Pot12, byLink.Pot12);
        EXPECT_EQ(s.RouteRes.Pot21, byLink.Pot21);
        EXPECT_EQ(losses.Total12, byLink.Total12);
        EXPECT_EQ(losses.Total21, byLink.Total21);
        EXPECT_EQ(losses.Rain21, byLink.Rain21);
        EXPECT_EQ(s.RouteRes.Margin12, byLink.Margin12);
        EXPECT_EQ(s.RouteRes.Margin21, byLink.Margin21);
        // The larger intrusion of the two frequencies, f2's on a tie.
        const bool first = byLink.Fresnel1 > byLink.Fresnel2;
        EXPECT_EQ(s.RouteRes.Overlap[7], first ? byLink.Fresnel1 : byLink.Fresnel2);
        EXPECT_EQ(s.RouteRes.OverlapDist[7], first ? byLink.FresnelIdx1 : byLink.FresnelIdx2);
        EXPECT_GT(s.RouteRes.Overlap[7], 0);
        EXPECT_EQ(chart.Series[hgtSeries].size(), link.Chart.Series[hgtSeries].size());
        EXPECT_EQ(chart.Title, "База - Машина  точка №7");
        // The radio link's results and horizon angle are not the route's business.
        EXPECT_EQ(s.LinkRes.Total12, byLink.Total12);
        EXPECT_EQ(s.LinkRes.Margin21, byLink.Margin21);
        EXPECT_EQ(s.HorizonAngle, horizonByLink);
        // Potentials live in RouteRes itself, so the Pot12 and Elevation fields inside Losses stay
        // zero.
        EXPECT_EQ(losses.Pot12, 0);
        EXPECT_EQ(losses.Elevation, 0);
    }
}

TEST(RouteLink, LowFrequenciesCountNoAtmosphereAndClearZonesGiveZeroOverlap) {
    AppState s = TwinLink(1, 0.5);
    s.RouteIn.Fixed.AntHeight = 50;
    s.RouteIn.Mobile.AntHeight = 60;  // far above everything on the path
    // Preset to 9 so the test can see a clear path reset both values to 0.
    s.RouteRes.Overlap[7] = s.RouteRes.OverlapDist[7] = 9;
    // Both frequencies are at or below 1 GHz. The result therefore carries no gas or rain loss,
    // even with a directory argument that is not the ITU data one.
    RouteLink(s, "no-maps-needed");
    const RadioLinkResult& losses = s.RouteRes.Losses;
    EXPECT_EQ(losses.Gas12 + losses.Rain12 + losses.Gas21 + losses.Rain21, 0);
    EXPECT_EQ(s.RouteRes.Overlap[7], 0);
    EXPECT_EQ(s.RouteRes.OverlapDist[7], 0);
}

TEST(RouteLink, PotentialsUseTheReceivingStationsOwnLosses) {
    AppState s = TwinLink(0.9, 0.9);
    RouteLink(s, "no-maps-needed");
    // Pot12 is station 1's power, minus its transmit loss, plus its transmit gain, plus station
    // 2's receive gain, minus its receive loss, minus its sensitivity: 30 - 1 + 20 + 3 - 4 + 95 =
    // 143. The same terms run the other way for Pot21: 27 - 0.5 + 2 + 21 - 1.5 + 80 = 128.
    EXPECT_EQ(s.RouteRes.Pot12, 30 - 1 + 20 + 3 - 4.0 + 95);
    EXPECT_EQ(s.RouteRes.Pot21, 27 - 0.5 + 2 + 21 - 1.5 + 80);
}

TEST(RouteLink, AnAbsentPathLetsNonFiniteValuesFlowInsteadOfFailing) {
    AppState s = TwinLink(0.9, 0.9);
    PathProfile& p = s.RoutePath;  // the point lies on the stationary station
    // A zero-length path of two equal points, as for a route point placed on the stationary
    // station.
    p.Length = 0;
    p.N = 1;
    p.Terrain = {100, 100};
    p.Vegetation = p.Buildings = p.WaterMark = {0, 0};
    EXPECT_NO_THROW(RouteLink(s, "no-maps-needed"));
    // No exception, and the margin comes out non-finite.
    EXPECT_FALSE(std::isfinite(s.RouteRes.Margin12));
}

}  // namespace
