#pragma once

#include <filesystem>

#include "pages/radiolink/RadioLinkInput.h"

struct AppState;

// Direction of a coverage run: station 1 at the map centre transmitting on f1
// to a receiver at each cell ("Покр. ПРД"), or a transmitter at each cell
// sending on f2 to station 1 ("Покр. ПРМ").
enum class CoverDirection { Transmit, Receive };

// What a coverage run needs besides the grids, fixed for the whole run.
struct CoverRun {
    CoverDirection Direction = CoverDirection::Transmit;
    double Freq = 0;       // GHz
    double Pot = 0;        // dB, link budget of the direction
    double Hts = 0;        // m, station 1's antenna above the centre cell
    double Hrs = 0;        // m, station 2's antenna above the target cell
    bool Fresnel = false;  // above 50 GHz: first-Fresnel-zone penalty in place of diffraction
    bool GasRain = false;  // gas and rain count: always above 50 GHz, from 1 GHz on below
    double GammaGas = 0;   // dB/km
    double GammaRain = 0;  // dB/km
    double RainDist = 0;   // km, rain reference distance d0
};

// Frequency, budget, antenna heights and variant of a direction; no attenuations.
CoverRun CoverRunOf(const RadioLinkInput& in, CoverDirection direction);

// Gas altitude in km: both antenna altitudes over the ends of the last
// radio-link profile, summed; an end without a profile counts as 0 m.
double CoverGasAltitude(const AppState& state);

// CoverRunOf plus, when gas and rain count, their specific attenuations and the
// rain reference distance (rain maps in `mapDir`, the working folder when empty).
// Reads the rain maps; their errors propagate before any cell is computed.
CoverRun PrepareCoverRun(AppState& state, CoverDirection direction, const std::filesystem::path& mapDir = {});
