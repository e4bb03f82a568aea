#pragma once

#include <string>
#include <string_view>

// A station name as a name field stores it: as typed, but a line end pasted
// into it, which would split a line of the page's data file, becomes a blank.
inline std::string NameFieldText(std::string_view typed) {
    std::string name(typed);
    for (char& c : name)
        if (c == '\r' || c == '\n') c = ' ';
    return name;
}
