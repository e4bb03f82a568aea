#pragma once

#include <vector>

#include "pages/radiolink/LinkOutcome.h"

class QLineSeries;

// Shows several lines as one chart series: the first in `series` itself, at
// the resolution of its plot area (ShowAtScreenResolution); all further ones,
// however many, drawn by one item kept beside the series over its chart's plot
// area, as the series draws its own line (its pen, and its marks when it shows
// its points), so they are not in the legend. The further lines go when
// `series` is emptied or shown again. `series` is in a chart, with its axes set.
void ShowLines(QLineSeries* series, std::vector<std::vector<ChartPoint>> lines);
