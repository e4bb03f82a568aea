/*
 * Checks GreatCirclePath and TraceCoord. GreatCirclePath takes two stations in degrees and returns
 * the length in km, the step count N, N + 1 evenly spaced points in radians and both azimuths.
 * TraceCoord writes that path into LinkPath from the LinkIn stations. Distance is an independent
 * haversine on a 6371 km sphere, used to check the spacing of the points.
 */
#include "geodata/GreatCircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "AppState.h"
#include "pages/radiolink/TraceCoord.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180;

// Great-circle distance in km between two points in radians.
double Distance(double latA, double lonA, double latB, double lonB) {
    // h is the haversine of the central angle; the arc is 2R asin(sqrt h) with R = 6371 km.
    const double h = std::pow(std::sin((latB - latA) / 2), 2) + std::cos(latA) * std::cos(latB) * std::pow(std::sin((lonB - lonA) / 2), 2);
    return 2 * 6371 * std::asin(std::sqrt(h));
}

TEST(GreatCircle, IdenticalStationsGiveOneStepOfLengthZero) {
    // Rounding carries the central cosine of these identical stations past 1.
    for (double lat : {55.75, 41.3, -33.9, 0.0, 83.0}) {
        const GreatCircle path = GreatCirclePath(lat, 37.61, lat, 37.61);
        // A central cosine above 1 would leave an arccosine undefined; the length must still be
        // exactly 0, with both points at the station.
        EXPECT_EQ(path.Length, 0) << lat;
        ASSERT_EQ(path.N, 1) << lat;
        ASSERT_EQ(path.PtLat.size(), 2u);
        for (int i = 0; i <= 1; ++i) {
            EXPECT_NEAR(path.PtLat[i], lat * kRad, 1e-12) << lat;
            EXPECT_NEAR(path.PtLon[i], 37.61 * kRad, 1e-12) << lat;
        }
    }
}

TEST(GreatCircle, StepCountFromLength) {
    // 10 km along a meridian: 201 steps; 24 m: one step.
    const double tenKm = 10.0 / 6371 / kRad;
    const GreatCircle ten = GreatCirclePath(55, 37, 55 + tenKm, 37);
    EXPECT_NEAR(ten.Length, 10, 1e-9);
    // N rounds Length / 0.05 + 1: 10 km gives 201, and 24 m gives 1.48, so 1.
    EXPECT_EQ(ten.N, 201);
    EXPECT_EQ(ten.PtLat.size(), 202u);
    EXPECT_EQ(ten.PtLon.size(), 202u);
    const GreatCircle short24 = GreatCirclePath(55, 37, 55 + 0.024 / 6371 / kRad, 37);
    EXPECT_EQ(short24.N, 1);
}

TEST(GreatCircle, PointsRunEquallySpacedFromStationOneToStationTwo) {
    const GreatCircle path = GreatCirclePath(55.3, 37.2, 55.7, 37.9);
    EXPECT_EQ(path.N, static_cast<int>(std::nearbyint(path.Length / 0.05 + 1)));
    EXPECT_NEAR(path.PtLat.front(), 55.3 * kRad, 1e-12);
    EXPECT_NEAR(path.PtLon.front(), 37.2 * kRad, 1e-12);
    EXPECT_NEAR(path.PtLat.back(), 55.7 * kRad, 1e-12);
    EXPECT_NEAR(path.PtLon.back(), 37.9 * kRad, 1e-12);
    // N is at least Length / 0.05, so each step is at most 50 m.
    const double step = path.Length / path.N;
    EXPECT_LE(step, 0.05);
    // Point i must lie i steps along the arc from station 1, checked at a few indices up to the
    // last.
    for (int i : {1, path.N / 3, path.N / 2, path.N})
        EXPECT_NEAR(Distance(path.PtLat[0], path.PtLon[0], path.PtLat[i], path.PtLon[i]), i * step, 1e-9) << i;
}

TEST(GreatCircle, PathAcrossOneEightyIsThePathBesideItTurnedOn) {
    // Each link beside the same link 100 degrees further west, away from the meridian.
    struct Case { double lat1, lon1, lat2, lon2, westLon1, westLon2; };
    const Case cases[] = {
        {55.5, 179.5, 55.5, -179.5, 79.5, 80.5},   // 62.98 km across 180 degrees
        {55.5, -179.5, 55.5, 179.5, 80.5, 79.5},   // the same from the other end
        {-33.0, 179.99, -32.7, -179.3, 79.99, 80.7},
        {60.0, 179.9, 60.0, -179.9, 79.9, 80.1},
    };
    // Each beside link is the across link moved 100 degrees west: 179.5 becomes 79.5, and -179.5,
    // that is 180.5, becomes 80.5.
    const double shift = 100 * kRad;
    for (const Case& c : cases) {
        const GreatCircle across = GreatCirclePath(c.lat1, c.lon1, c.lat2, c.lon2);
        const GreatCircle beside = GreatCirclePath(c.lat1, c.westLon1, c.lat2, c.westLon2);
        ASSERT_EQ(across.N, beside.N) << c.lon1;
        EXPECT_NEAR(across.Length, beside.Length, 1e-9) << c.lon1;
        EXPECT_NEAR(across.Az12, beside.Az12, 1e-12) << c.lon1;
        for (int i = 0; i <= across.N; ++i) {
            ASSERT_NEAR(across.PtLat[i], beside.PtLat[i], 1e-12) << c.lon1 << ' ' << i;
            // Longitudes of the across path stay in [-pi, pi).
            ASSERT_GE(across.PtLon[i], -kPi) << i;
            ASSERT_LT(across.PtLon[i], kPi) << i;
            // remainder wraps the difference into a single turn, so a point written on the other
            // side of 180 degrees still matches.
            ASSERT_NEAR(std::remainder(across.PtLon[i] - beside.PtLon[i] - shift, 2 * kPi), 0, 1e-12)
                << c.lon1 << ' ' << i;
        }
    }
}

TEST(GreatCircle, Azimuths) {
    struct Case { double lat1, lon1, lat2, lon2, az12, az21; };
    // In each case Az21 is Az12 + pi: due west gives -pi/2 and pi/2, and due south gives pi and
    // 2pi.
    const Case cases[] = {
        {55, 37, 56, 37, 0, kPi},                // due north
        {0, 10, 0, 11, kPi / 2, 3 * kPi / 2},    // due east on the equator
        {56, 37, 55, 37, kPi, 2 * kPi},          // due south
        {0, 11, 0, 10, -kPi / 2, kPi / 2},       // due west on the equator
    };
    for (const Case& c : cases) {
        const GreatCircle path = GreatCirclePath(c.lat1, c.lon1, c.lat2, c.lon2);
        EXPECT_NEAR(path.Az12, c.az12, 1e-12) << c.lat1 << ' ' << c.lon1;
        EXPECT_NEAR(path.Az21, c.az21, 1e-12) << c.lat1 << ' ' << c.lon1;
    }
}

TEST(GreatCircle, NonFiniteCoordinateIsRefused) {
    // A NaN or an infinite coordinate is refused with invalid_argument.
    EXPECT_THROW(GreatCirclePath(std::numeric_limits<double>::quiet_NaN(), 37, 55, 37), std::invalid_argument);
    EXPECT_THROW(GreatCirclePath(55, 37, 55, std::numeric_limits<double>::infinity()), std::invalid_argument);
}

TEST(TraceCoord, RewritesLinkPathFromLinkInStations) {
    AppState state;
    state.LinkIn.Lat1 = 55.3;
    state.LinkIn.Lon1 = 37.2;
    state.LinkIn.Lat2 = 55.31;
    state.LinkIn.Lon2 = 37.2;
    // The stale, longer array must be replaced, leaving exactly N + 1 points.
    state.LinkPath.PtLat.assign(100000, 9);  // left by a longer path
    TraceCoord(state);
    const PathProfile first = state.LinkPath;
    EXPECT_EQ(first.PtLat.size(), static_cast<std::size_t>(first.N) + 1);
    EXPECT_EQ(first.PtLon.size(), first.PtLat.size());
    // 0.01 degree of latitude on the 6371 km sphere is 1.111949 km.
    EXPECT_NEAR(first.Length, 1.111949, 1e-6);
    // A second call must give exactly the same path.
    TraceCoord(state);
    EXPECT_EQ(state.LinkPath.N, first.N);
    EXPECT_EQ(state.LinkPath.Length, first.Length);
    EXPECT_EQ(state.LinkPath.Az12, first.Az12);
    EXPECT_EQ(state.LinkPath.Az21, first.Az21);
    EXPECT_EQ(state.LinkPath.PtLat, first.PtLat);
    EXPECT_EQ(state.LinkPath.PtLon, first.PtLon);
}

}  // namespace
