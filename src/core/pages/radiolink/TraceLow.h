#pragma once

#include <filesystem>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;

// Radio-link calculation for f1 and f2 up to 50 GHz: delta-Bullington
// diffraction over LinkPath with the user obstacles, gas and rain above 1 GHz
// at Refr's evaluation point. Fills LinkRes, writes HorizonAngle, and returns
// the result labels and chart. Needs a complete LinkPath (std::logic_error
// otherwise) and Refr computed. The ITU-R maps come from `mapDir` (empty: the
// working directory).
LinkOutcome TraceLow(AppState& state, const std::filesystem::path& mapDir = {});
