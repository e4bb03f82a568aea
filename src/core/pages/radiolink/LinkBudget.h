#pragma once

#include <filesystem>

struct AppState;
struct LinkClearance;
struct LinkGeometry;
struct RadioLinkResult;
struct StationParams;

// The terms of the radio-link budget that both link variants compute alike.

// Link budget from `tx` to `rx`: power - transmitter loss + transmitting gain
// + receiving gain - receiver loss - sensitivity.
double LinkPotential(const StationParams& tx, const StationParams& rx);

// LinkRes.Pot12 and Pot21 from LinkIn's stations.
void StorePotentials(AppState& state);

// Fsl12 and Fsl21 at f1 and f2 over the path's length.
void StoreFreeSpaceLoss(RadioLinkResult& res, const LinkGeometry& geometry);

// LinkRes.Diff12 and Diff21: delta-Bullington over the clearance's terrain with
// its clutter, the plain terrain at the ends, 1 -> 2 at f1, then reversed 2 -> 1
// at f2 (which leaves HorizonAngle seen from station 2).
void StoreDiffraction(AppState& state, const LinkGeometry& geometry, const LinkClearance& clearance);

// Which frequencies count gaseous and rain attenuation.
enum class AtmosphereFrom { AboveOneGigahertz, AnyFrequency };

// LinkRes.Gas12, Rain12, Gas21 and Rain21 over the path's length, first for
// 1 -> 2 at f1, then 2 -> 1 at f2, evaluated at (lat, lon) with the rain rate
// for `ptime` and the rain path-reduction factor; 0 for a frequency that does
// not count. The ITU-R maps come from `mapDir` (empty: the working directory).
void StoreGasAndRain(AppState& state, const LinkGeometry& geometry, double ptime, double lat, double lon,
                     AtmosphereFrom from, const std::filesystem::path& mapDir);

// The losses of the diffraction variant into LinkRes: free space, diffraction,
// then gas and rain above 1 GHz at (lat, lon) for `ptime`, and the totals.
void StoreDiffractionLosses(AppState& state, const LinkGeometry& geometry, const LinkClearance& clearance,
                            double ptime, double lat, double lon, const std::filesystem::path& mapDir);

// LinkRes.Margin12 and Margin21 from the potentials and total losses.
void StoreMargins(AppState& state);

// LinkRes.Elevation: degrees of the line from antenna 1 to antenna 2 over the
// plain end-point terrain.
void StoreElevation(AppState& state);
