#pragma once

// Lowest layer of a P.835-6 reference atmosphere at altitude h (km).
struct AtmosphereState {
    long double T;    // K
    long double P;    // hPa
    long double Rho;  // g/m3, water-vapour density
};

// The atmosphere for a latitude in degrees and a season (0 summer, any other
// value winter): low below 22 degrees, mid from 22 to 45, high above 45 and
// for a latitude that is not a number. The layer's altitude limits are not applied.
AtmosphereState ReferenceAtmosphere(double lat, unsigned char season, double h);
