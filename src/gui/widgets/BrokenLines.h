#pragma once

#include <cstddef>
#include <vector>

class QLineSeries;

// Several lines shown as one chart series: the first line in `series` itself,
// each further one in a series of its own added to the same chart and axes, with
// the same pen and outside the legend. Returns the `count` series to fill, `series`
// first; they are all in the chart by then, so a chart's axes are set after this.
// The further series go when `series` is emptied or asked for its lines again.
std::vector<QLineSeries*> LineSeries(QLineSeries* series, std::size_t count);
