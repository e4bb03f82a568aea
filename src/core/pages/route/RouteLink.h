#pragma once

#include <filesystem>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;

// The link from the stationary station to route point RouteRes.CurPoint over
// RoutePath, as the radio-link calculation does it but without the user's
// obstacles and result labels, with the route page's own polarisation, season
// and time percentage. Stores RouteRes.Pot12, Pot21, Margin12, Margin21 and
// the point's Overlap (fraction) and OverlapDist (profile point index) from
// the frequency with the larger intrusion (f2 on a tie; 0 and 0 when it lies
// below 0); RouteRes.Losses is its working storage. The radio-link page's
// state is not touched. Returns the profile chart of the point with its
// title. The ITU-R maps come from `mapDir` (empty: the working directory).

// TraceLow_5: both route frequencies at most 50 GHz; diffraction, gas and rain
// above 1 GHz at Refr's evaluation point.
LinkChart RouteLinkLow(AppState& state, const std::filesystem::path& mapDir = {});

// TraceHight_5: a Fresnel-zone obstruction loss in place of diffraction, gas
// and rain always at the midpoint of the stationary station and the point.
// Also leaves the intrusion indexes in RouteRes.Losses.FresnelIdx1 and
// FresnelIdx2.
LinkChart RouteLinkHigh(AppState& state, const std::filesystem::path& mapDir = {});

// RouteLinkHigh when either route frequency lies above 50 GHz, otherwise RouteLinkLow.
LinkChart RouteLink(AppState& state, const std::filesystem::path& mapDir = {});
