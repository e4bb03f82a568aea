#pragma once

#include <string>

// The system's reason for `error` (errno, or the value of a std::error_code) in
// Russian, short and in lower case (it stands in parentheses after a path);
// "системная ошибка N" only for the rare numbers a file read or write hardly meets.
std::string SystemReason(int error);
