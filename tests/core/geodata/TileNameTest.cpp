/*
 * Checks tile names built from whole-degree latitude and longitude: the N/S and E/W prefixes,
 * zero-padding to two and three digits, and longitudes outside -180..179 wrapped onto the same
 * meridian.
 */
#include "geodata/TileName.h"

#include <gtest/gtest.h>

#include <limits>

TEST(TileName, PrefixesAndDigits) {
    struct Case { int a, b; const char* name; };
    const Case cases[] = {
        {54, 37, "N54E037"}, {0, 0, "N00E000"}, {-5, -120, "S05W120"}, {-10, 8, "S10E008"},
        {9, 9, "N09E009"},   {10, 10, "N10E010"}, {-1, -1, "S01W001"}, {-9, -9, "S09W009"},
        {55, -4, "N55W004"}, {41, 99, "N41E099"}, {41, 100, "N41E100"}, {41, 179, "N41E179"},
        {-60, -10, "S60W010"}, {-60, -99, "S60W099"}, {-60, -100, "S60W100"}, {-90, -180, "S90W180"},
    };
    for (const Case& c : cases) EXPECT_EQ(TileName(c.a, c.b), c.name) << c.a << ' ' << c.b;
}

TEST(TileName, LongitudesBeyondOneEightyNameTheTileOfTheSameMeridian) {
    struct Case { int b; const char* name; };
    // Wrapping takes the longitude modulo 360. INT_MAX is 360 × 5965232 + 127, giving E127;
    // INT_MIN leaves -128, giving W128.
    const Case cases[] = {
        {180, "N55W180"}, {181, "N55W179"}, {359, "N55W001"}, {360, "N55E000"},
        {-181, "N55E179"}, {-360, "N55E000"}, {-180, "N55W180"}, {179, "N55E179"},
        {std::numeric_limits<int>::max(), "N55E127"}, {std::numeric_limits<int>::min(), "N55W128"},
    };
    for (const Case& c : cases) EXPECT_EQ(TileName(55, c.b), c.name) << c.b;
}
