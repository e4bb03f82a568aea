#pragma once

#include <string>

// Name of the one-degree tile whose south-west corner lies at latitude a and
// longitude b (whole degrees): "N54E037", "S05W120".
std::string TileName(int a, int b);
