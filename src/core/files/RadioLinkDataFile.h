#pragma once

#include <string>
#include <string_view>

#include "files/ClockReading.h"
#include "pages/radiolink/ObstacleTable.h"
#include "pages/radiolink/RadioLinkInput.h"

struct AppState;

// The "Радиоканал" input-data file: stations, equipment pairs, season,
// availability, polarisation, names, and the 40 obstacle values on the last line.

// What the file holds.
struct RadioLinkFileData {
    RadioLinkInput LinkIn;
    ObstacleTable Obstacles;
};

// "Радиоканал-" + name 1 + "-" + name 2 + "_" + stamp: the report's default name,
// and with ".dat" the data file's.
std::string RadioLinkBaseName(const AppState& state, const ClockReading& clock);

std::string RadioLinkFileText(const RadioLinkFileData& data);
std::string RadioLinkFileText(const AppState& state);

// The file's bytes read over `base`: every item of the file replaces its
// field; a file that ends after the names keeps base's obstacles. Throws
// DataFileError for a file that is not complete and valid.
RadioLinkFileData ParseRadioLinkFile(std::string_view bytes, const RadioLinkFileData& base);

// Reads the file into LinkIn and Obstacles: all of it, or (on DataFileError) nothing.
void ReadRadioLinkFile(AppState& state, std::string_view bytes);

// What opening a radio-link file does before its dialog, kept also when the
// dialog is cancelled: the current stations become the change detectors and the
// maps are marked as not built.
void PrepareRadioLinkRead(AppState& state);
