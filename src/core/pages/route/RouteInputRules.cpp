/*
 * Holds the table of numeric field rules for the route page, plus the time update. Each rule ties
 * an edit name to its range, the hint shown for it, and the refresh follow-up. It also holds an
 * accessor that returns a reference into RouteInput, so one rule both reads and writes the field.
 * RouteFieldRuleOf looks a rule up by edit name. UpdateRouteTimes keeps PTime and QTime in step
 * with Availability.
 */
#include "pages/route/RouteInputRules.h"

#include <array>

#include "pages/Availability.h"

namespace {

constexpr FieldRange kLatitude{-72, true, 82, true};
// Each range gives a bound and a flag for each end. Longitude's upper flag is false, the only
// false upper flag here, and its hint stops below 180.
constexpr FieldRange kLongitude{-180, true, 180, false};
constexpr FieldRange kFrequency{0.03, false, 350, true};
constexpr FieldRange kPower{0, true, 70, true};
constexpr FieldRange kFixedHeight{2, true, 50, true};
constexpr FieldRange kMobileHeight{2, true, 10, true};
constexpr FieldRange kLoss{0, true, 50, true};
constexpr FieldRange kGain{-10, true, 70, true};
constexpr FieldRange kSensitivity{-150, true, -50, true};

using In = RouteInput;
constexpr RouteFollowUp R = RouteFollowUp::Refresh;

// Fixed and mobile edits alternate for each station parameter, so each pair shares one range and
// one hint; the availability range and its text come from the shared availability header.
const std::array<RouteFieldRule, 19> kRules{{
    {"Edit112", kLatitude, "От -72 до 82.9999999 градусов", [](In& i) -> double& { return i.PtLat[0]; }, R, 6},
    {"Edit113", kLongitude, "От -180 до 179.99999999 градусов", [](In& i) -> double& { return i.PtLon[0]; }, R, 6},
    {"Edit95", kFrequency, "От 0.03 до 350 ГГц", [](In& i) -> double& { return i.Fixed.Freq; }, R},
    {"Edit96", kFrequency, "От 0.03 до 350 ГГц", [](In& i) -> double& { return i.Mobile.Freq; }, R},
    {"Edit97", kPower, "От 0 до 70 дБм", [](In& i) -> double& { return i.Fixed.Power; }, R},
    {"Edit98", kPower, "От 0 до 70 дБм", [](In& i) -> double& { return i.Mobile.Power; }, R},
    {"Edit99", kFixedHeight, "От 2 до 50 м", [](In& i) -> double& { return i.Fixed.AntHeight; }, R},
    {"Edit100", kMobileHeight, "От 2 до 10 м", [](In& i) -> double& { return i.Mobile.AntHeight; }, R},
    {"Edit101", kLoss, "От 0 до 50 дБ", [](In& i) -> double& { return i.Fixed.TxLoss; }, R},
    {"Edit102", kLoss, "От 0 до 50 дБ", [](In& i) -> double& { return i.Mobile.TxLoss; }, R},
    {"Edit103", kGain, "От -10 до 70 дБи", [](In& i) -> double& { return i.Fixed.TxGain; }, R},
    {"Edit104", kGain, "От -10 до 70 дБи", [](In& i) -> double& { return i.Mobile.TxGain; }, R},
    {"Edit105", kGain, "От -10 до 70 дБи", [](In& i) -> double& { return i.Fixed.RxGain; }, R},
    {"Edit106", kGain, "От -10 до 70 дБи", [](In& i) -> double& { return i.Mobile.RxGain; }, R},
    {"Edit107", kLoss, "От 0 до 50 дБ", [](In& i) -> double& { return i.Fixed.RxLoss; }, R},
    {"Edit108", kLoss, "От 0 до 50 дБ", [](In& i) -> double& { return i.Mobile.RxLoss; }, R},
    {"Edit109", kSensitivity, "От -150 до -50 дБм", [](In& i) -> double& { return i.Fixed.Sens; }, R},
    {"Edit110", kSensitivity, "От -150 до -50 дБм", [](In& i) -> double& { return i.Mobile.Sens; }, R},
    {"Edit111", kAvailabilityRange, kAvailabilityRangeText, [](In& i) -> double& { return i.Availability; }, R},
}};

}  // namespace

std::span<const RouteFieldRule> RouteFieldRules() { return kRules; }

const RouteFieldRule& RouteFieldRuleOf(std::string_view edit) { return FieldRuleOf(RouteFieldRules(), edit); }

void UpdateRouteTimes(RouteInput& in) {
    // Both percentages come from one TimeFromAvailability call. They are stored fields, so they
    // follow Availability only when this runs after Availability changes.
    const TimePercentages t = TimeFromAvailability(in.Availability);
    in.PTime = t.PTime;
    in.QTime = t.QTime;
}
