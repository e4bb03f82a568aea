#pragma once

#include <optional>
#include <string>

#include "pages/maps/CoverInputs.h"

struct AppState;
struct RadioLinkInput;

// Whether the map grids fit the current input set: they were built to the end,
// around the current station 1. (A map size chosen since leaves them usable at
// the size they were built with until the next build.)
enum class MapsFit { Fit, NotBuilt, OtherStation1 };
MapsFit MapsFitInputs(const AppState& state);

// Why the grids cannot be used for the current input set; nothing when they can.
std::optional<std::string> MapsRefusal(const AppState& state);

// What a coverage run reads from the radio-link inputs.
CoverInputs CoverInputsOf(const RadioLinkInput& in);

// Whether MapGrid.Margin holds a finished coverage of the grids as built, the
// grids fit, and the run read the inputs that hold now.
bool MarginsFitInputs(const AppState& state);

// Why the margins cannot be drawn again or exported; nothing when they can.
std::optional<std::string> MarginsRefusal(const AppState& state);
