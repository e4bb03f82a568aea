/*
 * Checks ScreenColumns, which thins a polyline for a plot of a given pixel width and returns a
 * subset of its points in order. DrawnSpans computes what each pixel column shows, the lowest and
 * highest height drawn there, and the test compares these spans for the full line and the thinned
 * one. Other cases cover monotonic runs kept only by their ends, degenerate spans or widths
 * returning the points unchanged, an empty line, and non-finite or far-off X values that must not
 * be merged.
 */
#include "pages/ScreenColumns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <vector>

namespace {

struct ColumnSpan {
    // The infinite start values make the first taken height set both Low and High.
    double Low = INFINITY, High = -INFINITY;
};

// Lowest and highest value drawn in each pixel column of a plot `columns`
// wide over [xMin, xMax]: the points of the column and, for every segment
// that enters or leaves it, the segment's height at the column's edge.
std::map<long, ColumnSpan> DrawnSpans(const std::vector<ChartPoint>& line, double xMin, double xMax, int columns) {
    const double scale = columns / (xMax - xMin);
    // With [0, 2] over 2 columns the scale is 1, so x = 1.5 falls in column 1.
    const auto column = [&](double x) { return static_cast<long>(std::floor((x - xMin) * scale)); };
    std::map<long, ColumnSpan> spans;
    auto take = [&](long c, double y) {
        spans[c].Low = std::min(spans[c].Low, y);
        spans[c].High = std::max(spans[c].High, y);
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const long c = column(line[i].X);
        take(c, line[i].Y);
        if (i == 0) continue;
        const ChartPoint a = line[i - 1], b = line[i];
        const long ca = column(a.X);
        // A segment from column ca to column c crosses each edge between them, whichever way it
        // goes. An edge numbered e lies between columns e - 1 and e.
        for (long edge = std::min(ca, c) + 1; edge <= std::max(ca, c); ++edge) {
            const double x = xMin + edge / scale;
            const double y = a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X);
            // The crossing height is drawn in both columns that meet at that edge.
            take(edge - 1, y);
            take(edge, y);
        }
    }
    return spans;
}

TEST(ScreenColumns, KeepsWhatEachPixelColumnShowsAndTheEnds) {
    // The fixed seed makes the noisy profile the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> noise(-40, 40);
    std::vector<ChartPoint> profile;
    for (int i = 0; i <= 3000; ++i) profile.push_back({i * 0.0167, 200 + 150 * std::sin(i * 0.004) + noise(random)});
    const double xMax = profile.back().X;
    for (int columns : {1, 97, 640, 5000}) {
        SCOPED_TRACE(columns);
        const std::vector<ChartPoint> shown = ScreenColumns(profile, 0, xMax, columns);
        // At most four points per column plus four, and never more than the input.
        EXPECT_LE(shown.size(), std::min<std::size_t>(profile.size(), 4 * static_cast<std::size_t>(columns) + 4));
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().X, profile.front().X);
        EXPECT_EQ(shown.back().X, profile.back().X);
        // Only points of the line, in its order.
        std::size_t at = 0;
        for (const ChartPoint& p : shown) {
            while (at < profile.size() && (profile[at].X != p.X || profile[at].Y != p.Y)) ++at;
            ASSERT_LT(at, profile.size());
        }
        const auto all = DrawnSpans(profile, 0, xMax, columns), reduced = DrawnSpans(shown, 0, xMax, columns);
        // The thinned line must reach the same columns and draw the same lowest and highest
        // heights in each.
        ASSERT_EQ(all.size(), reduced.size());
        for (const auto& [c, span] : all) {
            EXPECT_DOUBLE_EQ(reduced.at(c).Low, span.Low) << "column " << c;
            EXPECT_DOUBLE_EQ(reduced.at(c).High, span.High) << "column " << c;
        }
    }
}

TEST(ScreenColumns, ARunThatOnlyClimbsOrFallsKeepsItsEnds) {
    const std::vector<ChartPoint> rise = {{0, 1}, {0.1, 2}, {0.2, 3}, {0.3, 4}, {1.5, 4}, {1.6, 0}, {1.7, -3}};
    // Over [0, 2] with 2 columns, the rise from 0 to 0.3 lies in column 0 and the fall from 1.5 to
    // 1.7 in column 1. Only the ends of each run change what is drawn.
    const std::vector<ChartPoint> shown = ScreenColumns(rise, 0, 2, 2);
    const std::vector<std::pair<double, double>> expected = {{0, 1}, {0.3, 4}, {1.5, 4}, {1.7, -3}};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].X, expected[i].first);
        EXPECT_EQ(shown[i].Y, expected[i].second);
    }
}

TEST(ScreenColumns, LeavesThePointsAsTheyAreWhereThereIsNothingToReduce) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<ChartPoint> line = {{0, 1}, {0.25, 5}, {0.5, 2}, {0.75, 7}, {1, 3}};
    struct Case {
        const char* what;
        double xMin, xMax, columns;
    };
    // No width, an empty, reversed or infinite span, a NaN width, or 5 points in 5 columns (scale
    // 4, one point per column) leave nothing to reduce.
    for (const Case& c : {Case{"no width", 0, 1, 0}, Case{"empty span", 1, 1, 100}, Case{"reversed span", 1, 0, 100},
                          Case{"span not finite", 0, INFINITY, 100}, Case{"width not a number", 0, 1, nan},
                          Case{"a column per point", 0, 1.25, 5}}) {
        SCOPED_TRACE(c.what);
        const std::vector<ChartPoint> shown = ScreenColumns(line, c.xMin, c.xMax, c.columns);
        ASSERT_EQ(shown.size(), line.size());
        for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(shown[i].Y, line[i].Y);
    }
    // An empty line gives an empty result.
    EXPECT_TRUE(ScreenColumns({}, 0, 1, 100).empty());
}

TEST(ScreenColumns, PointsFarOffOrNotFiniteStayApart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN, 1e300 and minus infinity as X break the line into runs of at most two points, so
    // nothing is dropped.
    const std::vector<ChartPoint> line = {{0, 1}, {0.01, 2}, {nan, 3}, {0.02, 4}, {1e300, 5}, {-INFINITY, 6}, {0.03, 7}};
    const std::vector<ChartPoint> shown = ScreenColumns(line, 0, 1, 10);
    ASSERT_EQ(shown.size(), line.size());  // no run is longer than two points
    for (std::size_t i = 0; i < line.size(); ++i) EXPECT_EQ(shown[i].Y, line[i].Y);
}

}  // namespace
