#pragma once

#include <functional>
#include <string>
#include <vector>

#include "pages/route/RouteInput.h"

// Takes the point grid's coordinate columns (1 latitude, 2 longitude) of rows
// 1 to 100 into PtLat and PtLon, row by row, latitude before longitude, with
// the strict number rule. A latitude above 82 or below -72 and a longitude
// beyond +-180 are stored as 0 and reported to `zeroCell`, which shows "0" in
// that cell. A cell that is not a finite number throws std::invalid_argument
// naming the point (row), the column and its text; the cells before it are
// already stored.
void TakeRouteCells(RouteInput& in, const std::function<std::string(int column, int row)>& cellText,
                    const std::function<void(int column, int row)>& zeroCell);

// Row `row` (1 to 100) as TakeRouteCells takes it, for a row the user has just
// typed: a cell that is not a number leaves its coordinate as it is and throws
// nothing. Whether both cells were numbers.
bool TakeTypedRouteRow(RouteInput& in, int row, const std::function<std::string(int column, int row)>& cellText,
                       const std::function<void(int column, int row)>& zeroCell);

// The route points in use: the rows before the first latitude that is exactly
// 0 or that the grid would take as 0 (outside -72 to 82, as a route file may
// hold), all 100 when there is none. The calculation and the report count the
// page's points by this alone.
int CountRoutePoints(const RouteInput& in);

// The points in use (1 to PointCount) whose path from the stationary station
// has no length: the same place, or one too close to it for the great circle's
// length to be told from 0. One problem text per point, in order.
std::vector<std::string> PointsAtFixedStation(const RouteInput& in);
