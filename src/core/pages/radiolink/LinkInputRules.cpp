/*
 * Holds the validation rules of the radio-link page's numeric fields and the mappings between its
 * combo-box items and the stored polarisation and season. Each rule pairs an edit's name with its
 * range, the range's text, an accessor to the RadioLinkInput field it writes and the page's
 * follow-up. The lookups hand this table to the generic FindFieldRule and FieldRuleOf.
 */
#include "pages/radiolink/LinkInputRules.h"

#include <array>

#include "pages/Availability.h"

namespace {

// The texts "82.99999" and "179.99999" match the false flag on the upper bound of latitude and
// longitude.
constexpr FieldRange kLatitude{-72, true, 83, false};
constexpr FieldRange kLongitude{-180, true, 180, false};
constexpr FieldRange kFrequency{0.03, false, 350, true};
constexpr FieldRange kPower{0, true, 70, true};
constexpr FieldRange kAntennaHeight{2, true, 8000, true};
constexpr FieldRange kLoss{0, true, 50, true};
constexpr FieldRange kGain{-10, true, 70, true};
constexpr FieldRange kSensitivity{-150, true, -50, true};

using In = RadioLinkInput;
using F = LinkFollowUp;

// 21 rules: four coordinates, sixteen equipment fields (eight per station) and availability. Only
// the coordinate rules carry the extra 6 and an accessor to the Prev field, the change detector
// that RequestLink compares to see whether a station moved. Station 1's coordinates trigger
// Station1Moved, station 2's nothing.
const std::array<LinkFieldRule, 21> kRules{{
    {"Edit8", kLatitude, "от -72 до 82.99999", [](In& i) -> double& { return i.Lat2; }, F::None, 6,
     [](In& i) -> double& { return i.PrevLat2; }},
    {"Edit7", kLatitude, "от -72 до 82.99999", [](In& i) -> double& { return i.Lat1; }, F::Station1Moved, 6,
     [](In& i) -> double& { return i.PrevLat1; }},
    {"Edit15", kLongitude, "от -180 до 179.99999", [](In& i) -> double& { return i.Lon1; }, F::Station1Moved, 6,
     [](In& i) -> double& { return i.PrevLon1; }},
    {"Edit16", kLongitude, "от -180 до 179.99999", [](In& i) -> double& { return i.Lon2; }, F::None, 6,
     [](In& i) -> double& { return i.PrevLon2; }},
    {"Edit39", kFrequency, "от 0.03 до 350 ГГц", [](In& i) -> double& { return i.St1.Freq; }, F::Refresh},
    {"Edit46", kFrequency, "от 0.03 до 350 ГГц", [](In& i) -> double& { return i.St2.Freq; }, F::Refresh},
    {"Edit40", kPower, "от 0 до 70 дБм", [](In& i) -> double& { return i.St1.Power; }, F::Refresh},
    {"Edit47", kPower, "от 0 до 70 дБм", [](In& i) -> double& { return i.St2.Power; }, F::Refresh},
    {"Edit41", kAntennaHeight, "от 2 до 8 000 м", [](In& i) -> double& { return i.St1.AntHeight; }, F::Refresh},
    {"Edit49", kAntennaHeight, "от 2 до 8 000 м", [](In& i) -> double& { return i.St2.AntHeight; }, F::Refresh},
    {"Edit42", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.St1.TxLoss; }, F::Refresh},
    {"Edit50", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.St2.TxLoss; }, F::Refresh},
    {"Edit43", kGain, "от -10 до 70 дБи", [](In& i) -> double& { return i.St1.TxGain; }, F::Refresh},
    {"Edit51", kGain, "от -10 до 70 дБи", [](In& i) -> double& { return i.St2.TxGain; }, F::Refresh},
    {"Edit55", kGain, "от-10 до 70 дБи", [](In& i) -> double& { return i.St1.RxGain; }, F::Refresh},
    {"Edit56", kGain, "от -10 до 70 дБи", [](In& i) -> double& { return i.St2.RxGain; }, F::Refresh},
    {"Edit48", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.St1.RxLoss; }, F::Refresh},
    {"Edit54", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.St2.RxLoss; }, F::Refresh},
    {"Edit44", kSensitivity, "от - 150 до -50 дБм", [](In& i) -> double& { return i.St1.Sens; }, F::Refresh},
    {"Edit52", kSensitivity, "от - 150 до -50 дБм", [](In& i) -> double& { return i.St2.Sens; }, F::Refresh},
    // The refresh recomputes PTime, QTime and the lost minutes from the new availability.
    {"Edit17", kAvailabilityRange, kAvailabilityRangeText, [](In& i) -> double& { return i.Availability; }, F::Refresh},
}};

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const LinkFieldRule> LinkFieldRules() { return kRules; }

const LinkFieldRule* FindLinkFieldRule(std::string_view edit) { return FindFieldRule(LinkFieldRules(), edit); }

const LinkFieldRule& LinkFieldRuleOf(std::string_view edit) { return FieldRuleOf(LinkFieldRules(), edit); }

void UpdateLinkTimes(RadioLinkInput& in) { UpdateTimes(in); }

// Any item other than 0 and 1, including -1 for no selection, gives "C".
std::string PolarizationOfItem(int item) {
    switch (item) {
        case 0: return "V";
        case 1: return "H";
        default: return "C";
    }
}

// Only exactly "V" or "H" match, so an empty or lowercase string shows as item 2. Example:
// PolarizationItem(PolarizationOfItem(5)) is 2.
int PolarizationItem(const std::string& polarization) {
    if (polarization == "V") return 0;
    if (polarization == "H") return 1;
    return 2;
}

// Item -1 (no selection) therefore counts as winter.
unsigned char SeasonOfItem(int item) { return item == 0 ? 0 : 1; }
