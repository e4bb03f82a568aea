#pragma once

#include <filesystem>
#include <string>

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

// Specific rain attenuation k R^alpha (dB/km) at f (GHz): R the rain rate
// exceeded at (lat, lon) for p percent (RainRate), k and alpha for the
// polarisation and the path elevation angle (radians). Each page passes its
// own station, time percentage, polarisation and elevation. The rain maps come
// from `mapDir` (empty: the working directory).
double RainSpecAtten(double f, double lat, double lon, double p, const std::string& polarization, double elevation,
                     const std::filesystem::path& mapDir = {});
