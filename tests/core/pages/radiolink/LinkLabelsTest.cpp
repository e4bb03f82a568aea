/*
 * Checks the text formats of the radio-link result labels: whole-degree azimuths, intrusion
 * percents and distances, and the fixed decimals and sign handling of the labels LinkResultLabels
 * builds from AppState.
 */
#include "pages/radiolink/LinkLabels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "AppState.h"

TEST(LinkLabels, AzimuthInWholeDegrees) {
    const double pi = std::numbers::pi;
    // Radians become degrees and round half to even, so 0.5° gives 0 and 1.5° gives 2. −0.004 rad
    // wraps to about 359.8° and shows 360, as 2π does; NaN shows as Nan.
    for (auto [az, text] : {std::pair{-0.004, "360"}, {0.0, "0"}, {pi, "180"}, {2 * pi, "360"},
                            {-pi / 2, "270"}, {0.5 * pi / 180, "0"}, {1.5 * pi / 180, "2"}, {NAN, "Nan"}})
        EXPECT_EQ(AzimuthText(az), text) << az;
}

TEST(LinkLabels, IntrusionPercentAndDistance) {
    for (auto [u, text] : {std::pair{0.125, "12"}, {0.135, "14"}, {-0.004, "0"}, {1.5, "150"}})
        EXPECT_EQ(IntrusionPercentText(u), text) << u;
    // Rounded to whole metres, halves to even, then the shortest form.
    EXPECT_EQ(IntrusionDistanceText(12.345, 100, 100), "12.345");
    // These cases fit the first argument scaled by the second over the third. 0.0025·1/2 = 0.00125
    // is 1.25 m, shown as 0.001; 0.0015 is 1.5 m, rounded to 2 and shown as 0.002.
    EXPECT_EQ(IntrusionDistanceText(0.0025, 1, 2), "0.001");
    EXPECT_EQ(IntrusionDistanceText(0.003, 1, 2), "0.002");
    EXPECT_EQ(IntrusionDistanceText(10, 0, 201), "0");
    EXPECT_EQ(IntrusionDistanceText(12.3, 1, 1), "12.3");
}

TEST(LinkLabels, FixedFormatsAndNegativeZero) {
    AppState s;
    s.LinkPath.Length = 49.999;
    s.LinkPath.N = 1000;
    s.LinkRes.Elevation = -0.354;
    s.LinkRes.Margin12 = -0.04;
    s.LinkRes.Margin21 = -0.05;  // the double below -0.05 rounds away from zero
    s.LinkRes.Pot12 = 150;
    s.LinkRes.Total12 = 150.04;
    s.LinkIn.St2.Sens = -85;
    std::map<std::string, std::string> m;
    for (const auto& l : LinkResultLabels(s, LabelOrder::RssiThenTotals)) m[l.Label] = l.Text;
    EXPECT_EQ(m.size(), 24u);
    EXPECT_EQ(m["Label30"], "50.00");
    // An elevation of −0.354 shows as −0.35 in one label and 0.35 in the other. A margin of −0.04
    // rounds to zero and shows without its minus sign.
    EXPECT_EQ(m["Label170"], "-0.35");
    EXPECT_EQ(m["Label171"], "0.35");
    EXPECT_EQ(m["Label8"], "0.0");
    EXPECT_EQ(m["Label9"], "-0.1");
    EXPECT_EQ(m["Label10"], "-85.0");
    EXPECT_EQ(m["Label48"], "150.0");
}
