#pragma once

#include <string>

// Number texts of the HTML reports ("." as separator; halves round to even).
// A value that is not finite is written "Nan", "+Inf" or "-Inf".

// Rounded to tenths (R1) and thousandths (R3), then as general text: 2.25 -> "2.2", -0.04 -> "0".
std::string ReportTenths(double value);
std::string ReportThousandths(double value);
// Rounded to a whole number (R0).
std::string ReportWhole(double value);
// A path azimuth in radians as the page shows it, in degrees from 0 to below
// 360, in tenths; the division by pi in extended precision.
std::string ReportAzimuth(double radians);
// A horizon angle in milliradians as degrees in tenths: 12.3 -> "0.7"; the
// divisions by pi and by 1000 in extended precision.
std::string ReportElevation(double milliradians);
// The lost minutes per year of a page's QTime, multiplied in extended precision.
std::string ReportLostMinutes(double qtime);
