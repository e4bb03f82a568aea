#pragma once

#include <optional>

struct AppState;
struct MapGrids;

// Pixel (300, 300) of the maps is station 1; the pictures show pixels 0..599,
// the grids hold 0..600.
constexpr int kMapCentre = 300;
constexpr int kPictureSide = 600;

struct MapPixel {
    int X = 0, Y = 0;
};

// The grid pixel of a position, found from the current station 1 and the
// scale the grids were built with; none when it falls off the grids (0..600)
// or the grids were not built around the current station 1.
std::optional<MapPixel> MapPixelOf(const AppState& state, double lat, double lon);

// MapPixelOf for the radio link's station 2.
std::optional<MapPixel> Station2Pixel(const AppState& state);

// Whether a pointer position lies on the pictures and the grids were built.
bool OnBuiltPicture(const MapGrids& grids, int x, int y);
