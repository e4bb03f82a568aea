#pragma once

#include <string>

#include "pages/StationParams.h"

// Input set of the "Радиоканал" page; the page's fields are views of it.
struct RadioLinkInput {
    std::string Name1, Name2;
    double Lat1 = 0, Lon1 = 0;  // degrees, north and east positive
    double Lat2 = 0, Lon2 = 0;
    StationParams St1, St2;
    std::string Polarization;  // "V", "H" or "C"; anything else counts as circular
    unsigned char Season = 0;  // 0 summer, 1 winter
    double Availability = 0;   // %
    double PTime = 0;          // %
    double QTime = 0;          // %
    // Station positions the last path was built for (change detectors).
    double PrevLat1 = 0, PrevLat2 = 0, PrevLon1 = 0, PrevLon2 = 0;

    friend bool operator==(const RadioLinkInput&, const RadioLinkInput&) = default;
};

// The current station positions become the change detectors (radio-link and
// troposcatter input sets).
template <class Input>
void KeepStationsAsDetectors(Input& in) {
    in.PrevLat1 = in.Lat1;
    in.PrevLat2 = in.Lat2;
    in.PrevLon1 = in.Lon1;
    in.PrevLon2 = in.Lon2;
}
