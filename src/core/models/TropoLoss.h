#pragma once

// Basic transmission loss (dB) of a troposcatter path not exceeded for p
// percent of the time (q = 100 - p), by the climate method: per-zone constants
// (zones 1 to 6, any other code the general row), the long-term variability
// Y(90) and the aperture-to-medium coupling loss of the gains gt and gr (dBi).
// theta is the scatter angle (mrad), f the frequency (GHz), d the path length
// (km) and ae the median effective Earth radius (km). A path length of 0
// gives minus infinity or a value that is not a number, unreported.
double TropoLoss(unsigned char zone, double theta, double f, double gt, double gr, double d, double ae, double p,
                 double q);
