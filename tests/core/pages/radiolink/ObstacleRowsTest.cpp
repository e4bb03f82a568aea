#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "pages/radiolink/ObstacleRows.h"

namespace {

using Grid = std::array<std::array<std::string, 4>, 10>;

Grid ZeroGrid() {
    Grid g;
    for (auto& row : g) row.fill("0");
    return g;
}

void Take(ObstacleTable& table, const Grid& grid) {
    TakeObstacleCells(table, [&](int column, int row) { return grid[row - 1][column - 1]; });
}

TEST(ObstacleRows, CellsMapToTheFourColumns) {
    ObstacleTable t;
    Grid g = ZeroGrid();
    g[2] = {" 1.5 ", "12", "2.25", "3"};
    Take(t, g);
    EXPECT_EQ(t.ObsStart[2], 1.5);
    EXPECT_EQ(t.ObsHeight[2], 12);
    EXPECT_EQ(t.ObsEnd[2], 2.25);
    EXPECT_EQ(t.ObsType[2], 3);
    EXPECT_EQ(&ObstacleCell(t, 4, 10), &t.ObsType[9]);
}

TEST(ObstacleRows, ABadCellStopsWithTheCellsBeforeItStored) {
    ObstacleTable t;
    t.ObsEnd[1] = 9;
    t.ObsType[1] = 2;
    Grid g = ZeroGrid();
    g[0] = {"1", "5", "2", "1"};
    g[1] = {"3", "4", "", "1"};  // an emptied cell
    try {
        Take(t, g);
        FAIL() << "expected a conversion error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Препятствие 2, \u00abКонец, км\u00bb: \u00ab\u00bb не является числом");
    }
    EXPECT_EQ(t.ObsEnd[0], 2);
    EXPECT_EQ(t.ObsStart[1], 3);
    EXPECT_EQ(t.ObsHeight[1], 4);
    EXPECT_EQ(t.ObsEnd[1], 9);   // the bad cell keeps its value
    EXPECT_EQ(t.ObsType[1], 2);  // and so does everything after it
}

TEST(ObstacleRows, CommaOrInnerBlankIsAConversionError) {
    for (const char* text : {"1,5", "1 5", "abc"}) {
        ObstacleTable t;
        Grid g = ZeroGrid();
        g[0][0] = text;
        EXPECT_THROW(Take(t, g), std::invalid_argument) << text;
    }
}

struct RowCase {
    std::array<double, 4> values;  // start, height, end, type
    bool reported;
};

TEST(ObstacleRows, WhichRowsAreReported) {
    const double nan = std::nan("");
    const RowCase cases[] = {
        {{0, 0, 0, 0}, false},    // empty row
        {{0, 5, 0, 1}, true},     // start not before end
        {{1, 5, 2, 1.5}, false},  // a fractional type passes
        {{1, 0, 2, 1}, true},     // no height
        {{1, 5, 2, 4}, true},     // unknown type
        {{1, 5, 2, 0}, true},
        {{-5, 0, 0, 0}, false},   // bad but sums to -5
        {{nan, 5, 2, 1}, false},  // not a number: its sum is not above 0
        {{1, 5, 2, 3}, false},
    };
    for (const RowCase& c : cases) {
        ObstacleTable t;
        for (int column = 1; column <= 4; ++column) ObstacleCell(t, column, 4) = c.values[column - 1];
        EXPECT_EQ(IsReportedObstacleRow(t, 4), c.reported)
            << c.values[0] << " " << c.values[1] << " " << c.values[2] << " " << c.values[3];
    }
}

}  // namespace
