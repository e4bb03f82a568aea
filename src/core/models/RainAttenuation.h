#pragma once

#include <filesystem>
#include <string>

struct AppState;

// P.837-6 Annex 1: rain rate (mm/h) exceeded at (lat, lon) for all but
// 100 - p percent of the year, from the three rain maps "ESARAIN_MT_v5.txt",
// "ESARAIN_BETA_v5.txt" and "ESARAIN_PR6_v5.txt" in the working directory;
// limited to 100 mm/h. Map errors as MapInterp.
double RainRate(double lat, double lon, double p);
// The same with the rain maps taken from `mapDir`.
double RainRate(const std::filesystem::path& mapDir, double lat, double lon, double p);

// P.838-3 coefficients k and alpha of the specific attenuation k R^alpha for
// frequency f (GHz), a polarisation ("V", "H", anything else circular) and a
// path elevation angle (radians).
struct RainCoefficients {
    double k;
    double alpha;
};
RainCoefficients RainKAlpha(double f, const std::string& polarization, double elevation);

// Specific rain attenuation (dB/km) at f (GHz): the rain rate at LinkIn's
// station 1 for LinkIn.PTime, LinkIn.Polarization, and HorizonAngle as the
// elevation angle, whichever page calls.
double RainSpecAtten(AppState& state, double f);
// The same with the rain maps taken from `mapDir`.
double RainSpecAtten(AppState& state, double f, const std::filesystem::path& mapDir);
