#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pages/StationParams.h"

// Input set of the "Трасса" page; the page's fields are views of it.
struct RouteInput {
    static constexpr int MaxPoints = 100;

    std::string FixedName, MobileName;
    // Degrees; element 0 is the stationary station, 1 to 100 the route points.
    std::array<double, MaxPoints + 1> PtLat{}, PtLon{};
    StationParams Fixed;   // stationary station, transmits on Fixed.Freq
    StationParams Mobile;  // mobile station, transmits on Mobile.Freq
    std::string Polarization;  // "V", "H" or "C"
    unsigned char Season = 0;  // 0 summer, 1 winter
    double Availability = 0;   // %
    double PTime = 0, QTime = 0;  // %
    std::int32_t PointCount = 0;  // route points in use, 0 to 100

    friend bool operator==(const RouteInput&, const RouteInput&) = default;
};
