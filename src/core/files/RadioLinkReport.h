#pragma once

#include <string>
#include <vector>

#include "files/ClockReading.h"

struct AppState;

// The lines of the "Радиоканал" report: the stored inputs (LinkIn) beside what
// the last calculation left (LinkPath, LinkRes), with the chart picture
// `pictureName` beside the page. Station names and the polarisation are HTML-escaped.
std::vector<std::string> RadioLinkReportLines(const AppState& state, const ClockReading& clock,
                                              const std::string& pictureName);
