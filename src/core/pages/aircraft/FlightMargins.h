#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct AppState;
struct GroundAirInput;
struct GroundAirResult;

// The terms of one direction of the flight, one entry per whole kilometre from 0.
struct DirectionTerms {
    std::vector<double> FreeSpace;   // dB
    std::vector<double> Reflection;  // dB, two-ray ground-reflection term
    std::vector<double> Gas;         // dB
    std::vector<double> Rain;        // dB
    std::vector<double> Margin;      // dB
};

// Margins along the flight at k = 0 .. MaxRange km.
struct FlightMargins {
    std::vector<double> Distance;  // km
    std::vector<double> Height;    // m, aircraft height
    DirectionTerms To12;           // ground station to aircraft, at Ground.Freq
    DirectionTerms To21;           // aircraft to ground station, at Air.Freq
};

// The aircraft's height in metres `distanceKm` from the ground station: the climb,
// held at FlightAlt once it reaches it.
double AircraftHeight(const GroundAirInput& in, double distanceKm);

// No point on the Earth lies farther along a great circle than half its
// circumference; the range search stops there however strong the link.
inline constexpr std::int32_t kRangeLimitKm = 20000;

// The last whole kilometre (from 1 up, at most kRangeLimitKm) at which the
// free-space loss of at least one direction is within its potential; 0 when
// neither fits at 1 km.
double LastFitKilometre(double f12, double pot12, double f21, double pot21);

// The calculation behind "Рассчитать" on the "Канал ЗС-ЛА" page, once the page
// is refreshed (potentials and PTime current): AirRes.LastFitKm and MaxRange,
// then per kilometre the aircraft height, free-space loss, two-ray reflection
// term and, above 1 GHz, gaseous and rain attenuation of both directions,
// from the page's own inputs alone; the inputs are recorded as those of the
// chart (ResultRecords). The rain maps come from `mapDir` (empty: the working
// directory).
FlightMargins CalculateFlightMargins(AppState& state, const std::filesystem::path& mapDir = {});
