/*
 * Holds the fixed ranges, hints, display decimals and members of the numeric fields of the "Канал
 * ЗС-ЛА" page, looked up by edit name through the shared NumericField helpers. The export distance
 * stands apart because its upper bound is passed in by the caller and compared in single
 * precision. The file also derives the page's time percentages from Availability and the two link
 * potentials that the range search later uses.
 */
#include "pages/aircraft/AirInputRules.h"

#include <array>
#include <cfloat>
#include <cmath>

#include "pages/Availability.h"

namespace {

constexpr FieldRange kLatitude{-72, true, 82, true};
constexpr FieldRange kLongitude{-180, true, 180, true};
constexpr FieldRange kAntennaHeight{2, true, 100, true};
// The low end is excluded, so exactly 0.03 GHz is rejected while 350 GHz is accepted.
constexpr FieldRange kFrequency{0.03, false, 350, true};
constexpr FieldRange kPower{0, true, 70, true};
constexpr FieldRange kLoss{0, true, 50, true};
constexpr FieldRange kGain{-10, true, 70, true};
constexpr FieldRange kSensitivity{-150, true, -50, true};
constexpr FieldRange kUnit{0, true, 1, true};
constexpr FieldRange kAzimuth{0, true, 360, true};
constexpr FieldRange kClimbAngle{0.1, true, 90, true};
constexpr FieldRange kFlightAltitude{10, true, 8000, true};

using In = GroundAirInput;
using F = AirFollowUp;

// The lambdas capture nothing, so each converts to the plain function pointer Member expects. A
// trailing 6 shows coordinates with six decimals and the azimuth's 0 shows whole degrees; the
// other fields use the general form. No rule sets a Detector, so leaving a coordinate field here
// keeps no copy of the previous value.
const std::array<AirFieldRule, 23> kRules{{
    {"Edit71", kLatitude, "От -72 до 82.9999999 градусов", [](In& i) -> double& { return i.GroundLat; }, F::Refresh,
     6},
    {"Edit72", kLongitude, "От -180 до 179.9999999 градусов", [](In& i) -> double& { return i.GroundLon; },
     F::Refresh, 6},
    {"Edit74", kFrequency, "От 0.03 до 350 ГГц", [](In& i) -> double& { return i.Ground.Freq; }, F::Refresh},
    {"Edit75", kFrequency, "От 0.03 до 350 ГГц", [](In& i) -> double& { return i.Air.Freq; }, F::Refresh},
    {"Edit76", kPower, "От 0 до 70 дБм", [](In& i) -> double& { return i.Ground.Power; }, F::Refresh},
    {"Edit77", kPower, "От 0 до 70 дБм", [](In& i) -> double& { return i.Air.Power; }, F::Refresh},
    {"Edit73", kAntennaHeight, "От 2 до 100 метров", [](In& i) -> double& { return i.Ground.AntHeight; },
     F::Refresh},
    {"Edit78", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.Ground.TxLoss; }, F::Refresh},
    {"Edit79", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.Air.TxLoss; }, F::Refresh},
    {"Edit80", kGain, "от -10 до 70 дБи", [](In& i) -> double& { return i.Ground.TxGain; }, F::Refresh},
    {"Edit81", kGain, "от -10 до 70 дБи", [](In& i) -> double& { return i.Air.TxGain; }, F::Refresh},
    {"Edit82", kGain, "от -10 до 70 дБи", [](In& i) -> double& { return i.Ground.RxGain; }, F::Refresh},
    {"Edit83", kGain, "от -10 до 70 дБи", [](In& i) -> double& { return i.Air.RxGain; }, F::Refresh},
    {"Edit84", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.Ground.RxLoss; }, F::Refresh},
    {"Edit85", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.Air.RxLoss; }, F::Refresh},
    {"Edit86", kSensitivity, "От -150 до -50 дБм", [](In& i) -> double& { return i.Ground.Sens; }, F::Refresh},
    {"Edit87", kSensitivity, "От -150 до -50 дБм", [](In& i) -> double& { return i.Air.Sens; }, F::Refresh},
    // The refresh recomputes PTime, QTime and the lost minutes from the new availability.
    {"Edit88", kAvailabilityRange, kAvailabilityRangeText, [](In& i) -> double& { return i.Availability; }, F::Refresh},
    // The two reflection fields show no hint.
    {"Edit1", kUnit, nullptr, [](In& i) -> double& { return i.ReflMod; }, F::Refresh},
    {"Edit2", kUnit, nullptr, [](In& i) -> double& { return i.ReflPhase; }, F::Refresh},
    {"Edit89", kAzimuth, "от 0 до 360 градусов", [](In& i) -> double& { return i.Azimuth; }, F::None, 0},
    {"Edit90", kClimbAngle, "от 0.1 до 90 градусов", [](In& i) -> double& { return i.ClimbAngle; }, F::None},
    {"Edit91", kFlightAltitude, "от 10 до 8 000 м", [](In& i) -> double& { return i.FlightAlt; }, F::None},
}};

// Single precision of a double, infinite beyond its range.
float ToSingle(double x) {
    // Converting a double outside float's range is undefined behaviour, so such values are mapped
    // to an infinity first. A huge positive value then fails the limit comparison, and a huge
    // negative one passes it, since there is no lower bound.
    if (x > FLT_MAX) return INFINITY;
    if (x < -FLT_MAX) return -INFINITY;
    return static_cast<float>(x);
}

}  // namespace

std::span<const AirFieldRule> AirFieldRules() { return kRules; }

const AirFieldRule& AirFieldRuleOf(std::string_view edit) { return FieldRuleOf(AirFieldRules(), edit); }

bool ApplyExportDistance(GroundAirInput& in, std::int32_t maxRange, std::string_view text) {
    const std::optional<double> x = FieldTextToNumber(text);
    // Worked: with maxRange 120, the text 120.00000001 rounds to 120 in single precision and is
    // accepted, while 120.01 stays above 120 and is rejected.
    if (!x || !std::isfinite(*x) || !(ToSingle(*x) <= static_cast<float>(maxRange))) return false;
    in.ExportDist = *x;
    return true;
}

// Same steps as UpdateTimes in Availability.h, written out for this page's input set.
void UpdateAirTimes(GroundAirInput& in) {
    const TimePercentages t = TimeFromAvailability(in.Availability);
    in.PTime = t.PTime;
    in.QTime = t.QTime;
}

void StoreAirPotentials(const GroundAirInput& in, GroundAirResult& res) {
    const StationParams& g = in.Ground;
    const StationParams& a = in.Air;
    // Power plus transmit gain minus transmit loss, plus the far end's receive gain minus its
    // receive loss, minus its sensitivity. For example, 30 + 20 - 2 + 15 - 1 - (-90) gives 152 dB.
    res.Pot12 = g.Power + g.TxGain - g.TxLoss + a.RxGain - a.RxLoss - a.Sens;
    res.Pot21 = a.Power + a.TxGain - a.TxLoss + g.RxGain - g.RxLoss - g.Sens;
}
