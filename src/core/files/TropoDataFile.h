#pragma once

#include <string>
#include <string_view>

#include "files/ClockReading.h"
#include "pages/tropo/TropoInput.h"

struct AppState;

// The "Тропосферный канал" input-data file: a header line, the names, the
// stations, equipment and dish pairs, sensitivities, availability and polarisation.
// The gains, beam widths and time percentages are derived again after reading.

// "ТропоКанал-" + name 1 + "-" + name 2 + "_" + stamp + ".dat".
std::string TropoFileName(const TropoInput& in, const ClockReading& clock);

std::string TropoFileText(const TropoInput& in);

// The file's bytes read over `base` (what the file does not hold keeps base's
// values). Throws DataFileError for a file that is not complete and valid.
TropoInput ParseTropoFile(std::string_view bytes, const TropoInput& base);

// Reads the file into TropoIn: all of it, or (on DataFileError) nothing.
void ReadTropoFile(AppState& state, std::string_view bytes);
