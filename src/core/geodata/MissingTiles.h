#pragma once

#include <string>
#include <vector>

// What the user is told when a calculation or map build needed tiles whose
// archives are missing: one line for the height tiles (counted as height 0)
// and one for the land-cover tiles (counted as "Нет данных"), each naming the
// tiles (a long list by its first twelve and the count of the rest). Empty
// when nothing was missing.
std::string MissingTilesNote(const std::vector<std::string>& hgtTiles, const std::vector<std::string>& lcvTiles);
