#pragma once

struct AppState;
struct RadioLinkInput;

// Whether the maps' clutter takes its winter heights: a winter season with at
// least one of the two radio-link frequencies at or below 50 GHz.
bool MapWinter(const RadioLinkInput& in);

// MapGrid.EffHeights := MapGrid.Heights plus the clutter height of each cell's
// land-cover class (vegetation or buildings), with the winter rule above.
void EffHeightmatrix(AppState& state);
