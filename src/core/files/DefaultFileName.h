#pragma once

#include <string>
#include <string_view>

// A text typed by the user (a station name) as a part of a proposed file name:
// kept as typed, but for "/", which would turn the name into a path into
// another folder, the double quote, which the save dialog's name field reads as
// the bounds of a name in a list of names, and the control characters (the
// bytes below 0x20, 0x7F, and U+0080 to U+009F in UTF-8); each of them is
// written as one "_".
std::string FileNamePart(std::string_view text);

struct ClockReading;

// The proposed name of a page's file or report, without its extension:
// "prefix-name1-name2_stamp".
std::string StationPairName(std::string_view prefix, std::string_view name1, std::string_view name2,
                            const ClockReading& clock);
