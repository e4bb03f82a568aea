#pragma once

struct AppState;

// Basic transmission loss (dB) of a troposcatter path not exceeded for
// TropoIn.PTime percent of the time, by the climate method: per-zone constants
// (zones 1 to 6, any other code the general row), the long-term variability
// Y(90) and the aperture-to-medium coupling loss of the gains gt and gr (dBi).
// theta is the scatter angle (mrad), f the frequency (GHz). Reads
// TropoPath.Length, Refr.Ae, TropoIn.PTime and TropoIn.QTime. A path length of
// 0 gives minus infinity or a value that is not a number, unreported.
double TropoLoss(const AppState& state, unsigned char zone, double theta, double f, double gt, double gr);
