#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pages/radiolink/ObstacleTable.h"

// Grid view of the obstacle table: column 1 start (km), 2 height (m), 3 end (km),
// 4 type; row 1 to 10 is obstacle 1 to 10.
double& ObstacleCell(ObstacleTable& table, int column, int row);

// The table the dialog's 40 cells hold, read row by row with the strict number
// rule. A cell that is not a finite number throws std::invalid_argument naming
// the obstacle (row), the column and the text.
ObstacleTable ReadObstacleCells(const std::function<std::string(int column, int row)>& cellText);

// One message per row the dialog refuses, in row order: a row that is bad (start
// not before end, height not above 0, or type outside 1 to 3) and whose four
// values add up to more than 0 (a row of zeros is empty). Each message names the
// obstacle and everything wrong with it.
std::vector<std::string> ObstacleRowFaults(const ObstacleTable& table);
