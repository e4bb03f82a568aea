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
void WriteMap(const fs::path& file, const std::string& last, int count = kClimateRows * kClimateCols) {
    std::ofstream out(file);
    for (int i = 0; i < count - 1; ++i) out << (i / kClimateCols * 7 + i % kClimateCols) << (i % kClimateCols == kClimateCols - 1 ? '\n' : ' ');
    out << last << '\n';
}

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
