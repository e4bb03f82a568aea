#pragma once

#include <string_view>

// The platform's line end, used by every text file the program writes.
#ifdef _WIN32
inline constexpr std::string_view kLineEnd = "\r\n";
#else
inline constexpr std::string_view kLineEnd = "\n";
#endif
