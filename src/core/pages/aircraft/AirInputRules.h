#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pages/NumericField.h"
#include "pages/aircraft/GroundAirInput.h"
#include "pages/aircraft/GroundAirResult.h"

// What the "Канал ЗС-ЛА" page does after one of its numeric fields was left.
enum class AirFollowUp {
    None,     // flight parameters: nothing
    Refresh,  // SetID_4
};

using AirFieldRule = NumericFieldRule<GroundAirInput, AirFollowUp>;

// The numeric fields of the page with a fixed range (all but the export distance),
// in the order the refresh writes them.
std::span<const AirFieldRule> AirFieldRules();

// The rule of one edit by its name; std::out_of_range for an edit without one.
const AirFieldRule& AirFieldRuleOf(std::string_view edit);

// The export distance: accepted up to the maximum range, both taken in single
// precision, with no lower bound; infinities, values that are not numbers and
// texts that are not one complete number are rejected. Stores it when accepted and returns whether it was.
bool ApplyExportDistance(GroundAirInput& in, std::int32_t maxRange, std::string_view text);

// PTime and QTime from Availability.
void UpdateAirTimes(GroundAirInput& in);

// Pot12 and Pot21 of the ground station and the aircraft, each summed left to right.
void StoreAirPotentials(const GroundAirInput& in, GroundAirResult& res);
