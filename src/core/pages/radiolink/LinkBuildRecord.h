#pragma once

#include <cstdint>

#include "pages/radiolink/RefrParams.h"

// What the radio-link request last built LinkPath, its clutter and Refr for.
// Other pages write LinkPath and Refr too; comparing with this record tells a
// request whether they still fit the link it is about to calculate.
struct LinkBuildRecord {
    bool PathBuilt = false;
    double Lat1 = 0, Lon1 = 0, Lat2 = 0, Lon2 = 0;  // stations of the path, degrees
    std::int32_t N = 0;                             // the path as built
    double Length = 0, Az12 = 0, Az21 = 0;
    unsigned char Season = 0;  // season the clutter was classified with

    bool RefrComputed = false;
    double PTime = 0, QTime = 0;  // time percentages Refr was computed for
    RefrParams Refr;              // Refr as the request's GeoParam left it, evaluation point included
};
