#pragma once

#include <array>
#include <string>
#include <vector>

#include "pages/radiolink/LinkOutcome.h"

// What one troposcatter calculation shows: the result labels of the group
// "Результаты " and the points of the chart Chart2.

// Chart2's line series, in the chart's order.
enum TropoSeries {
    Chart2LineSeries1_,  // station 1's horizon ray
    Chart2LineSeries2_,  // station 1's beam edge
    Chart2LineSeries3_,  // station 2's horizon ray
    Chart2LineSeries4_,  // station 2's beam edge
    Chart2LineSeries5_,  // the common volume, closed
    hgtSeries_,          // the profile bent by the effective Earth radius
    h1antSeries_,
    h2antSeries_,
    TropoSeriesCount
};

inline constexpr std::array<const char*, TropoSeriesCount> kTropoSeriesNames = {
    "Chart2LineSeries1_", "Chart2LineSeries2_", "Chart2LineSeries3_", "Chart2LineSeries4_",
    "Chart2LineSeries5_", "hgtSeries_",         "h1antSeries_",       "h2antSeries_"};

struct TropoChart {
    std::array<std::vector<ChartPoint>, TropoSeriesCount> Series;
    std::string Title;
};

struct TropoOutcome {
    bool NoScatter = false;         // station 2 in sight, or no interior point: nothing to show
    std::vector<LabelText> Labels;  // in the order they are written
    TropoChart Chart;
};
