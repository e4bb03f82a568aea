#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pages/aircraft/FlightExport.h"
#include "pages/aircraft/GroundAirInput.h"
#include "pages/radiolink/RadioLinkInput.h"

namespace {

constexpr double kRad = std::numbers::pi / 180;

// Great-circle distance (km, sphere of 6371 km) and initial course (degrees, 0 to 360)
// from one point to another, by the haversine formula.
struct Leg {
    double Distance, Course;
};
Leg LegBetween(double lat1, double lon1, double lat2, double lon2) {
    const double p1 = lat1 * kRad, p2 = lat2 * kRad, dl = (lon2 - lon1) * kRad;
    const double h = std::pow(std::sin((p2 - p1) / 2), 2) + std::cos(p1) * std::cos(p2) * std::pow(std::sin(dl / 2), 2);
    const double course =
        std::atan2(std::sin(dl) * std::cos(p2), std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
    return {2 * 6371 * std::asin(std::sqrt(h)), std::fmod(course / kRad + 360, 360)};
}

class Export : public ::testing::Test {
protected:
    Export() {
        air.GroundLat = 50;
        air.GroundLon = 30;
        air.Ground = {.Freq = 2.2, .Power = 33, .AntHeight = 12, .TxLoss = 2, .RxLoss = 3, .TxGain = 20, .RxGain = 21,
                      .Sens = -85};
        air.Air = {.Freq = 2.7, .Power = 30, .AntHeight = 7, .TxLoss = 1, .RxLoss = 0.5, .TxGain = 3, .RxGain = 4,
                   .Sens = -90};
        air.Polarization = "H";
        air.Availability = 99.9;
        air.PTime = 99.9;
        air.QTime = 0.1;
        air.ClimbAngle = 5;
        air.FlightAlt = 3000;
        air.ExportDist = 100;
        link.Season = 1;
        link.PTime = 12;
        link.PrevLat1 = 1, link.PrevLon1 = 2, link.PrevLat2 = 3, link.PrevLon2 = 4;
    }
    GroundAirInput air;
    RadioLinkInput link;
};

TEST_F(Export, NorthwardPointAndEverythingCopied) {
    ExportFlightPoint(air, link);
    EXPECT_EQ(link.Name1, "ЗС");
    EXPECT_EQ(link.Name2, "ЛА");
    EXPECT_EQ(link.Lat1, 50);
    EXPECT_EQ(link.Lon1, 30);
    EXPECT_NEAR(link.Lat2, 50 + 100 / 6371.0 / kRad, 1e-12);  // about 50.899
    EXPECT_NEAR(link.Lat2, 50.899, 5e-4);
    EXPECT_NEAR(link.Lon2, 30, 1e-12);

    // Equipment of each side; the ground antenna keeps its height, the aircraft's is the flight's.
    EXPECT_EQ(link.St1.Freq, 2.2);
    EXPECT_EQ(link.St1.AntHeight, 12);
    EXPECT_EQ(link.St1.RxGain, 21);
    EXPECT_EQ(link.St1.RxLoss, 3);
    EXPECT_EQ(link.St2.Freq, 2.7);
    EXPECT_EQ(link.St2.Power, 30);
    EXPECT_EQ(link.St2.TxLoss, 1);
    EXPECT_EQ(link.St2.TxGain, 3);
    EXPECT_EQ(link.St2.RxGain, 4);
    EXPECT_EQ(link.St2.RxLoss, 0.5);
    EXPECT_EQ(link.St2.Sens, -90);
    EXPECT_EQ(link.St2.AntHeight, 3000);  // the climb reaches the flight altitude well before 100 km
    EXPECT_EQ(link.Polarization, "H");
    EXPECT_EQ(link.Availability, 99.9);
    EXPECT_EQ(link.QTime, 0.1);

    // Left as they were: the next radio-link calculation sees the stations moved.
    EXPECT_EQ(link.Season, 1);
    EXPECT_EQ(link.PTime, 12);
    EXPECT_EQ(link.PrevLat1, 1);
    EXPECT_EQ(link.PrevLon1, 2);
    EXPECT_EQ(link.PrevLat2, 3);
    EXPECT_EQ(link.PrevLon2, 4);
}

TEST_F(Export, AircraftHeightFollowsTheClimbUpToTheFlightAltitude) {
    air.ExportDist = 10;
    ExportFlightPoint(air, link);
    EXPECT_NEAR(link.St2.AntHeight, 874.9, 0.05);
    EXPECT_NEAR(link.St2.AntHeight, std::tan(5 * kRad) * 10000, 1e-9);
    air.FlightAlt = 500;
    ExportFlightPoint(air, link);
    EXPECT_EQ(link.St2.AntHeight, 500);

    // No distance: station 2 on station 1, its antenna on the ground.
    air.ExportDist = 0;
    ExportFlightPoint(air, link);
    EXPECT_NEAR(link.Lat2, 50, 1e-12);
    EXPECT_NEAR(link.Lon2, 30, 1e-12);
    EXPECT_EQ(link.St2.AntHeight, 0);
}

TEST_F(Export, PointLiesAtTheDistanceOnTheCourse) {
    air.Azimuth = 90;
    ExportFlightPoint(air, link);
    EXPECT_GT(link.Lon2, 30);
    EXPECT_LT(link.Lat2, 50);  // a great circle leaving eastwards bends towards the equator
    air.Azimuth = 270;
    ExportFlightPoint(air, link);
    EXPECT_LT(link.Lon2, 30);

    // Every course, short and long legs, and legs over the pole (longitude difference beyond 90).
    for (const double lat : {-60.0, 0.0, 50.0, 80.0})
        for (const double az : {0.0, 10.0, 45.0, 135.0, 200.0, 315.0})
            for (const double dist : {1.0, 500.0, 3000.0}) {
                air.GroundLat = lat;
                air.Azimuth = az;
                air.ExportDist = dist;
                ExportFlightPoint(air, link);
                const Leg leg = LegBetween(lat, 30, link.Lat2, link.Lon2);
                const std::string where = std::to_string(lat) + " " + std::to_string(az) + " " + std::to_string(dist);
                EXPECT_NEAR(leg.Distance, dist, 1e-6 * dist) << where;
                EXPECT_NEAR(std::remainder(leg.Course - az, 360), 0, 1e-6) << where;
            }

    // Over the north pole: station 2 on the opposite meridian, 150 W.
    air.GroundLat = 80;
    air.Azimuth = 0;
    air.ExportDist = 20 * kRad * 6371;
    ExportFlightPoint(air, link);
    EXPECT_NEAR(link.Lat2, 80, 1e-9);
    EXPECT_NEAR(link.Lon2, -150, 1e-9);
}

TEST_F(Export, LongitudeIsWrappedAtTheAntimeridian) {
    air.GroundLat = 0;
    air.GroundLon = 179.5;
    air.Azimuth = 90;
    air.ExportDist = kRad * 6371;  // one degree along the equator
    ExportFlightPoint(air, link);
    EXPECT_NEAR(link.Lon2, -179.5, 1e-9);
    air.GroundLon = -179.5;
    air.Azimuth = 270;
    ExportFlightPoint(air, link);
    EXPECT_NEAR(link.Lon2, 179.5, 1e-9);
    air.GroundLon = 180;  // the aircraft page accepts 180 itself
    air.ExportDist = 0;
    ExportFlightPoint(air, link);
    EXPECT_EQ(link.Lon2, -180);
}

}  // namespace
