#pragma once

#include <string>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;

// round(10 v) / 10, halves to even, in the general number form (12 for 12.0).
std::string TenthsText(double value);

// The 27 result labels from TropoRes, TropoPath and TropoIn, in the order written.
std::vector<LabelText> TropoResultLabels(const AppState& state);
