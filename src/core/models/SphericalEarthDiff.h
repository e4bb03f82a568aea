#pragma once

#include <string>

// First-term spherical-Earth diffraction loss in dB (P.526 form used by P.2001
// Attachment A): effective Earth radius a (km), frequency f (GHz), relative
// permittivity and conductivity (S/m) of the ground, distance d (km) and the
// effective antenna heights h1, h2 (m). Vertical-polarisation constant only for
// the polarisation "V", the horizontal one otherwise.
double SphericalEarthDiff(double a, double f, double epsR, double sigma, double d, double h1, double h2,
                          const std::string& polarization);
