#include "models/ClimateZoneMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "TestData.h"

namespace {

namespace fs = std::filesystem;

TEST(ClimateZoneMap, CellOfAPoint) {
    struct Case { double lat, lon; int row, col; };
    const Case cases[] = {
        {89.75, -179.75, 0, 0},     {-89.75, 179.75, 359, 719}, {55.6, -2.6, 68, 354},
        {55.6, 357.4, 68, 354},     // east longitudes in 0..360 name the same cell
        {55.5, 0.1, 69, 360},       // between 55.75 and 55.25 centres: even row counted from 1
        {55.0, 0.1, 69, 360},       // between 55.25 and 54.75: row 70 counted from 1
        {90, 0.1, 0, 360},          {-90, 0.1, 359, 360},  // beyond the outer centres
        {0.1, -180, 179, 719},      // 180 W, between the last and the first column: the even one counted from 1
        {0.1, 180.1, 179, 0},       // nearer to 179.75 W across the date line than to 179.75 E
        {0.1, 179.9, 179, 719},
    };
    for (const Case& c : cases) {
        const ClimateCell cell = ClimateCellOf(c.lat, c.lon);
        EXPECT_EQ(cell.Row, c.row) << c.lat << ' ' << c.lon;
        EXPECT_EQ(cell.Col, c.col) << c.lat << ' ' << c.lon;
    }
    EXPECT_THROW(ClimateCellOf(NAN, 0), std::invalid_argument);
    EXPECT_THROW(ClimateCellOf(0, INFINITY), std::invalid_argument);
}

// A map with code (row * 7 + col) in every cell, written with `last` as its final token.
void WriteMap(const fs::path& file, const std::string& last, int count = kClimateRows * kClimateCols,
              int cols = kClimateCols) {
    std::ofstream out(file);
    for (int i = 0; i < count - 1; ++i) out << (i / cols * 7 + i % cols) << (i % cols == cols - 1 ? '\n' : ' ');
    out << last << '\n';
}

unsigned char Code(int row, int col) { return static_cast<unsigned char>((row * 7 + col) & 0xFF); }

TEST(ClimateZoneMap, LowByteOfTheCellAndErrorsNamingTheFile) {
    ScratchDir dir;
    const fs::path file = dir.path() / "TropoClim.txt";
    WriteMap(file, "-1");
    EXPECT_EQ(ClimateZone(file, 89.75, -179.75), 0);
    EXPECT_EQ(ClimateZone(file, 89.25, -179.25), (1 * 7 + 1) & 0xFF);
    EXPECT_EQ(ClimateZone(file, 55.6, -2.6), (68 * 7 + 354) & 0xFF);
    EXPECT_EQ(ClimateZone(file, -89.75, 179.75), 255);  // -1 keeps its low 8 bits

    const auto expectError = [&](const char* what) {
        try {
            ClimateZone(file, 0, 0);
            ADD_FAILURE() << what;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("TropoClim.txt"), std::string::npos) << e.what();
        }
    };
    WriteMap(file, "2.5");
    expectError("fraction");
    WriteMap(file, "x3");
    expectError("not a number");
    WriteMap(file, "3", kClimateRows * kClimateCols - 1);
    expectError("short");
    fs::remove(file);
    expectError("missing");
}

// Zones are integers as the published map writes them; any other spelling of a
// value, whole or not, is an error naming the file and the value's place.
TEST(ClimateZoneMap, ValuesNotWrittenAsIntegersAreErrorsNamingTheirPlace) {
    ScratchDir dir;
    const fs::path file = dir.path() / "TropoClim.txt";
    for (const char* taken : {"+7", "007", "-2147483647"}) {
        WriteMap(file, taken);
        EXPECT_EQ(ClimateZone(file, -89.75, 179.75), static_cast<unsigned char>(std::stoi(taken) & 0xFF)) << taken;
    }
    for (const char* refused : {"7.0", "1e2", "1e-400", "7.", "2147483648", "0x7", "7,0"}) {
        WriteMap(file, refused);
        try {
            ClimateZone(file, 0, 0);
            ADD_FAILURE() << refused;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Файл карты ITU-R \u00ab" + file.string() +
                                                 "\u00bb содержит не целое число на месте 259200 (строка 360): \u00ab" +
                                                 refused + "\u00bb");
        }
    }
}

TEST(ClimateZoneMap, GridPointOfAPoint) {
    struct Case { double lat, lon; int row, col; };
    const Case cases[] = {
        {90, 0, 0, 0},          {-90, 359.9, 360, 720},  // 360 E repeats 0 E
        {55.3, -10, 69, 700},   // 55.5 N, 350 E
        {55.25, 350, 69, 700},  // halfway: the even row counted from 1
        {55.75, 350.25, 69, 701},  // halfway: the even column counted from 1
        {0, 0.25, 180, 1},         {0, 0.75, 180, 1},
        {95, 10, 0, 20},        {-95, 10, 360, 20},  // beyond the poles: the outer rows
        {0, 360, 180, 0},       {0, -180, 180, 360},
    };
    for (const Case& c : cases) {
        const ClimateCell node = ClimateNodeOf(c.lat, c.lon);
        EXPECT_EQ(node.Row, c.row) << c.lat << ' ' << c.lon;
        EXPECT_EQ(node.Col, c.col) << c.lat << ' ' << c.lon;
    }
    EXPECT_THROW(ClimateNodeOf(0, NAN), std::invalid_argument);
}

TEST(ClimateZoneMap, LayoutFollowsTheNumberOfValues) {
    ScratchDir dir;
    const fs::path file = dir.path() / "TropoClim.txt";
    // 361 x 721 grid points: 55.3 N 10 W is the point 55.5 N 350 E.
    WriteMap(file, "9", kClimateNodeRows * kClimateNodeCols, kClimateNodeCols);
    EXPECT_EQ(ClimateZone(file, 55.3, -10), Code(69, 700));
    EXPECT_EQ(ClimateZone(file, 90, 0), Code(0, 0));
    EXPECT_EQ(ClimateZone(file, -90, 359.9), 9);
    // 360 x 720 cells: the same place is cell (69, 339) counted from 180 W.
    WriteMap(file, "9");
    EXPECT_EQ(ClimateZone(file, 55.3, -10), Code(69, 339));
    EXPECT_EQ(ClimateZone(file, -90, 179.9), 9);

    for (const int count : {1000, kClimateRows * kClimateCols + 1, kClimateNodeRows * kClimateNodeCols - 1}) {
        WriteMap(file, "1", count);
        try {
            ClimateZone(file, 0, 0);
            ADD_FAILURE() << count;
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(" " + std::to_string(count) + " значений"), std::string::npos) << what;
        }
    }
}

TEST(ClimateZoneMap, RealMap) {
    const fs::path file = ItuDir() / "TropoClim.txt";
    struct Case { double lat, lon; int zone; };
    const Case cases[] = {
        {0.25, 20.25, 1},     // Congo basin: equatorial
        {24.75, 10.25, 4},    // Sahara: desert
        {40.25, -100.25, 5},  // Great Plains: continental temperate
        {-30.25, 140.25, 4},  // inland Australia
        {55.6, -2.6, 6},      // Southern Uplands: maritime temperate over land
        {56.25, -2.75, 6},    // Fife
        {56.25, -2.25, 0},    // the North Sea beside it
        {89.75, 0.25, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ClimateZone(file, c.lat, c.lon), c.zone) << c.lat << ' ' << c.lon;
}

}  // namespace
