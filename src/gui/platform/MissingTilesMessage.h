#pragma once

#include <string>
#include <vector>

class QWidget;

namespace Platform {

// Shows the missing-tiles note of a calculation or map build, if there is one.
void ShowMissingTiles(QWidget* parent, const std::vector<std::string>& hgtTiles, const std::vector<std::string>& lcvTiles);

}  // namespace Platform
