#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;

// Azimuth in radians as whole degrees: a negative angle is raised by 2 pi
// first, so the text runs from 0 to 360.
std::string AzimuthText(double azimuth);

// Fresnel-zone intrusion (a fraction) in whole percent, without "%".
std::string IntrusionPercentText(double intrusion);

// Distance in km from station 1 to point `index` of a path of `length` km in
// `steps` steps, rounded to whole metres and written in the shortest form.
std::string IntrusionDistanceText(double length, double index, std::int32_t steps);

// The two variants write the totals and the received levels in a different order.
enum class LabelOrder { RssiThenTotals, TotalsThenRssi };

// The 24 result labels from LinkRes, LinkPath and LinkIn, in the order written.
std::vector<LabelText> LinkResultLabels(const AppState& state, LabelOrder order);
