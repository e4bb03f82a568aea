#pragma once

#include <string>

#include "pages/StationParams.h"

// Input set of the "Канал ЗС-ЛА" page; the page's fields are views of it.
struct GroundAirInput {
    double GroundLat = 0, GroundLon = 0;  // degrees, north and east positive
    StationParams Ground;                 // ground station, transmits on Ground.Freq
    StationParams Air;                    // aircraft; its AntHeight is unused (the height follows from the flight)
    std::string Polarization = "V";       // "V", "H" or "C"; "V" as the page's box starts
    double Availability = 0;              // %
    double PTime = 0, QTime = 0;          // %
    double ReflMod = 0;                   // modulus of the ground reflection coefficient
    double ReflPhase = 0;                 // its phase in full turns
    double Azimuth = 0;                   // degrees, course from the ground station
    double ClimbAngle = 0;                // degrees
    double FlightAlt = 0;                 // m, where the climb ends
    double ExportDist = 0;                // km, point handed to the radio-link page

    friend bool operator==(const GroundAirInput&, const GroundAirInput&) = default;
};
