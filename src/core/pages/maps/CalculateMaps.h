#pragma once

struct AppState;

// Builds the height and land-cover grids of the maps around radio-link
// station 1 at the map size of item `sizeIndex`: the nearest 3 arc-second
// height sample for every pixel, then the land-cover sample at three times
// its indexes. Only the tiles whose samples the pixels reach are read.
// Throws std::invalid_argument for a station 1 that is not a finite position
// and passes on the tile loader's errors; a grid whose phase had not finished
// keeps its contents and its flag.
void CalculateMaps(AppState& state, int sizeIndex);
