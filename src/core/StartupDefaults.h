#pragma once

#include "AppState.h"

// The values the main window's activation puts into the radio-link and
// troposcatter input sets, their change detectors and the map-grid flags.
// Names, polarisations, the radio-link availability and QTime, the obstacle
// table and the other pages' inputs keep what they hold.
void WriteStartupDefaults(AppState& state);
