#pragma once

#include <array>
#include <cstdint>

// Colours of the maps as 0xRRGGBB (red in the high byte).
using MapRgb = std::uint32_t;

// Height bands 0 (lowest) to 9.
constexpr std::array<MapRgb, 10> kHeightBandColours = {0x336600, 0x669933, 0x99FF66, 0xCCFF99, 0xCCCC00,
                                                       0xFFFF00, 0xFFFF99, 0xFFCC99, 0xFF9966, 0xCC6633};
// Water on both maps, and land-cover codes beyond the table.
constexpr MapRgb kWaterColour = 0x4066FF;
// Land-cover classes 0 to 15.
constexpr std::array<MapRgb, 16> kLandClassColours = {0x4066FF, 0x336600, 0x669933, 0x33CC66, 0x66CC00, 0x99FF66,
                                                      0x66FF99, 0x99FFCC, 0xCCCC33, 0xCCCC66, 0xCCCC99, 0x996633,
                                                      0x663333, 0xFFFF99, 0xCC3300, 0xFFFFFF};
constexpr MapRgb kLinkLineColour = 0xFF00FF;

// Colour of a land-cover code; codes above 15 take the water colour.
constexpr MapRgb LandClassColour(std::uint8_t code) { return code < kLandClassColours.size() ? kLandClassColours[code] : kWaterColour; }
