#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/ClockReading.h"

// Pieces shared by the HTML reports.

// Text typed by the user made safe inside HTML and XML (reports, KML):
// &, <, >, " and ' as entities.
std::string HtmlXmlText(std::string_view text);

// "5.3.2024 г. 9:7:5<br>"
std::string ReportDateLine(const ClockReading& clock);

// "<img src="file:///…/name.bmp"><h5></h5>": the picture's path as a file address,
// characters outside letters, digits, "-._~/:" percent-encoded, the address quoted.
std::string ReportPictureLine(std::string_view picturePath);

// The lines, each followed by the platform's line end (the last one too).
std::string ReportFileText(const std::vector<std::string>& lines);
