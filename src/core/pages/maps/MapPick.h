#pragma once

#include <optional>
#include <string>

struct AppState;

// What the station-2 labels show for the pixel under the pointer in pick
// mode: height, class name, latitude and longitude to hundredths, distance
// from station 1 in km and margin in dB to tenths (empty unless the margins
// are those of the current inputs).
struct PixelInfo {
    std::string Height, ClassName, Lat, Lon, Distance, Margin;
};

// The pointer moved to pixel (x, y): its information in pick mode, nothing
// otherwise, off the pictures or when the grids were not built around the
// current station 1.
std::optional<PixelInfo> PointedPixel(const AppState& state, int x, int y);

// A pick of pixel (x, y) in pick mode: station 2 becomes the pixel's centre as
// the grids were built (its RowLat and CellLon), PickDist its distance from
// station 1, and pick mode ends. Returns the labels' texts (ClassName left
// empty: a pick does not write it); nothing off the pictures or when the
// grids were not built around the current station 1, and then nothing changes.
std::optional<PixelInfo> PickStation2(AppState& state, int x, int y);
