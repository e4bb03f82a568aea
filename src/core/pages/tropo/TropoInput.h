#pragma once

#include <string>

#include "pages/StationParams.h"

// Input set of the "Тропосферный канал" page.
struct TropoInput {
    std::string Name1, Name2;
    double Lat1 = 0, Lon1 = 0;
    double Lat2 = 0, Lon2 = 0;
    StationParams St1, St2;  // gains derived from the dish diameters
    double TxDiam1 = 0, TxDiam2 = 0;  // m
    double RxDiam1 = 0, RxDiam2 = 0;  // m
    std::string Polarization;
    double Availability = 0;
    double PTime = 0, QTime = 0;
    double TxBeam1 = 0, TxBeam2 = 0, RxBeam1 = 0, RxBeam2 = 0;  // degrees
    double PrevLat1 = 0, PrevLat2 = 0, PrevLon1 = 0, PrevLon2 = 0;

    friend bool operator==(const TropoInput&, const TropoInput&) = default;
};

// The current station positions become the change detectors.
inline void KeepStationsAsDetectors(TropoInput& in) {
    in.PrevLat1 = in.Lat1;
    in.PrevLat2 = in.Lat2;
    in.PrevLon1 = in.Lon1;
    in.PrevLon2 = in.Lon2;
}
