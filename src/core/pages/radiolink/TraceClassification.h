#pragma once

struct AppState;

// Vegetation, building and water arrays of LinkPath from its land cover and LinkIn.Season.
void TraceClassification(AppState& state);
