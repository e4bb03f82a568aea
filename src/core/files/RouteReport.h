#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/ClockReading.h"

struct AppState;
class StagedFiles;

// "КаналыТрассы-" + stationary name + "-" + mobile name + "_" + stamp: the report's default name.
std::string RouteReportName(const AppState& state, const ClockReading& clock);

// The lines of the "Трасса" report: the stored inputs (RouteIn), the route's
// points (CountRoutePoints) with the results of the last route calculation (RouteRes) in two
// tables, the first with each point's picture `pictureFolder`/k.bmp, relative
// to the page. A point whose results were not calculated for its present
// position and the present route shows "---" in their cells and no picture.
// User texts are HTML-escaped.
std::vector<std::string> RouteReportLines(const AppState& state, const ClockReading& clock,
                                          const std::string& pictureFolder);

// Writes copies of the pictures k.bmp of the route's calculated points (those
// the report lists) from `source` into a folder of this save's own inside `target`,
// and returns that folder relative to the page (from `target`'s name on).
// Once `files` is committed, `target` holds nothing else, so that it never
// shows another route's point; a route without a picture leaves no folder.
// Throws FileError when a picture the report links cannot be read or written.
std::string CopyRoutePictures(const AppState& state, const std::filesystem::path& source,
                              const std::filesystem::path& target, StagedFiles& files);
