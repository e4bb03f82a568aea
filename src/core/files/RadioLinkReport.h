#pragma once

#include <string>
#include <vector>

#include "files/ClockReading.h"

struct AppState;

// The lines of the "Радиоканал" report: the stored inputs (LinkIn) beside the
// results of the last calculation (LinkPath and the recorded results) with the
// chart picture `pictureName` beside the page, when that calculation was made for
// these inputs; otherwise "---" in the result cells and no picture. Station names
// and the polarisation are HTML-escaped.
std::vector<std::string> RadioLinkReportLines(const AppState& state, const ClockReading& clock,
                                              const std::string& pictureName);
