#pragma once

#include <cstdint>
#include <span>

struct AppState;

// Delta-Bullington diffraction loss in dB (P.2001 Attachment A) over a profile
// of n equal steps along the radio-link path (length LinkPath.Length km).
// heights: n + 1 point altitudes in m from the transmitting end; markers: the
// water marker per point (0.01 at water). hts, hrs: antenna heights above the
// end points in m; f in GHz. Uses Refr's radii; writes HorizonAngle (mrad).
// Throws std::invalid_argument when n < 1 or an array has fewer than n + 1 values.
double DeltaBullington(AppState& state, double f, double hts, double hrs, std::int32_t n,
                       std::span<const double> heights, std::span<const double> markers);

// The same over a land profile of length d km, without water.
double DeltaBullingtonLand(AppState& state, double d, double f, double hts, double hrs, std::int32_t n,
                           std::span<const double> heights);

struct DeltaBullingtonResult {
    double Loss;          // dB
    double HorizonAngle;  // mrad
};
// DeltaBullingtonLand that only reads `state` and hands the horizon angle back
// instead of writing HorizonAngle, so several threads can run it at once.
DeltaBullingtonResult EvalDeltaBullingtonLand(const AppState& state, double d, double f, double hts, double hrs,
                                              std::int32_t n, std::span<const double> heights);
