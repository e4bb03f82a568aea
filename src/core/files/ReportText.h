#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/ClockReading.h"

// Pieces shared by the HTML reports.

// The first line of a report page: its text is UTF-8.
inline constexpr std::string_view kReportEncodingLine = "<meta charset=\"utf-8\">";

// Text typed by the user made safe inside HTML and XML (reports, KML):
// &, <, >, " and ' as entities.
std::string HtmlXmlText(std::string_view text);

// "5.3.2024 г. 9:7:5<br>"
std::string ReportDateLine(const ClockReading& clock);

// "<img src="file:///…/name.bmp"><h5></h5>": the picture's path as a file address,
// characters outside letters, digits, "-._~/:" percent-encoded, the address quoted.
std::string ReportPictureLine(std::string_view picturePath);

// A path relative to the report ("a b/1.bmp") as an address for a quoted
// attribute: as in the picture line, and ":" percent-encoded as well, so that
// the first part is never taken for a scheme.
std::string RelativeAddress(std::string_view relativePath);

// The lines, each followed by the platform's line end (the last one too).
std::string ReportFileText(const std::vector<std::string>& lines);
