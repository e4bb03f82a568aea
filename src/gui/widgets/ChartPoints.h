#pragma once

#include <span>
#include <string>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

class QChart;
class QLineSeries;

// A white chart titled `title` with the value axes "Расстояние, км" (bottom) and "Высота, м" (left).
QChart* NewProfileChart(const char* title);

// Sets the chart's title to `text` as typed: chart titles take rich text, so
// station names are escaped rather than read as markup.
void SetPlainTitle(QChart* chart, const std::string& text);

// Shows a profile chart: each series filled in one step with its points, its
// line broken at those that are not finite, which are left out (ShowLines); the first horizontal and vertical
// axes fitted to what is drawn and rounded to the path length of `profile`
// (RoundProfileAxes); the title `text` as typed. `series` and `points` go in pairs.
void ShowProfileChart(QChart* chart, std::span<QLineSeries* const> series,
                      std::span<const std::vector<ChartPoint>> points, const std::vector<ChartPoint>& profile,
                      const std::string& title);
