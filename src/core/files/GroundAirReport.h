#pragma once

#include <string>
#include <vector>

#include "files/ClockReading.h"

struct AppState;

// "КаналЗС-ЛА_" + stamp: the report's default name.
std::string GroundAirReportName(const ClockReading& clock);

// The lines of the "Канал ЗС-ЛА" report: the stored inputs (AirIn) and the two
// potentials (AirRes), with the margin chart picture `pictureName` beside the page
// when the chart was calculated for these inputs. The polarisation is HTML-escaped.
std::vector<std::string> GroundAirReportLines(const AppState& state, const ClockReading& clock,
                                              const std::string& pictureName);
