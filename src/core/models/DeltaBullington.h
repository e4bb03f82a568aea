#pragma once

#include <cstdint>
#include <span>
#include <string>

// The effective Earth radii the diffraction bends its profiles with.
struct EarthRadii {
    double Ae;  // km, median effective Earth radius
    double Cp;  // 1/km, effective Earth curvature exceeded for the time percentage
    double Ap;  // km, effective Earth radius exceeded for the time percentage
};

// The horizon angle of a profile without interior points: no horizon.
constexpr double kNoHorizon = -10000;  // mrad

// The path elevation angle in radians that a rain calculation takes from a
// horizon angle in milliradians: the horizontal path, 0, where there is no horizon.
double HorizonElevation(double horizonAngle);

struct DeltaBullingtonResult {
    double Loss;          // dB
    double HorizonAngle;  // mrad, seen from the transmitting end; kNoHorizon without interior points
};

// Delta-Bullington diffraction loss (P.2001 Attachment A) over a path of
// length d km in n equal steps. heights: n + 1 point altitudes in m from the
// transmitting end; markers: the water marker per point (0.01 at water). hts,
// hrs: antenna heights above the end points in m; f in GHz. The spherical-Earth
// term uses the vertical-polarisation constant only for "V". Throws
// std::invalid_argument when n < 1 or an array has fewer than n + 1 values.
DeltaBullingtonResult DeltaBullington(const EarthRadii& radii, const std::string& polarization, double d, double f,
                                      double hts, double hrs, std::int32_t n, std::span<const double> heights,
                                      std::span<const double> markers);

// The same over a land profile, without water.
DeltaBullingtonResult DeltaBullingtonLand(const EarthRadii& radii, const std::string& polarization, double d,
                                          double f, double hts, double hrs, std::int32_t n,
                                          std::span<const double> heights);
