#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct MapGrids;

struct DotColour {
    std::uint8_t R, G, B;
    bool operator==(const DotColour&) const = default;
};

// Colour of a margin m (dB): none for m <= 0 or not a number, red up to 6,
// blue up to 12, green above.
std::optional<DotColour> MarginDotColour(double m);

struct MarginDot {
    int X, Y;  // grid cell and pixel
    DotColour Colour;
};

// The dots over the maps: every 4th cell in both directions (151 x 151 cells,
// x outer, y inner) whose margin has a colour; with `landOnly`, only cells whose
// land cover is neither water nor forest (class above 7).
std::vector<MarginDot> MarginDots(const MapGrids& grid, bool landOnly);
