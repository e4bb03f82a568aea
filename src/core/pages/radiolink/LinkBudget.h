#pragma once

#include <filesystem>
#include <string>

#include "models/DeltaBullington.h"

struct AppState;
struct LinkClearance;
struct LinkGeometry;
struct RadioLinkResult;
struct StationParams;

// The terms of the radio-link budget that both link variants compute alike,
// for the radio-link page and for each point of the route.

// What the models take from the page that calculates the link: each page
// passes its own.
struct LinkConditions {
    EarthRadii Radii;
    std::string Polarization;  // rain and spherical-Earth diffraction
    unsigned char Season;      // gas
    double PTime;              // %, rain
    double RainLat, RainLon;   // degrees: station 1, where the specific rain attenuation is taken
};

// The radio-link page's: Refr's radii, LinkIn's polarisation, season, time
// percentage and station 1.
LinkConditions RadioLinkConditions(const AppState& state);

// Link budget from `tx` to `rx`: power - transmitter loss + transmitting gain
// + receiving gain - receiver loss - sensitivity.
double LinkPotential(const StationParams& tx, const StationParams& rx);

// LinkRes.Pot12 and Pot21 from LinkIn's stations.
void StorePotentials(AppState& state);

// Fsl12 and Fsl21 at f1 and f2 over the path's length.
void StoreFreeSpaceLoss(RadioLinkResult& res, const LinkGeometry& geometry);

// Diff12 and Diff21: delta-Bullington over the clearance's terrain with its
// clutter, the plain terrain at the ends, 1 -> 2 at f1, then reversed 2 -> 1 at
// f2, which leaves `horizonAngle` (mrad) seen from station 2.
void StoreDiffraction(RadioLinkResult& res, double& horizonAngle, const LinkGeometry& geometry,
                      const LinkClearance& clearance, const LinkConditions& conditions);

// Which frequencies count gaseous and rain attenuation.
enum class AtmosphereFrom { AboveOneGigahertz, AnyFrequency };

// Gas12, Rain12, Gas21 and Rain21 over the path's length, first for 1 -> 2 at
// f1, then 2 -> 1 at f2: the gas at (lat, lon), the specific rain attenuation
// at the conditions' station 1 with `horizonAngle` (mrad) as the elevation,
// reduced by the path factor of the rain rate at (lat, lon); all for the
// conditions' time percentage, 0 for a frequency that does not count. The
// ITU-R maps come from `mapDir` (empty: the working directory).
void StoreGasAndRain(RadioLinkResult& res, const LinkGeometry& geometry, const LinkConditions& conditions,
                     double horizonAngle, double lat, double lon, AtmosphereFrom from,
                     const std::filesystem::path& mapDir);

// The losses of the diffraction variant: free space, diffraction (leaving
// `horizonAngle`), then gas and rain above 1 GHz at (lat, lon), and the totals.
void StoreDiffractionLosses(RadioLinkResult& res, double& horizonAngle, const LinkGeometry& geometry,
                            const LinkClearance& clearance, const LinkConditions& conditions, double lat, double lon,
                            const std::filesystem::path& mapDir);

// LinkRes.Margin12 and Margin21 from the potentials and total losses.
void StoreMargins(AppState& state);

// LinkRes.Elevation: degrees of the line from antenna 1 to antenna 2 over the
// plain end-point terrain.
void StoreElevation(AppState& state);
