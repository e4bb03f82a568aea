#pragma once

#include <string>
#include <string_view>

// A text typed by the user (a station name) as a part of a proposed file name:
// kept as typed, but for "/", which would turn the name into a path into
// another folder, and is written as "_".
std::string FileNamePart(std::string_view text);
