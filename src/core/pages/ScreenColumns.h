#pragma once

#include <span>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

// The points of a polyline that a plot `columns` pixels wide, spanning xMin to
// xMax, can show apart: of each run of consecutive points that fall into one
// pixel column the first, the lowest, the highest and the last, in their
// order. The line through them covers the same pixels of each column as the
// line through all points. The points are returned unchanged when the plot has
// no width or the span is empty; a point with a coordinate that is not finite
// stays, as a run of its own.
std::vector<ChartPoint> ScreenColumns(std::span<const ChartPoint> points, double xMin, double xMax, double columns);
