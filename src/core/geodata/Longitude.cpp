/*
 * Moves longitudes by one full turn where needed: Wrapped brings a value into [-half, half), and
 * Near brings it to within half a turn of a reference. The degree and radian forms differ only in
 * the half turn they pass.
 */
#include "geodata/Longitude.h"

#include <numbers>

namespace {

// Adds or takes one turn only, for example 190 gives -170; values already in range return
// unchanged.
double Wrapped(double v, double half) {
    if (v < -half) return v + 2 * half;
    if (v >= half) return v - 2 * half;
    return v;
}

double Near(double v, double reference, double half) {
    if (v - reference > half) return v - 2 * half;
    if (v - reference < -half) return v + 2 * half;
    return v;
}

}  // namespace

double WrappedDegrees(double lon) { return Wrapped(lon, 180); }
double WrappedRadians(double lambda) { return Wrapped(lambda, std::numbers::pi); }
double NearDegrees(double lon, double reference) { return Near(lon, reference, 180); }
double NearRadians(double lambda, double reference) { return Near(lambda, reference, std::numbers::pi); }

// For example 170 and -170: -170 becomes 190, and their mean of 180 wraps to -180.
double MidLongitude(double lon1, double lon2) { return WrappedDegrees((lon1 + NearDegrees(lon2, lon1)) * 0.5); }
