#pragma once

#include <filesystem>

struct AppState;

// The terms of the radio-link budget that both link variants compute alike.

// LinkRes.Pot12 and Pot21 from LinkIn's stations.
void StorePotentials(AppState& state);

// LinkRes.Fsl12 and Fsl21 at f1 and f2 over LinkPath.Length.
void StoreFreeSpaceLoss(AppState& state);

// Altitude in km for the gaseous attenuation: the sum of both antenna
// altitudes above sea level (plain end-point terrain) divided by 1000.
double GasAltitude(const AppState& state);

struct AtmosphericLoss {
    double Gas;   // dB
    double Rain;  // dB
};

// Gaseous and rain attenuation over LinkPath.Length at f (GHz), evaluated at
// (lat, lon) for LinkIn.PTime, with the rain path-reduction factor. The ITU-R
// maps come from `mapDir` (empty: the working directory).
AtmosphericLoss PathAtmosphericLoss(AppState& state, double f, double lat, double lon, double gasAltitude,
                                    const std::filesystem::path& mapDir);

// LinkRes.Margin12 and Margin21 from the potentials and total losses.
void StoreMargins(AppState& state);

// LinkRes.Elevation: degrees of the line from antenna 1 to antenna 2 over the
// plain end-point terrain.
void StoreElevation(AppState& state);
