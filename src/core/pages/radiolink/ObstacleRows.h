#pragma once

#include <functional>
#include <string>

#include "pages/radiolink/ObstacleTable.h"

// Grid view of the obstacle table: column 1 start (km), 2 height (m), 3 end (km),
// 4 type; row 1 to 10 is obstacle 1 to 10.
double& ObstacleCell(ObstacleTable& table, int column, int row);

// Takes the dialog's cells into the table row by row, each cell at once, with the
// strict number rule. A cell that is not a number throws std::invalid_argument
// naming the obstacle (row), the column and the text; the cells before it are already stored, the rest keep their values.
void TakeObstacleCells(ObstacleTable& table, const std::function<std::string(int column, int row)>& cellText);

// A row (1 to 10) the dialog warns about: it is bad (start not before end, height
// not above 0, or type outside 1 to 3) and its four values add up to more than 0.
bool IsReportedObstacleRow(const ObstacleTable& table, int row);
