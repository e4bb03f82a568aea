#pragma once

#include <filesystem>

struct AppState;
struct StationParams;

// The terms of the radio-link budget that both link variants compute alike.

// Link budget from `tx` to `rx`: power - transmitter loss + transmitting gain
// + receiving gain - receiver loss - sensitivity.
double LinkPotential(const StationParams& tx, const StationParams& rx);

// LinkRes.Pot12 and Pot21 from LinkIn's stations.
void StorePotentials(AppState& state);

// LinkRes.Fsl12 and Fsl21 at f1 and f2 over LinkPath.Length.
void StoreFreeSpaceLoss(AppState& state);

// Which frequencies count gaseous and rain attenuation.
enum class AtmosphereFrom { AboveOneGigahertz, AnyFrequency };

// LinkRes.Gas12, Rain12, Gas21 and Rain21 over LinkPath.Length, first for 1 -> 2
// at f1, then 2 -> 1 at f2, evaluated at (lat, lon) for LinkIn.PTime with the
// rain path-reduction factor; 0 for a frequency that does not count. The
// ITU-R maps come from `mapDir` (empty: the working directory).
void StoreGasAndRain(AppState& state, double lat, double lon, AtmosphereFrom from,
                     const std::filesystem::path& mapDir);

// LinkRes.Margin12 and Margin21 from the potentials and total losses.
void StoreMargins(AppState& state);

// LinkRes.Elevation: degrees of the line from antenna 1 to antenna 2 over the
// plain end-point terrain.
void StoreElevation(AppState& state);
