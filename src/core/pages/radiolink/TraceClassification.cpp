/*
 * Derives LinkPath's clutter arrays from its land cover, point count and LinkIn's season.
 */
#include "pages/radiolink/TraceClassification.h"

#include "AppState.h"
#include "geodata/LinkClutter.h"

void TraceClassification(AppState& state) {
    FillLinkClutter(state.LinkPath.LandCover, state.LinkPath.N, state.LinkIn.Season, state.LinkPath);
}
