/*
 * Tests the route page calculation against real terrain. The fixture copies two SRTM3 tiles into a
 * tile folder and runs a radio link calculation first, keeping its labels and results. It then
 * fills a route whose index 0 is the stationary station and whose points 1 to 3 follow it. Run
 * loads the route mosaic, then calculates every point, recording each chart's point number and
 * title. The tests check several things: rounding of the stored figures, a failing picture
 * stopping the run, the radio link page's state staying untouched in both directions, the route's
 * own polarisation and season, and the tile box a route needs.
 */
#include "pages/route/RouteCalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "AppState.h"
#include "RadioLinkElsewhere.h"
#include "../../geodata/TileArchives.h"
#include "files/RadioLinkDataFile.h"
#include "files/RadioLinkReport.h"
#include "geodata/ProfileFromTiles.h"
#include "pages/ResultRecords.h"
#include "pages/radiolink/LinkRequest.h"
#include "pages/route/RoutePath.h"

namespace {

namespace fs = std::filesystem;

// The same parameter sets serve as the radio link's stations and as the route's fixed and mobile
// stations.
const StationParams kFixed{.Freq = 2.4, .Power = 40, .AntHeight = 30, .TxLoss = 1, .RxLoss = 1, .TxGain = 15, .RxGain = 15, .Sens = -100};
const StationParams kMobile{.Freq = 2.5, .Power = 30, .AntHeight = 2, .TxLoss = 0, .RxLoss = 0, .TxGain = 3, .RxGain = 3, .Sens = -105};

// A radio link already calculated, then a route of three points in the
// Southern Uplands: the second on the stationary station itself.
class RouteCalculation : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"N55W004.hgt.zip", "N55W003.hgt.zip"})
            fs::copy_file(SrtmDir() / name, folder_.path() / "GeoData" / "SRTM3" / name);
        RadioLinkInput& link = state.LinkIn;
        link = {.Name1 = "A", .Name2 = "B", .Lat1 = 55.55, .Lon1 = -3.5, .Lat2 = 55.6, .Lon2 = -3.1,
                .St1 = kFixed, .St2 = kMobile, .Polarization = "V", .Availability = 99.99};
        // Availability 99.99 gives PTime = 99.99 + (-49.99 × 1e-5 / 50) = 99.989990002, the same
        // formula UpdateRouteTimes uses.
        link.PTime = 99.99 + (50 - 99.99) * 1e-5 / 50;
        link.QTime = 100 - link.PTime;
        link.PrevLat1 = 1;  // moved: the first request builds everything
        // Kept so later tests can compare the radio link page with what it was before the route
        // ran.
        firstLink = RequestLink(state, ItuDir()).Labels;
        firstRes = state.LinkRes;

        RouteInput& route = state.RouteIn;
        // Index 2 repeats index 0, so route point 2 sits on the stationary station and its path
        // has zero length.
        route.PtLat = {55.7, 55.6, 55.7, 55.85};
        route.PtLon = {-3.2, -2.8, -3.2, -3.45};
        route.PointCount = 3;
        route.Fixed = kFixed;
        route.Mobile = kMobile;
        route.FixedName = "База";
        // With 99.9 the formula gives 99.9 - 49.9e-5 / 50 = 99.89999002.
        route.PTime = 99.9 + (50 - 99.9) * 1e-5 / 50;
        route.QTime = 100 - route.PTime;
    }

    // Loads the mosaic before calculating, as the test that calls CalculateRoutePoints directly
    // also does. The callback stores (point number, chart title) for every point handed to it.
    void Run() {
        LoadRouteMosaic(state);
        CalculateRoutePoints(state, [this](int k, const LinkChart& chart) { charts.push_back({k, chart.Title}); },
                             ItuDir());
    }

    TileFolder folder_;
    AppState state;
    std::vector<LabelText> firstLink;
    RadioLinkResult firstRes;
    std::vector<std::pair<int, std::string>> charts;
};

// Three charts means every point was calculated. The stored figures are checked as already
// rounded: margins to 0.1 dB, distances to 0.001 km, overlap to a whole number. The overlap
// distance may exceed the point's distance only by that rounding.
TEST_F(RouteCalculation, EachPointIsComputedFromTheRouteMosaicLikeAPathOfItsOwn) {
    Run();
    ASSERT_EQ(charts.size(), 3u);
    EXPECT_EQ(charts[2], (std::pair<int, std::string>{3, "База -   точка №3"}));
    const RouteResult& r = state.RouteRes;
    EXPECT_EQ(r.CurPoint, 3);
    for (int k : {1, 3}) {
        EXPECT_TRUE(std::isfinite(r.Margin12Pt[k])) << k;
        // A value equals nearbyint(x × 10) / 10 only if it already has at most one decimal.
        EXPECT_EQ(r.Margin12Pt[k], std::nearbyint(r.Margin12Pt[k] * 10) / 10);
        EXPECT_GT(r.Dist[k], 10) << k;
        EXPECT_EQ(r.Dist[k], std::nearbyint(r.Dist[k] * 1000) / 1000);
        EXPECT_EQ(r.Overlap[k], std::nearbyint(r.Overlap[k]));
        EXPECT_LE(r.OverlapDist[k], r.Dist[k] + 0.001);
    }
    EXPECT_EQ(r.Dist[2], 0);  // the point on the stationary station is computed too
    // The point margin is kept unrounded here, as potential minus total losses.
    EXPECT_EQ(r.Margin12, r.Pot12 - r.Losses.Total12);

    // The last point's terrain is what a path of its own reads from the tiles.
    PathProfile own;
    // Builds a profile with the same sample points and traces it from the stationary station to
    // point 3, so the route path left behind must hold that point's own terrain.
    own.N = state.RoutePath.N;
    own.PtLat = state.RoutePath.PtLat;
    own.PtLon = state.RoutePath.PtLon;
    TracePathProfile(55.7, -3.2, 55.85, -3.45, own);
    EXPECT_EQ(state.RoutePath.Terrain, own.Terrain);
    // One vegetation value per profile point, N + 1 in all.
    EXPECT_EQ(state.RoutePath.Vegetation.size(), static_cast<std::size_t>(state.RoutePath.N) + 1);
    EXPECT_EQ(state.Refr.MidLat, 55.7);
}

// The callback throws at point 2. Point 1 stays current, but point 2 and everything after it do
// not, even though point 2's figures were already stored.
TEST_F(RouteCalculation, APointCountsAsCalculatedOnlyWhenItsPictureIsWritten) {
    LoadRouteMosaic(state);
    const auto failAtSecond = [](int k, const LinkChart&) {
        if (k == 2) throw std::runtime_error("the picture of point 2 is not written");
    };
    EXPECT_THROW(CalculateRoutePoints(state, failAtSecond, ItuDir()), std::runtime_error);
    EXPECT_TRUE(RoutePointCurrent(state, 1));
    EXPECT_FALSE(RoutePointCurrent(state, 2));  // its results are in RouteRes, but nobody saw them
    EXPECT_FALSE(RoutePointCurrent(state, 3));
}

TEST_F(RouteCalculation, LeavesTheRadioLinkPageAsItWas) {
    // A fixed clock makes the two report renderings comparable line for line.
    const ClockReading clock{2024, 3, 5, 9, 7, 5};
    // Snapshots of the radio link file text, report, input, path and horizon angle, all taken
    // before the route runs.
    const std::string file = RadioLinkFileText(state);
    const std::vector<std::string> report = RadioLinkReportLines(state, clock, "/tmp/a.bmp");
    const RadioLinkInput link = state.LinkIn;
    const PathProfile path = state.LinkPath;
    const double horizon = state.HorizonAngle;
    Run();
    EXPECT_EQ(RadioLinkFileText(state), file);
    EXPECT_EQ(RadioLinkReportLines(state, clock, "/tmp/a.bmp"), report);
    EXPECT_EQ(state.LinkIn.Lat2, link.Lat2);
    EXPECT_EQ(state.LinkIn.QTime, link.QTime);
    EXPECT_EQ(state.LinkPath.Vegetation, path.Vegetation);
    EXPECT_EQ(state.LinkPath.PtLat, path.PtLat);
    EXPECT_EQ(state.LinkRes.Total12, firstRes.Total12);
    EXPECT_EQ(state.LinkRes.FresnelIdx2, firstRes.FresnelIdx2);
    EXPECT_EQ(state.HorizonAngle, horizon);
}

// After ChangeTheRadioLinkPage, a second run must give the same point margins and losses. The
// Rain12 > 0 check keeps the rain comparison from being a comparison of zeros.
TEST_F(RouteCalculation, TheRadioLinkPageLeavesTheResultsAsTheyAre) {
    Run();
    const RouteResult before = state.RouteRes;
    ChangeTheRadioLinkPage(state);
    charts.clear();
    Run();
    const RouteResult& after = state.RouteRes;
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(after.Margin12Pt[k], before.Margin12Pt[k]) << k;
        EXPECT_EQ(after.Margin21Pt[k], before.Margin21Pt[k]) << k;
    }
    EXPECT_EQ(after.Losses.Rain12, before.Losses.Rain12);
    EXPECT_EQ(after.Losses.Total21, before.Losses.Total21);
    EXPECT_GT(before.Losses.Rain12, 0);
}

// Switching to horizontal polarisation must change the rain loss, and season 1 must change the gas
// loss. This shows both come from RouteIn rather than the radio link input.
TEST_F(RouteCalculation, ItsOwnPolarisationAndSeasonReachTheLink) {
    Run();
    const RouteResult summerV = state.RouteRes;
    state.RouteIn.Polarization = "H";
    Run();
    EXPECT_NE(state.RouteRes.Losses.Rain12, summerV.Losses.Rain12);
    state.RouteIn.Polarization = "V";
    state.RouteIn.Season = 1;
    Run();
    EXPECT_NE(state.RouteRes.Losses.Gas12, summerV.Losses.Gas12);
}

// EncodeRoutePoint rounds the point's figures. Margins go to 0.1 dB and distance to 0.001 km, so
// 5.4321 becomes 5.432. Overlap becomes a percentage rounded half to even, so 0.456 becomes 46.
// The overlap index becomes km as index × Length / N, rounded to 0.001 km.
TEST(EncodeRoutePoint, GridFiguresOfASmallPath) {
    // A point 5.4321 km away in 109 steps, its largest intrusion at point 37.
    struct Case {
        double margin12, margin21, overlap, overlapIndex;
        double margin12Pt, margin21Pt, overlapPt, overlapDist;
    };
    const Case cases[] = {
        {12.34, -3.46, 0.456, 37, 12.3, -3.5, 46, 1.844},  // 37 x 5.4321 / 109 = 1.84393...
        {12.25, 12.35, 0.125, 0, 12.2, 12.4, 12, 0},       // halves to even: 122.5 -> 122, 0.125 x 100 = 12.5 -> 12
        {-0.04, 0.05, 0.005, 108, -0, 0, 0, 5.382},        // 108 x 5.4321 / 109 = 5.38226...
    };
    for (const Case& c : cases) {
        AppState s;
        s.RoutePath.N = 109;
        s.RoutePath.Length = 5.4321;
        s.LinkPath.N = 10;  // the radio link's path plays no part
        s.LinkPath.Length = 1;
        RouteResult& r = s.RouteRes;
        r.Margin12 = c.margin12;
        r.Margin21 = c.margin21;
        r.Overlap[4] = c.overlap;
        r.OverlapDist[4] = c.overlapIndex;
        EncodeRoutePoint(s, 4);
        EXPECT_EQ(r.Margin12Pt[4], c.margin12Pt) << c.margin12;
        EXPECT_EQ(r.Margin21Pt[4], c.margin21Pt) << c.margin21;
        EXPECT_EQ(r.Dist[4], 5.432);
        EXPECT_EQ(r.Overlap[4], c.overlapPt) << c.overlap;
        EXPECT_EQ(r.OverlapDist[4], c.overlapDist) << c.overlapIndex;
    }
}

// Restores the coordinates from the Prev fields and QTime from PTime. The radio link request must
// then reproduce its first labels and results exactly, after the route has used the shared state.
TEST_F(RouteCalculation, TheRadioLinkRebuildsWhatTheRouteOverwrote) {
    Run();
    RadioLinkInput& link = state.LinkIn;
    link.Lat1 = link.PrevLat1;
    link.Lon1 = link.PrevLon1;
    link.Lat2 = link.PrevLat2;
    link.Lon2 = link.PrevLon2;
    link.QTime = 100 - link.PTime;  // as the page's refresh puts it back
    const std::vector<LabelText> again = RequestLink(state, ItuDir()).Labels;
    ASSERT_EQ(again.size(), firstLink.size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].Text, firstLink[i].Text) << again[i].Label;
    EXPECT_EQ(state.LinkRes.Total12, firstRes.Total12);
    EXPECT_EQ(state.LinkRes.Margin21, firstRes.Margin21);
}

// The box holds whole degrees around points 0 to PointCount. Latitudes 55.2 to 56.8 give 55 to 57,
// and longitudes 37.1 to 37.9 give 37 to 38. Index 2 (55.5, 37.5) lies beyond PointCount 2 and is
// left out.
TEST(RouteTileBox, HoldsThePointsAndTheGreatCirclesBetweenThem) {
    RouteInput in;
    in.PtLat = {55.2, 56.8, 55.5};
    in.PtLon = {37.1, 37.9, 37.5};
    in.PointCount = 2;
    const TileBox box = RouteTileBox(in);
    EXPECT_EQ(box.LatS, 55);
    EXPECT_EQ(box.LatN, 57);
    EXPECT_EQ(box.LonW, 37);
    EXPECT_EQ(box.LonE, 38);

    in.PointCount = 0;  // the stationary station alone
    // With the station alone at 55.2, the northern bound falls to 56.
    EXPECT_EQ(RouteTileBox(in).LatN, 56);

    // Along 60.98 S the great circle over 6 degrees of longitude dips below 61 S.
    in.PtLat = {-60.98, -60.98};
    // Both ends lie inside the tile row whose south edge is 61 S. The box still reaches 62 S,
    // because the path between them bends south of 61 S.
    in.PtLon = {0.1, 6.1};
    in.PointCount = 1;
    EXPECT_EQ(RouteTileBox(in).LatS, -62);
}

}  // namespace
