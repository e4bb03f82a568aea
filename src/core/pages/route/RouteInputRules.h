#pragma once

#include <span>
#include <string_view>

#include "pages/NumericField.h"
#include "pages/route/RouteInput.h"

// Every numeric field of the "Трасса" page refreshes the page once left.
enum class RouteFollowUp { Refresh };

using RouteFieldRule = NumericFieldRule<RouteInput, RouteFollowUp>;

// The numeric fields of the page, in the order the refresh writes them.
std::span<const RouteFieldRule> RouteFieldRules();

// The rule of one edit by its name; std::out_of_range for an edit without one.
const RouteFieldRule& RouteFieldRuleOf(std::string_view edit);

// PTime and QTime from Availability.
void UpdateRouteTimes(RouteInput& in);
