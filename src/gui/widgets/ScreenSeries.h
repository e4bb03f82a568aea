#pragma once

#include <span>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

class QChart;
class QLineSeries;

// Pixel columns of the chart's plot area on the densest screen; 0 without a
// chart or before it is laid out.
double PlotColumns(const QChart* chart);

// `points` as a plot `columns` pixels wide across their own x span can show
// them (ScreenColumns).
std::vector<ChartPoint> PlotColumnPoints(std::span<const ChartPoint> points, double columns);

// Shows `points` in `series` as its chart's plot area can show them: reduced
// to the first, lowest, highest and last point of each pixel column. The
// points stay with the series, and the line is reduced again from them when
// the plot area changes width; a series emptied or refilled elsewhere since
// drops them.
void ShowAtScreenResolution(QLineSeries* series, std::vector<ChartPoint> points);
