#pragma once

#include <vector>

#include "pages/radiolink/LinkOutcome.h"

class QLineSeries;

// Shows `points` in `series` as its chart's plot area can show them: reduced
// to the first, lowest, highest and last point of each pixel column. The
// points stay with the series, and the line is reduced again from them when
// the plot area changes width; a series emptied or refilled elsewhere since
// drops them.
void ShowAtScreenResolution(QLineSeries* series, std::vector<ChartPoint> points);
