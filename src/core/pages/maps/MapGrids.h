#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "models/LandClass.h"
#include "pages/maps/CoverInputs.h"

// Grids of the "Карты" page: 601 x 601 cells around station 1, pixel (300, 300).
// Heights, LandCover, EffHeights and Margin are indexed [x][y] (column from the
// west edge, row from the north edge); CellLon alone is indexed [y][x].
struct MapGrids {
    static constexpr int Size = 601;
    template <typename T>
    using Grid = std::vector<std::array<T, Size>>;

    double Zoom = 0;  // 0.5 .. 8; the maps have 6 x Zoom pixels per km
    double Step = 0;  // degrees of latitude per pixel
    double CentreLat = 0, CentreLon = 0;  // station 1 at the last build
    // Scale the grids were actually built with; grid geometry uses these, so a
    // later change of Zoom alone cannot mismatch the grids.
    double BuiltZoom = 0, BuiltStep = 0;
    Grid<std::int16_t> Heights = Grid<std::int16_t>(Size);
    Grid<LandClass> LandCover = Grid<LandClass>(Size);
    Grid<double> EffHeights = Grid<double>(Size);
    Grid<double> Margin = Grid<double>(Size);
    Grid<double> CellLon = Grid<double>(Size);  // [y][x], degrees in -180..180
    std::array<double, Size> RowLat{};
    std::array<double, Size> LonStep{};
    // Tiles whose archives were missing or refused where the last build needed
    // them (MissingTileNames).
    std::vector<std::string> MissingHgtTiles;
    std::vector<std::string> MissingLcvTiles;
    double PickDist = 0;  // km
    bool HgtValid = false;  // height grid built for the current station 1 and map size
    bool LCValid = false;   // land-cover grid likewise
    // The last build ran to its end: the grids are those of CentreLat, CentreLon and BuiltZoom.
    bool Built = false;
    bool MarginValid = false;  // Margin holds a finished coverage run over the grids as last built
    CoverInputs MarginFor;     // what that run read from the radio-link inputs
    bool SelectMode = false;
};
