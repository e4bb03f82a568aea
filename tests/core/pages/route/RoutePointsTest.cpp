#include "pages/route/RoutePoints.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Grid text: every row at (55.5 + r / 1000, -3), with some cells replaced.
struct Grid {
    std::map<std::pair<int, int>, std::string> cells;
    std::set<std::pair<int, int>> zeroed;

    std::string Text(int column, int row) const {
        if (auto it = cells.find({column, row}); it != cells.end()) return it->second;
        return column == 1 ? std::to_string(55.5 + row / 1000.0) : " -3 ";
    }
    void Take(RouteInput& in) {
        TakeRouteCells(
            in, [this](int c, int r) { return Text(c, r); }, [this](int c, int r) { zeroed.insert({c, r}); });
    }
};

TEST(RoutePoints, TheFirstZeroLatitudeEndsTheRoute) {
    struct Case {
        std::map<std::pair<int, int>, std::string> cells;
        int count;
        std::set<std::pair<int, int>> zeroed;
    };
    const Case cases[] = {
        {{}, 100, {}},
        {{{{1, 5}, "0"}}, 4, {}},
        {{{{1, 1}, "0"}}, 0, {}},
        {{{{1, 3}, "85"}}, 2, {{1, 3}}},        // out of range: becomes 0 and ends the route
        {{{{2, 2}, "200"}, {{2, 4}, "0"}}, 100, {{2, 2}}},  // a zero longitude does not end it
        {{{{2, 2}, "180"}, {{1, 9}, "-72"}}, 100, {}},
    };
    for (const Case& c : cases) {
        Grid grid{c.cells, {}};
        RouteInput in;
        grid.Take(in);
        EXPECT_EQ(CountRoutePoints(in), c.count);
        EXPECT_EQ(grid.zeroed, c.zeroed);
        for (const auto& [cell, text] : c.cells)
            if (c.zeroed.count(cell)) {
                EXPECT_EQ((cell.first == 1 ? in.PtLat : in.PtLon)[cell.second], 0);
            }
    }
}

TEST(RoutePoints, ACellThatIsNoFiniteNumberStopsAtThatCell) {
    // The last is beyond a double, however small its exponent looks.
    const std::vector<std::string> texts = {"", "Nan", "inf", "-INF", "55,5", "1" + std::string(400, '0') + "e-1"};
    for (const std::string& text : texts) {
        Grid grid{{{{1, 7}, text}}, {}};
        RouteInput in;
        in.PtLat.fill(1);
        try {
            grid.Take(in);
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), "Трасса, точка 7, широта: \u00ab" + text + "\u00bb не является числом");
        }
        EXPECT_DOUBLE_EQ(in.PtLat[6], 55.506);
        EXPECT_DOUBLE_EQ(in.PtLon[6], -3);
        EXPECT_EQ(in.PtLat[7], 1);  // not taken
        EXPECT_EQ(in.PtLat[0], 1);  // the stationary station is not a grid row
        EXPECT_TRUE(grid.zeroed.empty());
    }
}

TEST(RoutePoints, PointsInUseAtTheStationaryStationAreNamed) {
    RouteInput in;
    in.PtLat = {55.7, 55.6, 55.7, 55.7, 55.7, 55.7};
    in.PtLon = {-3.2, -3.2, -3.3, -3.2, -3.2, -3.2};
    in.PointCount = 4;  // point 5 is not in use
    EXPECT_EQ(PointsAtFixedStation(in),
              (std::vector<std::string>{"Трасса, точка 3: совпадает со стационарной станцией",
                                        "Трасса, точка 4: совпадает со стационарной станцией"}));
    in.PtLon[3] = -3.20000001;  // a millimetre off: still no length
    in.PtLon[4] = 176.8;        // -3.2 - 180 is not the same place
    in.PtLat[2] = 55.70001;     // a metre off: a path like any other
    in.PtLon[2] = -3.2;
    EXPECT_EQ(PointsAtFixedStation(in),
              (std::vector<std::string>{"Трасса, точка 3: совпадает со стационарной станцией"}));
    in.PtLon[0] = -180;
    in.PtLon[1] = 180;  // the same meridian
    in.PtLat[1] = 55.7;
    EXPECT_EQ(PointsAtFixedStation(in),
              (std::vector<std::string>{"Трасса, точка 1: совпадает со стационарной станцией"}));
}

TEST(RoutePoints, ATypedRowKeepsWhatIsNoNumber) {
    const struct {
        const char* lat;
        const char* lon;
        bool numbers;
        double storedLat, storedLon;
    } cases[] = {
        {"55.71", " -3.2 ", true, 55.71, -3.2},
        {"85", "-3.2", true, 0, -3.2},  // out of range: 0, as the calculation takes it
        {"55,71", "-3.2", false, 1, -3.2},
        {"55.71", "", false, 55.71, 2},
    };
    for (const auto& c : cases) {
        Grid grid{{{{1, 4}, c.lat}, {{2, 4}, c.lon}}, {}};
        RouteInput in;
        in.PtLat.fill(1);
        in.PtLon.fill(2);
        EXPECT_EQ(TakeTypedRouteRow(
                      in, 4, [&](int col, int r) { return grid.Text(col, r); },
                      [&](int col, int r) { grid.zeroed.insert({col, r}); }),
                  c.numbers)
            << c.lat << " " << c.lon;
        EXPECT_EQ(in.PtLat[4], c.storedLat) << c.lat;
        EXPECT_EQ(in.PtLon[4], c.storedLon) << c.lon;
        EXPECT_EQ(in.PtLat[3], 1);  // the other rows stay
    }
}

}  // namespace
