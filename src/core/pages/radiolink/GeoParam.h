#pragma once

#include <filesystem>

struct AppState;

// P.2001-4 effective Earth radius terms at (Refr.MidLat, Refr.MidLon) from the
// maps "DN_Median.txt", "DN_SupSlope.txt" and "DN_SubSlope.txt" in the working
// directory, for the time percentage LinkIn.PTime (and LinkIn.QTime from 50 %
// on). Writes Refr.Cp, Refr.Ap and Refr.Ae; a map error (as MapInterp) leaves
// Refr unchanged.
void GeoParam(AppState& state);
// The same with the maps taken from `mapDir`.
void GeoParam(AppState& state, const std::filesystem::path& mapDir);
