#include "geodata/TileBox.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>
#include <stdexcept>

namespace {

constexpr double kRad = std::numbers::pi / 180;

TEST(TileBox, FromStations) {
    struct Case { double lat1, lon1, lat2, lon2; int latS, latN, lonW, lonE; };
    const Case cases[] = {
        {55.3, 37.2, 55.7, 37.9, 55, 56, 37, 38},   // a path inside one tile loads 2 x 2 tiles
        {55.7, 37.9, 55.3, 37.2, 55, 56, 37, 38},
        {55.0, 37.0, 56.0, 38.0, 55, 56, 37, 38},
        {-10.5, -3.5, -9.5, -2.5, -11, -9, -4, -2},
        {55.5, 179.5, 55.5, -179.5, 55, 56, 179, 181},     // across 180 degrees the box runs on past it
        {55.5, -179.5, 55.5, 179.5, 55, 56, -181, -179},
        {55.5, -100.0, 55.5, 80.0, 55, 56, -100, 80},      // exactly half a turn apart: the plain box
    };
    for (const Case& c : cases) {
        const TileBox box = StationTileBox(c.lat1, c.lon1, c.lat2, c.lon2);
        EXPECT_EQ(box.LatS, c.latS) << c.lat1;
        EXPECT_EQ(box.LatN, c.latN) << c.lat1;
        EXPECT_EQ(box.LonW, c.lonW) << c.lat1;
        EXPECT_EQ(box.LonE, c.lonE) << c.lat1;
    }
    EXPECT_THROW(StationTileBox(55, 37, std::numeric_limits<double>::quiet_NaN(), 38), std::invalid_argument);
    EXPECT_THROW(StationTileBox(55, 37, 56, 1e300), std::invalid_argument);
}

TEST(TileBox, PointsBeyondOneEighty) {
    // Points at -179.2 and 179.9 (degrees, as the path keeps them) belong in a box running on past 180.
    TileBox box{55, 56, 179, 180};
    ExtendToPath(box, {55.5 * kRad, 55.6 * kRad}, {-179.2 * kRad, 179.9 * kRad});
    EXPECT_EQ(box.LonW, 179);
    EXPECT_EQ(box.LonE, 180);
    ExtendToPath(box, {55.5 * kRad}, {-177.5 * kRad});  // 182.5: one tile column further east
    EXPECT_EQ(box.LonW, 179);
    EXPECT_EQ(box.LonE, 182);
}

TEST(TileBox, WidenedOnlyWherePointsLeaveIt) {
    struct Case { double latMin, latMax, lonMin, lonMax; int latS, latN, lonW, lonE; };
    // Box 55..56 x 37..38 covers latitudes 55..57 and longitudes 37..39.
    const Case cases[] = {
        {55.0, 56.9, 37.0, 38.9, 55, 56, 37, 38},
        {55.0 - 1e-12, 57.0 + 1e-12, 37.0 - 1e-12, 39.0, 55, 56, 37, 38},  // rounding at the edge
        {54.999, 57.0, 37.0, 39.0, 54, 56, 37, 38},
        {55.5, 57.2, 36.5, 39.3, 55, 57, 36, 39},
    };
    for (const Case& c : cases) {
        TileBox box{55, 56, 37, 38};
        ExtendToPath(box, {c.latMin * kRad, c.latMax * kRad}, {c.lonMax * kRad, c.lonMin * kRad});
        EXPECT_EQ(box.LatS, c.latS) << c.latMin;
        EXPECT_EQ(box.LatN, c.latN) << c.latMax;
        EXPECT_EQ(box.LonW, c.lonW) << c.lonMin;
        EXPECT_EQ(box.LonE, c.lonE) << c.lonMax;
    }
}

}  // namespace
