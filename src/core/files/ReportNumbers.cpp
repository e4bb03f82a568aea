#include "files/ReportNumbers.h"

#include <cmath>
#include <numbers>

#include "geodata/GreatCircle.h"
#include "text/NumberText.h"

namespace {

// General text of a rounded value; a value that rounds to zero is "0", without a sign.
std::string RoundedText(double rounded) { return FormatGeneral(rounded == 0 ? 0.0 : rounded); }

std::string RoundedTo(double value, double scale) { return RoundedText(std::nearbyint(value * scale) / scale); }

// A count of tenths worked out in extended precision, rounded to a whole count and written in units.
std::string ExtendedTenths(long double tenths) { return RoundedText(static_cast<double>(std::nearbyint(tenths)) / 10); }

}  // namespace

std::string ReportTenths(double value) { return RoundedTo(value, 10); }

std::string ReportThousandths(double value) { return RoundedTo(value, 1000); }

std::string ReportWhole(double value) { return FormatRounded(value); }

std::string ReportAzimuth(double radians) {
    // The page's azimuth, in whole tenths below a full turn (2 pi itself is north, 0).
    const double tenths =
        std::nearbyint(static_cast<long double>(PositiveAzimuth(radians) * 1800) / std::numbers::pi_v<long double>);
    return RoundedText((tenths >= 3600 ? tenths - 3600 : tenths) / 10);
}

std::string ReportElevation(double milliradians) {
    return ExtendedTenths(static_cast<long double>(milliradians * 1800) / std::numbers::pi_v<long double> / 1000);
}

std::string ReportLostMinutes(double qtime) {
    const long double minutes = static_cast<long double>(qtime) * 0.01L * 365 * 24 * 60;
    return FormatRounded(static_cast<double>(std::nearbyint(minutes)));
}
