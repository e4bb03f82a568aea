#pragma once

#include <string>
#include <vector>

#include "files/ClockReading.h"

struct AppState;

// "ТропоКанал-" + name 1 + "-" + name 2 + "_" + stamp: the report's default name.
std::string TropoReportName(const AppState& state, const ClockReading& clock);

// The lines of the "Тропосферный канал" report: the stored inputs (TropoIn)
// beside the results of the last calculation (TropoPath and the recorded
// results) with the chart picture `pictureName` that lies beside the page, when
// that calculation was made for these inputs; otherwise "---" in the result
// cells and no picture. User texts are HTML-escaped.
std::vector<std::string> TropoReportLines(const AppState& state, const ClockReading& clock,
                                          const std::string& pictureName);
