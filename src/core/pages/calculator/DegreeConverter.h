#pragma once

#include <string_view>

#include "pages/calculator/CalcField.h"

struct AppState;

// "-->": degrees, minutes and seconds as stored to decimal degrees, shown in Edit6.
CalcTexts DegreesToDecimal(AppState& state);

// "<--": the decimal degrees typed in Edit6 to degrees, minutes and seconds, shown in
// Edit3 to Edit5; a negative value gives negative parts alike. A text that is not
// one complete number throws std::invalid_argument and changes nothing.
CalcTexts DecimalToDegrees(AppState& state, std::string_view decimalText);

// Each time the page is shown the stored coordinate parts start again from zero.
void ClearCoordinates(AppState& state);
