#pragma once

#include <string>
#include <vector>

// What the user is told when a calculation or map build needed tiles whose
// archives are missing: one line for the height tiles (counted as height 0)
// and one for the land-cover tiles (counted as "Нет данных"), each naming every
// tile of its kind in the order given (the tile lists come south to north, west
// to east). Empty when nothing was missing.
std::string MissingTilesNote(const std::vector<std::string>& hgtTiles, const std::vector<std::string>& lcvTiles);
