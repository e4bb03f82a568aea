#pragma once

#include <string_view>

// Whether `text` ends with `ending`, a letter A to Z of the text matching its
// lower-case letter (`ending` written in lower case), as file endings and
// address schemes are compared.
bool EndsWithCaseless(std::string_view text, std::string_view ending);
