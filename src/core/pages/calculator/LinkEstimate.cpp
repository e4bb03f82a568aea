#include <cmath>
#include <limits>

#include "pages/calculator/CalcField.h"
#include "text/NumberText.h"

namespace {

// Fresnel radius at mid-path, antenna height over a smooth Earth and free-space loss,
// once both the frequency and the distance are positive.
CalcTexts EstimateLink(CalcState& calc) {
    if (!(calc.FreqMHz > 0 && calc.DistKm > 0)) return {};
    const long double f = calc.FreqMHz;
    const long double d = calc.DistKm;
    // 60 % of the first Fresnel zone's radius at mid-path, in metres.
    const long double fresnel = 0.3L * std::sqrt(300000.0L * d / f);
    // Earth bulge at mid-path for an Earth radius of 6371 km: d^2 / (8 x 6371 km), in metres.
    const long double bulge = (1000.0L * d) * (1000.0L * d) / 5.0968e7L;
    const long double loss = 20.0L * std::log10(f) + 32.442L + 20.0L * std::log10(d);
    return {
        {"Label198", FormatFixed(static_cast<double>(fresnel), 1)},
        {"Label201", FormatFixed(static_cast<double>(fresnel + bulge), 1)},
        {"Label237", FormatFixed(static_cast<double>(loss), 1)},
    };
}

constexpr double kAny = -std::numeric_limits<double>::infinity();

}  // namespace

std::vector<CalcFieldRule> LinkEstimateRules() {
    return {
        {"Edit114", &CalcState::FreqMHz, kAny, EstimateLink, 1000},  // typed in GHz
        {"Edit115", &CalcState::DistKm, kAny, EstimateLink},
    };
}
