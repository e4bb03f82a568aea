#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/ClockReading.h"

// Pieces shared by the HTML reports.

// The first line of a report page: the document type, the head with the
// character set (UTF-8) and the page's title, and the start of the body.
// `title` is HTML text (user texts escaped).
std::string ReportHead(std::string_view title);

// Text typed by the user made safe inside HTML and XML (reports, KML):
// &, <, >, " and ' as entities, and every character that XML 1.0 does not
// allow (control characters other than tab and line ends, U+FFFE, U+FFFF) as a blank.
std::string HtmlXmlText(std::string_view text);

// "5.3.2024 г. 9:7:5<br>"
std::string ReportDateLine(const ClockReading& clock);

// A path relative to the report ("a b/1.bmp") as an address for a quoted
// attribute: letters, digits and "-._~/" stay, every other byte is
// percent-encoded (":" as well, so that the first part is never taken for a scheme).
std::string RelativeAddress(std::string_view relativePath);

// "<img src="…" alt="…">": a picture beside the report, by its path relative to
// the page, so that the report folder can be moved as a whole.
std::string ReportPictureLine(std::string_view relativePath, std::string_view alt);

// The lines, each followed by the platform's line end (the last one too).
std::string ReportFileText(const std::vector<std::string>& lines);
