#pragma once

#include <string>

// Name of the one-degree tile whose south-west corner lies at latitude a and
// longitude b (whole degrees): "N54E037", "S05W120". A longitude beyond 180
// degrees names the tile of the same meridian: (55, 180) is "N55W180",
// (55, -181) "N55E179".
std::string TileName(int a, int b);
