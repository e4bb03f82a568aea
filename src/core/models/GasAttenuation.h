#pragma once

// Specific attenuation by oxygen and water vapour in dB/km (P.676-9 Annex 2)
// at frequency f (GHz), latitude lat (degrees) and altitude h (km), in the
// P.835-6 reference atmosphere of the latitude and the season (0 summer, any
// other value winter).
double GasSpecAtten(double f, double lat, double h, unsigned char season);

// The two parts of GasSpecAtten in dB/km for the pressure ratio rp = P / 1013
// and the temperature ratio rt = 288 / T; rho the water-vapour density (g/m3).
long double GasOxygenAtten(long double f, long double rp, long double rt);
long double GasWaterVapourAtten(long double f, long double rp, long double rt, long double rho);

// rp^a * rt^b * exp(c (1 - rp) + d (1 - rt)).
double GasPhi(double rp, double rt, double a, double b, double c, double d);

// Line shape factor 1 + ((f - fi) / (f + fi))^2.
double GasLineG(double f, double fi);
