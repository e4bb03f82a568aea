#pragma once

#include <string>

#include "pages/StationParams.h"

// The radio-link inputs a coverage run reads: station 1's position (evaluation
// point, gas latitude, rain position), both stations' equipment, the time
// percentages, the season and the polarisation.
struct CoverInputs {
    double Lat1 = 0, Lon1 = 0;
    StationParams St1, St2;
    double PTime = 0, QTime = 0;
    unsigned char Season = 0;
    std::string Polarization;

    // Exact comparison; a value that is not a number equals nothing.
    friend bool operator==(const CoverInputs&, const CoverInputs&) = default;
};
