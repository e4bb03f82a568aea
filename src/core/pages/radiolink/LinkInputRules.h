#pragma once

#include <span>
#include <string>
#include <string_view>

#include "pages/NumericField.h"
#include "pages/radiolink/RadioLinkInput.h"

// What the "Радиоканал" page does after one of its numeric fields was left.
enum class LinkFollowUp {
    None,           // station 2 coordinates: nothing
    Refresh,        // SetID
    Station1Moved,  // results, chart and both maps cleared, page refreshed, map grids invalid
};

using LinkFieldRule = NumericFieldRule<RadioLinkInput, LinkFollowUp>;

// The numeric fields of the group "Исходные данные" in keyboard tab order.
std::span<const LinkFieldRule> LinkFieldRules();

// The rule of one edit by its name: nullptr, respectively std::out_of_range, for an edit without one.
const LinkFieldRule* FindLinkFieldRule(std::string_view edit);
const LinkFieldRule& LinkFieldRuleOf(std::string_view edit);

// PTime and QTime from Availability.
void UpdateLinkTimes(RadioLinkInput& in);

// Polarisation items "V", "H", "круговая"; no selection (-1) counts as circular.
std::string PolarizationOfItem(int item);
int PolarizationItem(const std::string& polarization);

// Season items "лето", "зима": item 0 is summer, any other winter.
unsigned char SeasonOfItem(int item);
