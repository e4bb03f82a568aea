#pragma once

// Wavelength in metres of a frequency f in GHz.
double WaveLength(double f);

// Knife-edge diffraction loss J(v) in dB for the diffraction parameter v
// (P.526 approximation); 0 for v <= -0.78 and for a v that is not a number.
double KnifeEdgeLoss(double v);

// Free-space basic transmission loss in dB, f in GHz, d in km.
double FreeSpaceLoss(double f, double d);
