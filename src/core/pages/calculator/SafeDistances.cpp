#include <cmath>
#include <string>

#include "pages/calculator/CalcField.h"
#include "text/NumberText.h"

namespace {

// Minimum safe distances from a transmitter of the stored power and antenna gain,
// for exposures up to 12 minutes, 1 hour, 5 hours and permanent.
CalcTexts SafeDistances(CalcState& calc) {
    const long double eirp = static_cast<long double>(calc.EirpPower) + calc.EirpGain;  // dBm
    // With the EIRP in mW the products are centimetres; from 50 dBm on they are shown in metres.
    const bool metres = !(eirp < 50);
    const char* unit = metres ? " м" : " см";
    const long double divisor = metres ? 100 : 1;
    const long double milliwatts = std::pow(10.0L, eirp * 0.1L);
    const auto distance = [&](long double factor, long double powerFactor) {
        return FormatFixed(static_cast<double>(factor * std::sqrt(powerFactor * milliwatts) / divisor), 0) + unit;
    };
    return {
        {"Label203", distance(0.282L, 1)},
        {"Label204", distance(0.631L, 1)},
        {"Label205", distance(0.631L, 5)},
        {"Label206", distance(1.784L, 1)},
    };
}

}  // namespace

std::vector<CalcFieldRule> SafeDistanceRules() {
    // Each field uses the other as stored, 0 if never entered.
    return {
        {"Edit130", &CalcState::EirpPower, -1000, SafeDistances},
        {"Edit131", &CalcState::EirpGain, -1000, SafeDistances},
    };
}
