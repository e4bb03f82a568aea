/*
 * Tests FiniteLines, which splits points into lines at every non-finite point and widens the axis
 * ranges it is given. Lines are compared by their x values only.
 */
#include "widgets/FiniteSeries.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Keeps one inner vector per line, even if it is empty, so the number of lines is compared too.
std::vector<std::vector<double>> Xs(const std::vector<std::vector<ChartPoint>>& lines) {
    std::vector<std::vector<double>> xs;
    for (const auto& line : lines) {
        xs.emplace_back();
        for (const ChartPoint& p : line) xs.back().push_back(p.X);
    }
    return xs;
}

// A point that is not finite ends a line; no line is left empty.
TEST(FiniteLines, SplitAtEveryPointThatIsNotFinite) {
    struct Case {
        std::vector<ChartPoint> points;
        std::vector<std::vector<double>> lines;  // their x
    };
    const Case cases[] = {
        {{}, {}},
        {{{1, 5}, {2, 6}}, {{1, 2}}},
        {{{1, 5}, kLineBreak, {3, 6}, {4, 7}}, {{1}, {3, 4}}},
        {{kLineBreak, {1, 5}, kLineBreak, kLineBreak, {2, INFINITY}, {3, 6}, kLineBreak}, {{1}, {3}}},
        {{{NAN, 5}, {2, 6}}, {{2}}},
    };
    for (const Case& c : cases) {
        AxisRange x, y;
        EXPECT_EQ(Xs(FiniteLines(c.points, x, y)), c.lines);
    }
    // The ranges cover only the finite points kept: x from 1 to 3 and y up to 6, with the infinite
    // y ignored.
    AxisRange x, y;
    FiniteLines(cases[3].points, x, y);
    EXPECT_EQ(x.Min, 1);
    EXPECT_EQ(x.Max, 3);
    EXPECT_EQ(y.Max, 6);
}

}  // namespace
