#pragma once

#include <string>
#include <string_view>

#include "files/ClockReading.h"

struct AppState;

// The "Радиоканал" input-data file: stations, equipment pairs, season,
// availability, polarisation, names, and the 40 obstacle values on the last line.

// "Радиоканал-" + name 1 + "-" + name 2 + "_" + stamp: the report's default name,
// and with ".dat" the data file's.
std::string RadioLinkBaseName(const AppState& state, const ClockReading& clock);

std::string RadioLinkFileText(const AppState& state);

// Reads the file's items straight into LinkIn and Obstacles, one after another.
// A number that breaks the reading rules throws std::invalid_argument; the items
// read before it keep their new values. A file that ends after the names leaves
// Obstacles as it was. An availability below 1 is taken as a fraction (0.995 is 99.5).
void ReadRadioLinkFile(AppState& state, std::string_view text);

// What opening a radio-link file does before its dialog, kept also when the
// dialog is cancelled: the current stations become the change detectors and the
// maps are marked as not built.
void PrepareRadioLinkRead(AppState& state);
