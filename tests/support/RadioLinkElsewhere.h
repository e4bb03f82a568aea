#pragma once

#include "AppState.h"

// Changes what only the radio-link page holds: its station 1, time percentage
// (below 50 %, the other branch of the effective Earth radii), polarisation,
// season and the horizon angle its diffraction left. Another page's result
// must not move.
inline void ChangeTheRadioLinkPage(AppState& s) {
    RadioLinkInput& link = s.LinkIn;
    link.Lat1 = 10;
    link.Lon1 = 20;
    link.PTime = 30;
    link.QTime = 70;
    link.Polarization = "H";
    link.Season = 1;
    s.HorizonAngle = 400;
}
