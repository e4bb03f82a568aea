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
    // Truncated toward zero as floating-point values: no integer conversion of an infinite value.
    const long double whole = std::trunc(static_cast<long double>(c.CoordDec));
    c.CoordDeg = static_cast<double>(whole);
    c.CoordMin = static_cast<double>(std::trunc((c.CoordDec - whole) * 60));
    c.CoordSec = static_cast<double>((c.CoordDec - static_cast<long double>(c.CoordDeg) - c.CoordMin / 60.0L) * 3600);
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
