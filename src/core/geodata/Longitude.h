#pragma once

// Longitudes on the circle. Each helper returns an ordinary value unchanged,
// bit for bit, and moves it by whole turns only where it must.

// Into [-180, 180) degrees, respectively [-pi, pi) radians.
double WrappedDegrees(double lon);
double WrappedRadians(double lambda);

// The same meridian as `lon`, moved by whole turns to lie within half a turn
// of `reference` (degrees, respectively radians).
double NearDegrees(double lon, double reference);
double NearRadians(double lambda, double reference);

// Longitude (degrees) midway between two on the shorter arc, in [-180, 180):
// (lon1 + lon2) / 2 unless they lie more than 180 degrees apart.
double MidLongitude(double lon1, double lon2);
