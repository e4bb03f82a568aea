/*
 * Builds the effective-height grid: each cell's terrain height plus the vegetation and building
 * height of its land-cover class. The winter clutter rule is decided once for the whole grid from
 * the season and the two frequencies.
 */
#include "pages/maps/EffHeights.h"

#include "AppState.h"
#include "geodata/LinkClutter.h"

bool MapWinter(const RadioLinkInput& in) { return in.Season == 1 && (in.St1.Freq <= 50 || in.St2.Freq <= 50); }

void EffHeightmatrix(AppState& state) {
    MapGrids& grid = state.MapGrid;
    const bool winter = MapWinter(state.LinkIn);
    for (int x = 0; x < MapGrids::Size; ++x) {
        for (int y = 0; y < MapGrids::Size; ++y) {
            const LinkClutter clutter = LinkClutterOf(grid.LandCover[x][y], winter);
            grid.EffHeights[x][y] = grid.Heights[x][y] + (clutter.Vegetation + clutter.Buildings);
        }
    }
}
