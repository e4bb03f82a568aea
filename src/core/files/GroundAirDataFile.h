#pragma once

#include <string>
#include <string_view>

#include "files/ClockReading.h"
#include "pages/aircraft/GroundAirInput.h"

struct AppState;

// The "Канал ЗС-ЛА" input-data file: one value per line, no names. The
// aircraft's antenna height, the export distance and the time percentages are not in it.

// "Канал_ЗС-ЛА_" + stamp + ".dat".
std::string GroundAirFileName(const ClockReading& clock);

std::string GroundAirFileText(const GroundAirInput& in);

// The file's bytes read over `base` (what the file does not hold keeps base's
// values). Throws DataFileError for a file that is not complete and valid.
GroundAirInput ParseGroundAirFile(std::string_view bytes, const GroundAirInput& base);

// Reads the file into AirIn: all of it, or (on DataFileError) nothing.
void ReadGroundAirFile(AppState& state, std::string_view bytes);
