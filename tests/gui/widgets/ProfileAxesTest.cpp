/*
 * Tests RoundTickStep, which gives 0 for empty, negative, NaN or infinite spans.
 */
#include "widgets/ProfileAxes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RoundTickStep, SplitsTheSpanAtARoundStep) {
    struct Case { double span; int ticks; double step; };
    // For example, 43.2 over 10 ticks is 4.32 per tick, and 5 is expected. 123.53 gives 12.353,
    // and 20 is expected.
    const Case cases[] = {
        {53.448, 10, 10}, {43.2, 10, 5}, {123.53, 10, 20}, {10, 10, 1}, {0.7, 10, 0.1},
        {1.9, 10, 0.2}, {250, 10, 25}, {1000, 10, 100}, {0, 10, 0}, {-5, 10, 0}, {NAN, 10, 0}, {INFINITY, 10, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundTickStep(c.span, c.ticks), c.step) << c.span;
}

}  // namespace
