#pragma once

#include <functional>

#include "pages/maps/CoverRun.h"

struct AppState;

// Losses of one map cell, dB; HorizonAngle in mrad (diffraction variant only).
struct CoverCell {
    double Fsl = 0, Gas = 0, Rain = 0, Diff = 0;
    double Margin = 0;
    double HorizonAngle = 0;
};

// Fade margin of every cell of MapGrid.Margin for a station 2 at that cell, on
// the grids as last built (their scale MapGrid.BuiltZoom), from MapGrid.Heights
// and MapGrid.EffHeights. The centre cell gets the link budget. Columns run on
// `threads` worker threads (0: one per core) with the same result for any
// count; columnDone(x) is called in the calling thread for x = 0..600 in order
// as the columns finish. Afterwards the state holds what a run cell by cell, x
// outer and y inner, leaves: HorizonAngle of cell (600, 600) in the diffraction
// variant, that cell's Fsl, Gas, Rain and Diff of the run's direction in LinkRes
// in the Fresnel variant. MapGrid.MarginValid is set once every cell is done.
void CoverMargins(AppState& state, const CoverRun& run, unsigned threads, const std::function<void(int)>& columnDone);

// One cell (x, y) other than the centre; the value CoverMargins stores there.
CoverCell CoverMarginOfCell(const AppState& state, const CoverRun& run, int x, int y);
