#pragma once

#include <string>

struct AppState;

// A value rounded to `decimals` places (halves to even) and written with up
// to 15 significant digits, as the maps page shows its numbers.
std::string RoundedText(double value, int decimals);

// Texts of the station-2 labels that a map drawing writes: the coordinates
// to hundredths always; height, distance to hundredths and class name only
// when station 2 lies on the grids.
struct Station2Labels {
    std::string Lat, Lon;
    bool OnMap = false;
    std::string Height, Distance, ClassName;
};
Station2Labels Station2DrawLabels(const AppState& state);

// The margin of cell (x, y) to tenths as the station-2 labels show it; empty
// unless the margins are those of the current inputs.
std::string MarginText(const AppState& state, int x, int y);

// The margin the station-2 labels show beside station 2's coordinates when a
// coverage is drawn: that of station 2's cell, "---" when station 2 lies off
// the maps or the margins are not those of the current inputs.
std::string Station2MarginText(const AppState& state);
