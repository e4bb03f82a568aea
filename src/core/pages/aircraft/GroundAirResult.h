#pragma once

#include <cstdint>

// Results of the "Канал ЗС-ЛА" page.
struct GroundAirResult {
    double Pot12 = 0;          // dB, ground station to aircraft
    double Pot21 = 0;          // dB, aircraft to ground station
    double LastFitKm = 0;      // last whole km where the free-space loss of a direction fits its potential
    std::int32_t MaxRange = 0; // km, LastFitKm rounded
};
