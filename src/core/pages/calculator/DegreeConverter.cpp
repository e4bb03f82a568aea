#include "pages/calculator/DegreeConverter.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <limits>

#include "AppState.h"
#include "text/NumberText.h"

std::vector<CalcFieldRule> CoordinateFieldRules() {
    // Stored without limits; only the buttons convert.
    constexpr double kAny = -std::numeric_limits<double>::infinity();
    return {
        {"Edit3", &CalcState::CoordDeg, kAny, nullptr},
        {"Edit4", &CalcState::CoordMin, kAny, nullptr},
        {"Edit5", &CalcState::CoordSec, kAny, nullptr},
        {"Edit6", &CalcState::CoordDec, kAny, nullptr},
    };
}

namespace {

struct DegreeParts {
    double Degrees, Minutes, Seconds;
};

// Degrees, minutes and seconds of a decimal value, all with the value's sign,
// truncated toward zero as floating-point values (no integer conversion of an
// infinite value).
DegreeParts TruncatedParts(double decimal) {
    const long double whole = std::trunc(static_cast<long double>(decimal));
    const double minutes = static_cast<double>(std::trunc((decimal - whole) * 60));
    const double seconds = static_cast<double>((decimal - whole - minutes / 60.0L) * 3600);
    return {static_cast<double>(whole), minutes, seconds};
}

// The same with the seconds rounded at the precision of the value's 15
// significant digits and carried into the minutes and degrees: 55.3 (199080
// seconds, rounded to 1e-9 seconds) gives 55, 18 and 0. Worked in whole units
// of that precision, which stay exact below 1e15 seconds; larger values carry
// no fraction of a second and values that are not finite no parts, so these
// are split as they are.
DegreeParts DegreesMinutesSeconds(double decimal) {
    const long double exact = static_cast<long double>(decimal) * 3600;
    if (!(std::fabs(exact) < 1e15L)) return TruncatedParts(decimal);
    const long double units =
        exact == 0 ? 1 : std::pow(10.0L, 14 - std::floor(std::log10(std::fabs(exact))));
    const long double total = std::nearbyint(exact * units);
    const long double degrees = std::trunc(total / (3600 * units));
    const long double rest = total - degrees * 3600 * units;
    const long double minutes = std::trunc(rest / (60 * units));
    const long double seconds = (rest - minutes * 60 * units) / units;
    return {static_cast<double>(degrees), static_cast<double>(minutes), static_cast<double>(seconds)};
}

}  // namespace

CalcTexts DegreesToDecimal(AppState& state) {
    CalcState& c = state.Calc;
    c.CoordDec = static_cast<double>(c.CoordSec / 3600.0L + (c.CoordMin / 60.0L + c.CoordDeg));
    return {{"Edit6", FormatGeneral(c.CoordDec)}};
}

CalcTexts DecimalToDegrees(AppState& state, std::string_view decimalText) {
    CalcState& c = state.Calc;
    const std::optional<double> typed = FieldTextToNumber(decimalText);
    if (!typed)
        throw std::invalid_argument("Десятичная дробь: \u00ab" + std::string(decimalText) + "\u00bb не является числом");
    c.CoordDec = *typed;
    const DegreeParts parts = DegreesMinutesSeconds(c.CoordDec);
    c.CoordDeg = parts.Degrees;
    c.CoordMin = parts.Minutes;
    c.CoordSec = parts.Seconds;
    return {
        {"Edit3", FormatGeneral(c.CoordDeg)},
        {"Edit4", FormatGeneral(c.CoordMin)},
        {"Edit5", FormatGeneral(c.CoordSec)},
    };
}

void ClearCoordinates(AppState& state) {
    CalcState& c = state.Calc;
    c.CoordDeg = c.CoordMin = c.CoordSec = c.CoordDec = 0;
}
