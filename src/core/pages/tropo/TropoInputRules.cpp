/*
 * Holds the troposcatter page's numeric field rules. Each rule gives an edit's accepted range, the
 * range text shown, a reference to the input member it writes and the follow-up to run after the
 * field is left. The four coordinates also carry a number and their change-detector member.
 * Lookups by edit name use the shared FindFieldRule and FieldRuleOf over this one table.
 * DeriveDishesAfter turns a follow-up into the dish derivations it needs.
 */
#include "pages/tropo/TropoInputRules.h"

#include <array>

#include "pages/Availability.h"
#include "pages/tropo/DishAntenna.h"

namespace {

// The flag beside each bound differs between the ends of the latitude and longitude ranges. The
// texts below give those upper limits as 82.99999 and 179.99999.
constexpr FieldRange kLatitude{-72, true, 83, false};
constexpr FieldRange kLongitude{-180, true, 180, false};
constexpr FieldRange kFrequency{0.03, false, 50, true};
constexpr FieldRange kPower{30, true, 70, true};
constexpr FieldRange kAntennaHeight{2, true, 300, true};
constexpr FieldRange kLoss{0, true, 50, true};
constexpr FieldRange kDiameter{0.5, true, 100, true};
constexpr FieldRange kSensitivity{-150, true, -50, true};

using In = TropoInput;
using F = TropoFollowUp;

// There are 21 rules. The four coordinates come first, with StationMoved and their Prev detectors,
// then the two frequencies. Power, antenna height, transmit loss, the four diameters, receive loss
// and sensitivity follow as station pairs, and availability is last. Each lambda returns a
// reference into the input set, so the shared field code reads and writes that member in place.
// TropoFieldRules yields the rules in this order.
const std::array<TropoFieldRule, 21> kRules{{
    {"Edit31", kLatitude, "от -72 до 82.99999", [](In& i) -> double& { return i.Lat1; }, F::StationMoved, 6,
     [](In& i) -> double& { return i.PrevLat1; }},
    {"Edit30", kLatitude, "от -72 до 82.99999", [](In& i) -> double& { return i.Lat2; }, F::StationMoved, 6,
     [](In& i) -> double& { return i.PrevLat2; }},
    {"Edit32", kLongitude, "от -180 до 179.99999", [](In& i) -> double& { return i.Lon1; }, F::StationMoved, 6,
     [](In& i) -> double& { return i.PrevLon1; }},
    {"Edit33", kLongitude, "от -180 до 179.99999", [](In& i) -> double& { return i.Lon2; }, F::StationMoved, 6,
     [](In& i) -> double& { return i.PrevLon2; }},
    {"Edit45", kFrequency, "от 0.03 до 50 ГГц", [](In& i) -> double& { return i.St1.Freq; }, F::Frequency1},
    {"Edit53", kFrequency, "от 0.03 до 50 ГГц", [](In& i) -> double& { return i.St2.Freq; }, F::Frequency2},
    {"Edit57", kPower, "от 30 до 70 дБм", [](In& i) -> double& { return i.St1.Power; }, F::None},
    {"Edit58", kPower, "от 30 до 70 дБм", [](In& i) -> double& { return i.St2.Power; }, F::None},
    {"Edit59", kAntennaHeight, "от 2 до 300 м", [](In& i) -> double& { return i.St1.AntHeight; }, F::None},
    {"Edit60", kAntennaHeight, "от 2 до 300 м", [](In& i) -> double& { return i.St2.AntHeight; }, F::None},
    {"Edit61", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.St1.TxLoss; }, F::None},
    {"Edit62", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.St2.TxLoss; }, F::None},
    {"Edit63", kDiameter, "от 0.5  до 100 м", [](In& i) -> double& { return i.TxDiam1; }, F::TxDish1},
    {"Edit64", kDiameter, "от 0.5  до 100 м", [](In& i) -> double& { return i.TxDiam2; }, F::TxDish2},
    {"Edit65", kDiameter, "от 0.5  до 100 м", [](In& i) -> double& { return i.RxDiam1; }, F::RxDish1},
    {"Edit66", kDiameter, "от 0.5  до 100 м", [](In& i) -> double& { return i.RxDiam2; }, F::RxDish2},
    {"Edit67", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.St1.RxLoss; }, F::None},
    {"Edit68", kLoss, "от 0 до 50 дБ", [](In& i) -> double& { return i.St2.RxLoss; }, F::None},
    {"Edit69", kSensitivity, "от - 150 до -50 дБм", [](In& i) -> double& { return i.St1.Sens; }, F::None},
    {"Edit70", kSensitivity, "от - 150 до -50 дБм", [](In& i) -> double& { return i.St2.Sens; }, F::None},
    // The refresh recomputes PTime, QTime and the lost minutes from the new availability.
    {"Edit38", kAvailabilityRange, kAvailabilityRangeText, [](In& i) -> double& { return i.Availability; }, F::None},
}};

}  // namespace

// The span views a namespace-scope static array, so it stays valid for the whole run.
std::span<const TropoFieldRule> TropoFieldRules() { return kRules; }

// Both lookups search the same table; this one gives nullptr for an edit without a rule, the other
// throws std::out_of_range.
const TropoFieldRule* FindTropoFieldRule(std::string_view edit) { return FindFieldRule(TropoFieldRules(), edit); }

const TropoFieldRule& TropoFieldRuleOf(std::string_view edit) { return FieldRuleOf(TropoFieldRules(), edit); }

// A frequency change derives again the transmitting dish of its station and the receiving dish of
// the other station, because that dish works on this frequency: f1 feeds Tx1 and Rx2. A diameter
// change derives only its own dish. The new value must already be stored in the input set, since
// DeriveDish reads it from there.
void DeriveDishesAfter(TropoInput& in, TropoFollowUp then) {
    switch (then) {
        case TropoFollowUp::Frequency1:
            DeriveDish(in, Dish::Tx1);
            DeriveDish(in, Dish::Rx2);
            break;
        case TropoFollowUp::Frequency2:
            DeriveDish(in, Dish::Tx2);
            DeriveDish(in, Dish::Rx1);
            break;
        case TropoFollowUp::TxDish1: DeriveDish(in, Dish::Tx1); break;
        case TropoFollowUp::TxDish2: DeriveDish(in, Dish::Tx2); break;
        case TropoFollowUp::RxDish1: DeriveDish(in, Dish::Rx1); break;
        case TropoFollowUp::RxDish2: DeriveDish(in, Dish::Rx2); break;
        // None and StationMoved derive no dish here.
        case TropoFollowUp::None:
        case TropoFollowUp::StationMoved: break;
    }
}
