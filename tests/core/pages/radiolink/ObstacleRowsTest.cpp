/*
 * Tests reading a grid of 10 obstacle rows by 4 text columns into an ObstacleTable, and checking
 * its rows. Read hands ReadObstacleCells a callback that takes a 1-based column and row and
 * returns that cell's text. The tests check three things. Columns land in start, height, end and
 * type order. Any cell that is not a finite number throws std::invalid_argument, with a message
 * naming the row and the column heading. ObstacleRowFaults returns one message per refused row, in
 * row order, listing all of that row's faults joined by "; ".
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "pages/radiolink/ObstacleRows.h"

namespace {

using Grid = std::array<std::array<std::string, 4>, 10>;

// Every cell is "0", so each row reads as an empty row and only the cells a test sets can change
// the outcome.
Grid ZeroGrid() {
    Grid g;
    for (auto& row : g) row.fill("0");
    return g;
}

// Converts the 1-based (column, row) the reader asks for into the 0-based grid index, so column 1
// of row 3 reads g[2][0].
ObstacleTable Read(const Grid& grid) {
    return ReadObstacleCells([&](int column, int row) { return grid[row - 1][column - 1]; });
}

// Grid index 2 is obstacle row 3. The padded " 1.5 " shows that surrounding spaces are accepted.
// The last check shows that column 4 of row 10 is a reference to the last type entry.
TEST(ObstacleRows, CellsMapToTheFourColumns) {
    Grid g = ZeroGrid();
    g[2] = {" 1.5 ", "12", "2.25", "3"};
    ObstacleTable t = Read(g);
    EXPECT_EQ(t.ObsStart[2], 1.5);
    EXPECT_EQ(t.ObsHeight[2], 12);
    EXPECT_EQ(t.ObsEnd[2], 2.25);
    EXPECT_EQ(t.ObsType[2], 3);
    EXPECT_EQ(t.ObsStart[1], 0);
    EXPECT_EQ(&ObstacleCell(t, 4, 10), &t.ObsType[9]);
}

// Every cell that is not a finite number is refused by name, infinite and
// undefined values just like a comma or an emptied cell.
TEST(ObstacleRows, ACellThatIsNoFiniteNumberIsNamed) {
    // Row and column are 1-based, as the expected messages name them.
    struct Case { int row, column; std::string text, message; };
    // The digits form 10^400, so even after e-1 the value is 10^399, far above the largest double.
    const std::string tooLarge = "1" + std::string(400, '0') + "e-1";  // beyond a double, however its exponent looks
    const Case cases[] = {
        {1, 2, "inf", "Препятствие 1, \u00abВысота, м\u00bb: \u00abinf\u00bb не является числом"},
        {2, 3, "", "Препятствие 2, \u00abКонец, км\u00bb: \u00ab\u00bb не является числом"},
        {3, 1, "nan", "Препятствие 3, \u00abНачало, км\u00bb: \u00abnan\u00bb не является числом"},
        {10, 4, "-INF", "Препятствие 10, \u00ab№ типа\u00bb: \u00ab-INF\u00bb не является числом"},
        {1, 1, "1,5", "Препятствие 1, \u00abНачало, км\u00bb: \u00ab1,5\u00bb не является числом"},
        {1, 1, "1 5", "Препятствие 1, \u00abНачало, км\u00bb: \u00ab1 5\u00bb не является числом"},
        {1, 2, "1e999", "Препятствие 1, \u00abВысота, м\u00bb: \u00ab1e999\u00bb не является числом"},
        {4, 3, tooLarge, "Препятствие 4, \u00abКонец, км\u00bb: \u00ab" + tooLarge + "\u00bb не является числом"},
    };
    for (const Case& c : cases) {
        Grid g = ZeroGrid();
        // Row 1 is made valid (0.5 km before 1 km, height 50, type 1), so the one cell a case
        // replaces is the only fault on the grid.
        g[0] = {"0.5", "50", "1", "1"};
        g[c.row - 1][c.column - 1] = c.text;
        // Read has to throw. If it returns, the case is recorded as accepted, and otherwise the
        // full message is compared.
        try {
            Read(g);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(ObstacleRows, EachRefusedRowIsNamedWithWhatIsWrong) {
    struct Case {
        std::array<double, 4> values;  // start, height, end, type
        std::string faults;            // empty: the row is taken
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, ""},      // empty row
        {{1, 5, 2, 1.5}, ""},    // a fractional type passes
        {{1, 5, 2, 3}, ""},
        {{-5, 0, 0, 0}, ""},     // bad but sums to -5: an empty row
        {{5, 50, 2, 1}, "начало (5 км) должно быть меньше конца (2 км)"},
        {{0, 5, 0, 1}, "начало (0 км) должно быть меньше конца (0 км)"},
        {{1, 0, 2, 1}, "высота (0 м) должна быть больше 0"},
        {{1, 5, 2, 4}, "№ типа (4) должен быть от 1 до 3"},
        {{3, -1, 2.5, 0}, "начало (3 км) должно быть меньше конца (2.5 км); высота (-1 м) должна быть больше 0; "
                          "№ типа (0) должен быть от 1 до 3"},
    };
    for (const Case& c : cases) {
        ObstacleTable t;
        // Writes columns 1 to 4 of row 4 through ObstacleCell, in the order start, height, end,
        // type that the values array follows.
        for (int column = 1; column <= 4; ++column) ObstacleCell(t, column, 4) = c.values[column - 1];
        // A taken row gives an empty vector. A refused row gives one string: the heading line,
        // then "Препятствие 4: " and the faults.
        const std::vector<std::string> expected =
            c.faults.empty() ? std::vector<std::string>{}
                             : std::vector<std::string>{"Проверьте правильность ввода\nПрепятствие 4: " + c.faults};
        EXPECT_EQ(ObstacleRowFaults(t), expected) << c.faults;
    }
}

// Row 3 has a good span but type 7, so only its type fault shows. Row 10 runs from 2 km back to 1
// km, so its message starts with the start fault.
TEST(ObstacleRows, RefusedRowsComeInRowOrder) {
    ObstacleTable t;
    t.ObsStart = {0, 0, 1, 0, 0, 0, 0, 0, 0, 2};
    t.ObsHeight = {0, 0, 5, 0, 0, 0, 0, 0, 0, 5};
    t.ObsEnd = {0, 0, 2, 0, 0, 0, 0, 0, 0, 1};
    t.ObsType = {0, 0, 7, 0, 0, 0, 0, 0, 0, 1};
    const std::vector<std::string> faults = ObstacleRowFaults(t);
    // ASSERT rather than EXPECT, so faults[1] is never read when fewer than two rows were refused.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("Препятствие 3: №"), std::string::npos);
    EXPECT_NE(faults[1].find("Препятствие 10: начало"), std::string::npos);
}

}  // namespace
