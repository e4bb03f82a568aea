#pragma once

#include <filesystem>

#include "pages/radiolink/LinkOutcome.h"

struct AppState;
struct LinkClearance;
struct RadioLinkResult;

// Radio-link calculation when f1 or f2 lies above 50 GHz: a Fresnel-zone
// obstruction loss in place of diffraction, gas and rain always, evaluated at
// the mean of the station coordinates. Fills LinkRes and returns the result
// labels and chart; HorizonAngle stays as it was. Needs a complete LinkPath
// (std::logic_error otherwise); of Refr only Ae is read. The ITU-R maps come
// from `mapDir` (empty: the working directory).
LinkOutcome TraceHight(AppState& state, const std::filesystem::path& mapDir = {});

// Obstruction loss in dB for the largest clipped Fresnel-zone intrusion u >= 0:
// 50 u^2 up to u = 1, 50 sqrt(u) beyond.
double FresnelObstructionLoss(double intrusion);

// Diff12 and Diff21: the obstruction loss of each frequency's largest clipped intrusion.
void StoreObstructionLoss(RadioLinkResult& res, const LinkClearance& clearance);
