#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct MapGrids;

// Margin band colours as 0xRRGGBB (red in the high byte), also those of the legend.
using MarginRgb = std::uint32_t;
constexpr MarginRgb kMarginRed = 0xFF0000;    // 0 < m <= 6 dB
constexpr MarginRgb kMarginBlue = 0x0000FF;   // 6 < m <= 12 dB
constexpr MarginRgb kMarginGreen = 0x008000;  // m > 12 dB

// Colour of a margin m (dB): none for m <= 0 or not a number.
std::optional<MarginRgb> MarginDotColour(double m);

struct MarginDot {
    int X, Y;  // grid cell and pixel
    MarginRgb Colour;
};

// The dots over the maps: every 4th cell in both directions (151 x 151 cells,
// x outer, y inner) whose margin has a colour; with `landOnly`, only cells whose
// land cover is neither water nor forest (class above 7).
std::vector<MarginDot> MarginDots(const MapGrids& grid, bool landOnly);
