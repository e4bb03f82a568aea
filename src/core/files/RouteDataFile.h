#pragma once

#include <string>
#include <string_view>

#include "files/ClockReading.h"
#include "pages/route/RouteInput.h"

struct AppState;

// The "Трасса" input-data file: equipment pairs, sensitivities, season,
// availability, polarisation, names, then one line per point (point 0 the
// stationary station), all 101 written. The point list of a file ends at the
// first point whose latitude is 0 or not above -90 (that point is read), and
// at point 100 at the latest; the points after it are 0.

// "КаналыТрассы-" + stationary name + "-" + mobile name + "_" + stamp + ".dat".
std::string RouteFileName(const RouteInput& in, const ClockReading& clock);

std::string RouteFileText(const RouteInput& in);

// The file's bytes read over `base` (what the file does not hold, such as the
// point count, keeps base's values). Throws DataFileError for a file that is
// not complete and valid.
RouteInput ParseRouteFile(std::string_view bytes, const RouteInput& base);

// Reads the file into RouteIn: all of it, or (on DataFileError) nothing.
void ReadRouteFile(AppState& state, std::string_view bytes);

// What the user is told when the route of the points read ends before their
// list does: at its first point whose latitude lies outside -72 to 82 without
// being the list's end mark, which is named with its latitude; neither it nor
// a point after it is calculated. Empty when the route takes the whole list.
std::string RouteEndNote(const RouteInput& in);
