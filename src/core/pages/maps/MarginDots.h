#pragma once

#include <optional>
#include <vector>

#include "pages/maps/MapColours.h"

struct MapGrids;

// Margin band colours, also those of the legend.
constexpr MapRgb kMarginRed = 0xFF0000;    // 0 < m <= 6 dB
constexpr MapRgb kMarginBlue = 0x0000FF;   // 6 < m <= 12 dB
constexpr MapRgb kMarginGreen = 0x008000;  // m > 12 dB

// Colour of a margin m (dB): none for m <= 0 or not a number.
std::optional<MapRgb> MarginDotColour(double m);

struct MarginDot {
    int X, Y;  // grid cell and pixel
    MapRgb Colour;
};

// The dots over the maps: every 4th cell in both directions (151 x 151 cells,
// x outer, y inner) whose margin has a colour; with `landOnly`, only cells whose
// land cover is neither water nor forest (class above 7).
std::vector<MarginDot> MarginDots(const MapGrids& grid, bool landOnly);
