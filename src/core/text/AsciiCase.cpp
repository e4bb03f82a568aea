/*
 * Compares a text's ending with a lower-case ending, folding only ASCII A to Z in the text.
 */
#include "text/AsciiCase.h"

#include <algorithm>

bool EndsWithCaseless(std::string_view text, std::string_view ending) {
    // The size check keeps the start iterator in range; an empty ending always matches.
    return text.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char e, char t) { return e == (t >= 'A' && t <= 'Z' ? t - 'A' + 'a' : t); });
}
