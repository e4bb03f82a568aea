#pragma once

#include <cstdint>
#include <string>

// Russian name of a land-cover class; codes outside 1..15 give "Вода".
std::string LandCoverName(std::int32_t code);
