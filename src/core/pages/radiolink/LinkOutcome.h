#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

// What one radio-link calculation shows: the result labels of the group
// "Результаты " and the points of the profile chart Chart1.

struct LabelText {
    std::string Label;  // objectName of the label, e.g. "Label30"
    std::string Text;
};

struct ChartPoint {
    double X;  // km from station 1
    double Y;  // m above sea level
};

// Ends a series' line: the points after it start a new line.
inline constexpr ChartPoint kLineBreak{0, std::numeric_limits<double>::quiet_NaN()};

// Chart1's line series, in the chart's order.
enum LinkSeries {
    hgtSeries,
    fh1Series,
    fh2Series,
    fl1Series,
    fl2Series,
    h1antSeries,
    h2antSeries,
    hLOSSeries,
    hlcSeries,
    hblSeries,
    hseSeries,
    LinkSeriesCount
};

inline constexpr std::array<const char*, LinkSeriesCount> kLinkSeriesNames = {
    "hgtSeries",   "fh1Series",   "fh2Series",  "fl1Series", "fl2Series", "h1antSeries",
    "h2antSeries", "hLOSSeries",  "hlcSeries",  "hblSeries", "hseSeries"};

struct LinkChart {
    std::array<std::vector<ChartPoint>, LinkSeriesCount> Series;
    std::string Title;
};

struct LinkOutcome {
    std::vector<LabelText> Labels;  // in the order they are written
    LinkChart Chart;
};
